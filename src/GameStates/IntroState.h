#pragma once
// The story intro after NEW GAME: the story crawls up through a band over a
// slowly panning dusk with a waving banner, then the scene fades out and the
// tutorial battle starts. Holding the mouse button speeds it up; nothing skips it.
#include <memory>

#include "Engine/GameState.h"
#include "Engine/SpriteBitmap.h"
#include "GameStates/SpeedUpHint.h"

class IntroState : public GameState {
 public:
  enum class IntroStep : int { Start = 0, Crawling = 1, Waiting = 2 };

  explicit IntroState(platform::Container* mainMC);

  void init() override;
  void update() override;
  void destroy() override;
  // The crawl has ended: the whole scene fades out.
  void fadeStarter();
  // The fade has ended: the tutorial battle starts.
  void finishedHandler();

  std::unique_ptr<platform::Container> allMC, backgroundMC;
  std::unique_ptr<SpriteBitmap> background, introFlag, introText, mask;
  std::unique_ptr<SpeedUpHint> skipText;
  IntroStep state = IntroStep::Start;
};
