#pragma once
// Typewriter text for the dialogue balloons and the ending scene: a message
// appears one character at a time, holds, and then the box empties.
//
// States: idle -> typing -> holding -> idle with textFinished. finishText()
// jumps from typing to holding, skipWait() from typing or holding to idle.
// waitingText turns true with the first typed character, so a caller in which
// one click finishes the typing and the next ends the message asks writtingText
// first and waitingText second.
#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/SpriteSheetText.h"

class TimedText : public SpriteSheetText {
 public:
  enum class State : unsigned { Idle = 0, Typing = 1, Holding = 2 };

  using SpriteSheetText::SpriteSheetText;

  void init() override;
  // Types `text` over `writtingTime` seconds (at most one character per
  // update), then holds it `waitTime` seconds. An empty text is ignored.
  void startWritting(std::string_view text, double writtingTime, double waitTime);
  // Shows the whole message at once and starts the hold (only while typing).
  void finishText();
  // Ends the message at once (only once a character shows).
  void skipWait();
  void update() override;

  std::string fullText;
  std::string settedText;  // the part shown so far
  int index = 0;           // the next character to add
  bool startedText = false;
  bool writtingText = false;
  bool waitingText = false;
  bool textFinished = false;
  State state = State::Idle;

 private:
  void typeStep();
  void holdStep();
  void endMessage();

  double typingInterval_ = 0;
  double typingTimer_ = 0;
  double holdTime_ = 0;
  double holdTimer_ = 0;
  int length_ = 0;            // characters in fullText
  std::size_t nextByte_ = 0;  // where the character at `index` starts in fullText
};
