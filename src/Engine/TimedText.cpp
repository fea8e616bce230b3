/*
 * Runs a message through a state machine that update() steps. typeStep() moves one character from
 * fullText to settedText each time its timer passes the interval, holdStep() waits, and
 * endMessage() empties the box. The timers add Tick::ftime, so the frame timer must move before
 * update().
 */
#include "Engine/TimedText.h"

#include "Engine/Tick.h"
#include "Utils/Text/Utf8.h"

void TimedText::init() {
  SpriteSheetText::init();
  startedText = writtingText = waitingText = textFinished = false;
  fullText.clear();
  state = State::Idle;
  // As if the box showed nothing, so clearing it again draws nothing.
  currentText = "";
}

void TimedText::startWritting(std::string_view text, double writtingTime, double waitTime) {
  if (text.empty()) return;
  fullText = std::string(text);
  settedText.clear();
  length_ = utf8::count(text);
  // Spread over characters, not bytes: 2 s for 40 characters gives 0.05 s each.
  typingInterval_ = writtingTime / length_;
  typingTimer_ = typingInterval_ + 1;  // the first character comes with the next update
  holdTime_ = waitTime;
  holdTimer_ = 0;
  waitingText = false;
  textFinished = false;
  writtingText = true;
  startedText = true;
  setText("", align);
  index = 0;
  nextByte_ = 0;
  state = State::Typing;
}

void TimedText::finishText() {
  if (!writtingText) return;
  settedText = fullText;
  setText(settedText, align);
  typingTimer_ = 0;
  writtingText = false;
  waitingText = true;
  holdTimer_ = 0;
  state = State::Holding;
}

void TimedText::skipWait() {
  if (!waitingText) return;
  settedText = fullText;
  endMessage();
}

void TimedText::update() {
  SpriteSheetText::update();
  if (state == State::Typing) {
    typeStep();
  } else if (state == State::Holding) {
    holdStep();
  }
}

void TimedText::typeStep() {
  typingTimer_ += Tick::ftime;
  if (typingTimer_ <= typingInterval_) return;
  if (nextByte_ < fullText.size()) {
    // Takes all the bytes of one UTF-8 character, so a multi-byte one is not shown in halves.
    const std::size_t bytes = utf8::length(fullText, nextByte_);
    settedText.append(fullText, nextByte_, bytes);
    nextByte_ += bytes;
  }
  setText(settedText, align);
  typingTimer_ = 0;  // the rest of the frame is dropped
  waitingText = true;
  ++index;
  // The hold starts one step after the last character: with 3 characters, index is 3 after the
  // third, and a fourth step adds nothing, makes it 4 and moves on.
  if (index > length_) {
    writtingText = false;
    holdTimer_ = 0;
    state = State::Holding;
  }
}

void TimedText::holdStep() {
  holdTimer_ += Tick::ftime;
  if (holdTimer_ > holdTime_) endMessage();
}

void TimedText::endMessage() {
  textFinished = true;
  startedText = false;
  waitingText = false;
  setText("");
  state = State::Idle;
}
