#pragma once
// The ending after the last battle is won: over a minute the crowd, the king,
// Alexander and Lex rise into place while the ending text scrolls through a band;
// then a black cover fades in, the Joker's face appears and his closing speech is
// typed out, and "Click to finish" leads to the campaign map. Holding the mouse
// button speeds up the rising and scrolling, not the typing.
#include <memory>

#include "Engine/GameState.h"
#include "Engine/SpriteBitmap.h"
#include "Engine/TimedText.h"
#include "GameStates/SpeedUpHint.h"

class EndState : public GameState {
 public:
  enum class EndStep : int {
    Start = 0,
    Waiting = 1,
    TextScrolled = 2,  // the ending text has left its band
    CoverShown = 3,    // the black cover has faded in
    Speaking = 4,
    ClickToFinish = 5,
  };

  // The closing speech: five lines of at most 39 characters, one per row.
  static constexpr const char* SPEECH =
      "Bwahahaha!  You really think  you  have\n"
      "defeated  me?  I've found  what  I  was\n"
      "searching  for,  and with  its  help, I\n"
      "will return with unstoppable  strength,\n"
      "along with my master! Haaahahaha...";

  explicit EndState(platform::Container* mainMC);

  void init() override;
  void update() override;
  void destroy() override;
  void completeHandler() { state = EndStep::TextScrolled; }
  void completeBlackHandler() { state = EndStep::CoverShown; }
  void finishedHandler();

  std::unique_ptr<platform::Container> allMC, topMC, kingAlexMC;
  std::unique_ptr<SpriteBitmap> background, jocker, back3, back2, back1, king, alex, lex, rock, endText, mask;
  std::unique_ptr<SpriteBitmap> black, jockerTop;
  std::unique_ptr<TimedText> text;
  std::unique_ptr<SpeedUpHint> skipText;
  EndStep state = EndStep::Start;
};
