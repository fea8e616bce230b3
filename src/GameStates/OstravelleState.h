#pragma once
// The sponsor's splash, the portal build's first screen: the portal's animated
// logo plays once (145 frames at 30 a second, about 4.8 s) while the menu music
// starts; a click on it opens the portal's site while it plays. Then the maker's
// logo scene follows.
#include <memory>

#include "Engine/CustomMovieClip.h"
#include "Engine/GameState.h"

class OstravelleState : public GameState {
 public:
  enum class SplashStep : int { Start = 0, Playing = 1, Leaving = 2 };

  // Runs before the game object exists: it may use only the stage, the clip and
  // the game layer, to which it adds the clip.
  explicit OstravelleState(platform::Container* mainMC);

  void init() override;
  void update() override;
  void destroy() override;
  void onClickedHandler();

  std::unique_ptr<CustomMovieClip> logo;
  SplashStep state = SplashStep::Start;

 private:
  void stopListening();
  platform::ListenerId clickListener_ = 0;
};
