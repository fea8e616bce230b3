#pragma once
// One bird of the logo scene: it flies up and to the right until it leaves its
// limits; a click makes it scream and leaves a blood splash in the sky.
#include <memory>

#include "Engine/SpriteBitmap.h"

class Bird : public SpriteBitmap {
 public:
  Bird(platform::Container* mainMC, int limitX, int limitY, unsigned owner = NO_OWNER);

  void init() override;
  void update() override;
  void finish();
  void destroy() override;

  bool finished = false;
  enum class Flight : unsigned { Flying = 0, Finished = 1 };
  Flight state = Flight::Flying;
  int limitX;
  int limitY;
  std::unique_ptr<SpriteBitmap> blood;

 private:
  void onClickedHandler();
  platform::ListenerId clickListener_ = 0;
};
