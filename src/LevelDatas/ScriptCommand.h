#pragma once
// One command of the computer castle's scripts: a command code followed by that
// code's arguments, in a fixed order. Levels make commands with the typed
// constructors of Script.h; the castle reads them through the accessors below.
//
// An argument past the end of the command is missing, and reads as 0: a missing
// flag is false, a missing mode is mode 0 and a missing tutorial code shows no
// arrow. Flags are read by their truth value, so any number but 0 in a flag's
// place counts as true.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

struct PictureAsset;

class ScriptCommand {
 public:
  static constexpr int kMostArguments = 5;

  // A command of numbers: its code, then its arguments in order.
  ScriptCommand(std::uint32_t code, std::initializer_list<double> arguments);
  // A message: the text is its first argument, the numbers follow it.
  ScriptCommand(std::uint32_t code, std::string text, std::initializer_list<double> arguments);
  // The help screen: the picture is its only argument.
  ScriptCommand(std::uint32_t code, const PictureAsset& picture);

  std::uint32_t code() const { return code_; }
  // The number of elements, the code included; the missing arguments are not counted.
  int size() const { return 1 + arguments_; }

  // COMMAND_BUILD_UNIT: the kind, how many to train and how they are paid for.
  std::uint32_t unit() const { return id(1); }
  int count() const { return whole(2); }
  std::uint32_t unitMode() const { return id(3); }

  // COMMAND_WAIT: how long.
  double seconds() const { return number(1); }

  // The message commands: the text, its typing and holding time in seconds, whether
  // the player's clicks hurry it along and, for a tutorial message, the arrow's code.
  const std::string& text() const { return text_; }
  double typingSeconds() const { return number(2); }
  double holdSeconds() const { return number(3); }
  bool clickable() const { return flag(4); }
  std::uint32_t tutorialCode() const { return id(5); }

  // The cast commands: how the spell is paid for, and the wait flag: true means a
  // single try, false (WAIT, or missing) means trying every frame until it is cast.
  std::uint32_t spellMode() const { return id(1); }
  bool waitFlag() const { return flag(2); }

  // COMMAND_TUTORIAL_UPGRADE: the guided step inside the build menu.
  std::uint32_t upgradeStep() const { return id(1); }
  // COMMAND_LOCK_HP: lock or unlock.
  bool hpLocked() const { return flag(1); }
  // COMMAND_LOCK_MANA: the cap on the player's mana; below 0 there is none.
  int manaCap() const { return whole(1); }
  // COMMAND_HELP_SCREEN: the picture, null for every other command.
  const PictureAsset* picture() const { return picture_; }

  // The command for the diagnostic log: its numeric elements joined by commas,
  // as "1001,402,3,0"; a message's text and the help picture are left out.
  std::string toString() const;

 private:
  double number(int position) const { return position <= arguments_ ? values_[position - 1] : 0; }
  bool flag(int position) const { return number(position) != 0; }
  // Through a signed integer, so that a negative number reads as a huge id instead of
  // being undefined.
  std::uint32_t id(int position) const {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(number(position)));
  }
  int whole(int position) const { return static_cast<int>(number(position)); }

  std::uint32_t code_;
  int arguments_ = 0;
  std::array<double, kMostArguments> values_{};  // argument k at k - 1
  // False when argument 1 is a text or a picture, whose slot holds 0.
  bool numericFirst_ = true;
  std::string text_;
  const PictureAsset* picture_ = nullptr;
};
