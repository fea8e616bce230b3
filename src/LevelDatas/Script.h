#pragma once
// The words a level's scripts are written in, one short line per command:
//
//   iaLoop = {train(UNIT_ARCHER, 3, CHEAT_UNIT_NONE), attack(), waitAllDead(), defend()};
//
// Every argument has its own type, so that a slip does not compile: a unit kind
// where a count belongs, a spell mode in a unit command, a bare true for the
// clickable flag. An argument the command may leave out is left out by the overload
// without it, and then reads as the castle's default (ScriptCommand.h).
#include <concepts>
#include <string_view>
#include <type_traits>

#include "LevelDatas/LevelData.h"
#include "LevelDatas/ScriptCommand.h"

struct PictureAsset;

namespace script {

using UnitId = LevelData::UnitId;
using UnitMode = LevelData::UnitMode;
using SpellMode = LevelData::SpellMode;
using WaitFlag = LevelData::WaitFlag;
using TutorialCode = LevelData::TutorialCode;

// Whether the player's clicks hurry a message along. A line the player cannot
// click away runs its whole time, and the player's controls stay free meanwhile.
enum Clickable : bool { NOT_CLICKABLE = false, CLICKABLE = true };

// How long a tutorial lesson stays up when the player does nothing: it is meant to
// be clicked away, or ended by the action it asks for.
inline constexpr double LESSON_HOLD = 1000;

// Train count units of a kind, paid for as the mode says; without a mode they are
// paid for and paced by the training cooldown.
ScriptCommand train(UnitId unit, int count, UnitMode mode);
ScriptCommand train(UnitId unit, int count);
// Wait that many seconds of running battle.
ScriptCommand wait(double seconds);
// Order the whole army out, or home.
ScriptCommand attack();
ScriptCommand defend();
// Wait until none of the computer's units is left.
ScriptCommand waitAllDead();
// Wait until one of the computer's units fights one of the player's, or none is left.
ScriptCommand waitAttackUnit();
// Wait until one of the player's units stands in the right half of the field.
ScriptCommand waitAllyRightSide();
// Cast the normal or the power spell; without a flag the command tries every frame
// until the spell is cast.
ScriptCommand castSpell1(SpellMode mode, WaitFlag flag);
ScriptCommand castSpell1(SpellMode mode);
ScriptCommand castSpell2(SpellMode mode, WaitFlag flag);
ScriptCommand castSpell2(SpellMode mode);
// The enemy hero speaks, in the balloon that points at the hero; the text is typed
// in TEXT_WRITTING_DURATION and then held for holdSeconds.
ScriptCommand say(std::string_view text, Clickable clickable, double holdSeconds = LevelData::TEXT_WAIT_DURATION);
// A tutorial lesson: the arrow points at a control, and the lesson ends on the
// action the code names, or like a clickable message.
ScriptCommand lesson(std::string_view text, TutorialCode pointer);
// A guided step inside the open build menu.
ScriptCommand tutorialUpgrade(TutorialCode step);
// While locked, no hit can bring the computer castle below 1 health.
ScriptCommand lockHp(bool locked);
// The player's two spell buttons recharge in 3 seconds from now on.
ScriptCommand haxCooldown();
// The player's mana never stays above the cap; a cap below 0 lifts it.
ScriptCommand lockMana(int cap);
// A full-screen help picture that stays until the player presses CONTINUE.
ScriptCommand helpScreen(const PictureAsset& picture);

// Numbers stand only where numbers belong: these overloads turn an identifier, a
// mode or a fraction given as a count, a cap or a time into a compile error.
template <class T>
ScriptCommand train(UnitId, T, UnitMode) requires(!std::same_as<T, int>) = delete;
template <class T>
ScriptCommand train(UnitId, T) requires(!std::same_as<T, int>) = delete;
template <class T>
ScriptCommand lockMana(T) requires(!std::same_as<T, int>) = delete;
template <class T>
ScriptCommand wait(T) requires(!std::is_arithmetic_v<T> || std::same_as<T, bool>) = delete;

}  // namespace script
