/*
 * Builds each script command from its code and its arguments, placed in the order in which the
 * accessors of ScriptCommand read them back by position. Flags, modes and ids are stored as
 * doubles like the other numbers, so a changed order here would still compile and only be misread.
 */
#include "LevelDatas/Script.h"

#include <string>

namespace script {

namespace {
using L = LevelData;
}  // namespace

ScriptCommand train(UnitId unit, int count, UnitMode mode) {
  return {L::COMMAND_BUILD_UNIT, {double(unit), double(count), double(mode)}};
}
// With no third argument, unitMode reads 0.
ScriptCommand train(UnitId unit, int count) { return {L::COMMAND_BUILD_UNIT, {double(unit), double(count)}}; }
ScriptCommand wait(double seconds) { return {L::COMMAND_WAIT, {seconds}}; }
ScriptCommand attack() { return {L::COMMAND_ATTACK, {}}; }
ScriptCommand defend() { return {L::COMMAND_DEFEND, {}}; }
ScriptCommand waitAllDead() { return {L::COMMAND_WAIT_ALL_DEAD, {}}; }
ScriptCommand waitAttackUnit() { return {L::COMMAND_WAIT_ATTACK_UNIT, {}}; }
ScriptCommand waitAllyRightSide() { return {L::COMMAND_WAIT_ALLY_RIGHT_SIDE, {}}; }

ScriptCommand castSpell1(SpellMode mode, WaitFlag flag) {
  return {L::COMMAND_CAST_SPELL_1, {double(mode), double(flag)}};
}
ScriptCommand castSpell1(SpellMode mode) { return {L::COMMAND_CAST_SPELL_1, {double(mode)}}; }
ScriptCommand castSpell2(SpellMode mode, WaitFlag flag) {
  return {L::COMMAND_CAST_SPELL_2, {double(mode), double(flag)}};
}
ScriptCommand castSpell2(SpellMode mode) { return {L::COMMAND_CAST_SPELL_2, {double(mode)}}; }

ScriptCommand say(std::string_view text, Clickable clickable, double holdSeconds) {
  // The text is argument 1, so the typing time, the hold time and the clickable flag become
  // arguments 2, 3 and 4.
  return {L::COMMAND_MSG_ENEMY, std::string(text), {L::TEXT_WRITTING_DURATION, holdSeconds, double(clickable)}};
}
ScriptCommand lesson(std::string_view text, TutorialCode pointer) {
  // The 1 is the clickable flag in place 4, which puts the pointer's code in place 5, the last one
  // there is.
  return {L::COMMAND_MSG_TUTORIAL, std::string(text), {L::TEXT_WRITTING_DURATION, LESSON_HOLD, 1, double(pointer)}};
}
ScriptCommand tutorialUpgrade(TutorialCode step) { return {L::COMMAND_TUTORIAL_UPGRADE, {double(step)}}; }

ScriptCommand lockHp(bool locked) { return {L::COMMAND_LOCK_HP, {double(locked)}}; }
ScriptCommand haxCooldown() { return {L::COMMAND_HAX_COOLDOWN, {}}; }
ScriptCommand lockMana(int cap) { return {L::COMMAND_LOCK_MANA, {double(cap)}}; }
ScriptCommand helpScreen(const PictureAsset& picture) { return {L::COMMAND_HELP_SCREEN, picture}; }

}  // namespace script
