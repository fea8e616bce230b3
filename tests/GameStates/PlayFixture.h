#pragma once
// A real battle on a real level, started off screen inside the whole game, with
// the frame loop, the clock and the mouse of ScreenFixture.
#include <memory>
#include <string>

#include "GameStates/PlayState.h"
#include "GameStates/ScreenFixture.h"
#include "LevelDatas/Levels.h"
#include "Support/QuietLevel.h"

class PlayFixture : public ScreenFixture {
 protected:
  template <class Level>
  PlayState& startBattle(int mode = Defines::WEB_DISTRIBUTION_MODE) {
    level = std::make_shared<Level>();
    start(mode);
    return show<PlayState>(level);
  }
  // A battle of the level with a silent enemy, already running.
  template <class Level>
  PlayState& startQuiet() {
    PlayState& b = startBattle<Quiet<Level>>();
    runUntil([&] { return b.state == MatchState::Running; }, 1);
    return b;
  }
  PlayState& battle() { return *currentAs<PlayState>(); }
  PlayerCastle& blue() { return *battle().castleBlue; }
  IACastle& red() { return *battle().castleRed; }

  // Frames until the condition holds; false when `seconds` pass first.
  template <class Condition>
  bool runUntil(Condition condition, double seconds = 60) {
    return stepUntil(condition, static_cast<int>(seconds * 60));
  }
  // Clicks the centre of a sprite's own rectangle (its anchor and size).
  void clickCentre(const SpriteBitmap& sprite) {
    clickAt(sprite.x() + sprite.width() / 2, sprite.y() + sprite.height() / 2);
  }

  // Saves what the stage shows when VORNHOLM_SCREENSHOTS names a folder.
  void screenshot(const std::string& name) { shot(name); }

  std::shared_ptr<LevelData> level;
};
