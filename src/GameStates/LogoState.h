#pragma once
// The maker's logo scene: the logo fades in and out (a link to the maker's site,
// but not on Android), then a tall sky pans down for 12 s while two hills rise,
// the title fades in and fifty birds fly up. It cannot be skipped; once the pan
// has ended and every bird is gone it opens the main menu.
#include <memory>
#include <vector>

#include "Engine/GameState.h"
#include "Engine/SpriteBitmap.h"
#include "GameStates/Bird.h"

class LogoState : public GameState {
 public:
  explicit LogoState(platform::Container* mainMC);

  void init() override;
  void update() override;
  void destroy() override;

  void fadeStart();
  void fadeEnd();
  void logoEnd();
  void backgroundFinished();
  void createBirds();
  bool birdsFinished() const;
  void gotoMenuState();

  std::vector<std::unique_ptr<Bird>> birds;
  enum class SceneStep : unsigned { Start = 0, LogoShowing = 1, Panning = 2 };
  SceneStep state = SceneStep::Start;
  bool finishedAnimation = false;

 private:
  void onLogoOverHandler();
  void onLogoOutHandler();

  std::unique_ptr<platform::Container> backgroundMC_;
  std::unique_ptr<SpriteBitmap> background_, logo_, cerros1_, cerros2_, logoGame_;
  std::vector<platform::ListenerId> logoListeners_;
};
