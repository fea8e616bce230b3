/*
 * Runs the enemy castle on the right of the battlefield by carrying out the level's script. Each
 * update moves the timers, the balloon and the health meter on, then lets the runner take a step.
 * For a script command, beginCommand resets the counters or opens the balloon, lesson or card, and
 * runCommand is then asked until it returns true. Training and spells go through buildUnit and
 * castSpell, which apply the cooldown timers and the script's cheat modes. Once the battle is
 * decided, setPlayerWin or setIAWin tells the runner and silences the dialogue.
 */
#include "Castles/IACastle.h"

#include <string>

#include "Buildings/CastleBuilding.h"
#include "Buildings/ResourceBuilding.h"
#include "Buildings/TurretBuilding.h"
#include "Buildings/UnitBuilding.h"
#include "Castles/PlayerCastle.h"
#include "Engine/Defines.h"
#include "Engine/Tick.h"
#include "Spells/NullMagic.h"
#include "Spells/Spell.h"
#include "Units/Unit.h"

namespace {

using L = LevelData;
using R = ResourcePool;

const CastleMeter::Look kHealthLook{R::ImgHealthFullEnemy, R::ImgHealthBarEmpty, R::ImgFontPressStart2PBlack, 9, 10};
constexpr double kBarX = 680, kBarY = 205;

// The mirror of the player's layout, anchors relative to the castle building.
constexpr double kClickAreaX = 650, kClickAreaY = 170;
constexpr double kCastleInset = 50, kCastleY = 300;
struct Offset {
  L::BuildingId id;
  double dx, dy;
};
// Added to the castle's own place: the farm stands at x stageWidth - 50 + 20 = stageWidth - 30 and
// y 300 + 126 = 426.
constexpr Offset kLayout[] = {
    {L::BUILDING_FARM, 20, 126},     {L::BUILDING_LUMBERMILL, -55, 125}, {L::BUILDING_FOUNDRY, -12, 96},
    {L::BUILDING_BARRACK, -74, -25}, {L::BUILDING_ARCHERY, -30, 45},     {L::BUILDING_STABLE, 40, 23},
    {L::BUILDING_WORKSHOP, -69, 82},
};
constexpr double kTurretInset = 4;

constexpr double kIconX = 637, kIcon1Y = 5, kIcon2Y = 65;

}  // namespace

// The spell timers read spell1 and spell2 from the base, because the pointers passed in have been
// moved from by then. The order of the unitCD entries must follow the UNIT_ ids, since unitTimer
// finds a timer by its distance from UNIT_VILLAGER.
IACastle::IACastle(platform::Container* mainMC, double spawnX, double spawnY, platform::ColorTransform color,
                   std::unique_ptr<Spell> normal, std::unique_ptr<Spell> power, const LevelData& level)
    : Castle(mainMC, spawnX, spawnY, color, std::move(normal), std::move(power), level),
      runner(*this, level),
      spell1CD(spell1->cooldown),
      spell2CD(spell2->cooldown),
      unitCD{Cooldown(level.villagerDefinition.cooldown),   Cooldown(level.warriorDefinition.cooldown),
             Cooldown(level.golemDefinition.cooldown),      Cooldown(level.ballistaDefinition.cooldown),
             Cooldown(level.horseRiderDefinition.cooldown), Cooldown(level.elephantRiderDefinition.cooldown),
             Cooldown(level.archerDefinition.cooldown),     Cooldown(level.crossbowManDefinition.cooldown)},
      healthMeter(mainMC, ENEMY, kHealthLook, Defines::gameMC, Defines::gameMC),
      spell1Icon(mainMC),
      spell2Icon(mainMC),
      dialogue(mainMC, Defines::uiMCBack, mainMC),
      guide(mainMC, Defines::frontMC, dialogue, skipPauseUpgrade),
      help(mainMC, Defines::helpMC) {}

IACastle::~IACastle() = default;

void IACastle::init() {
  Castle::init();
  healthMeter.place(kBarX, kBarY, kBarX + 3, kBarY + 1);
  healthMeter.setMax(maxHealth());
  updateBarValues();
  updateBars();
  for (auto [icon, spell, y] :
       {std::tuple{&spell1Icon, spell1.get(), kIcon1Y}, std::tuple{&spell2Icon, spell2.get(), kIcon2Y}}) {
    icon->init();
    icon->loadGraphic(*spell->iconMini);
    icon->setX(kIconX);
    icon->setY(y);
    if (Defines::uiMCBack) Defines::uiMCBack->addChild(*icon->sprite);
    nameSpell(*icon, *spell);
  }
  dialogue.setDialogVisible(false);
  owner = ENEMY;
  takeStock(levelData.enemyStock);
  help.hideHelpMenu();
}

void IACastle::createBuildings() {
  Castle::createBuildings();
  setX(kClickAreaX);
  setY(kClickAreaY);
  const double cx = Defines::stageWidth - kCastleInset, cy = kCastleY;
  castle->setX(cx);
  castle->setY(cy);
  for (const Offset& o : kLayout) {
    Building* b = building(o.id);
    b->setX(cx + o.dx);
    b->setY(cy + o.dy);
  }
  placeTurrets(kClickAreaX - kTurretInset, kClickAreaY);
  for (TurretBuilding* turret : {turret1.get(), turret2.get(), turret3.get()}) turret->owner = ENEMY;
  // This counts on the building ids running without a gap from the castle to the third turret, and
  // on each having a building by now.
  for (unsigned id = BUILDING_CASTLE; id <= BUILDING_TURRET3; ++id) building(id)->setFacing(FACING_LEFT);
  placeFiresAndFlag(FACING_LEFT);
}

void IACastle::buildBuildings() { applyStartingCounts(levelData.enemyStart); }

// A new castle level can change the maximum health, so the meter gets its new scale before its new
// value. A refused upgrade leaves the meter alone.
bool IACastle::buildCastle(bool cheat) {
  if (!Castle::buildCastle(cheat)) return false;
  healthMeter.setMax(maxHealth());
  healthMeter.setBarValue(health());
  return true;
}

void IACastle::initializeUnit(Unit& unit) {
  placeInLane(unit, Defines::RIGHT_LIMIT_DEFENCE, Defines::LEFT_LIMIT_ATTACK);
}

void IACastle::update() {
  Castle::update();
  guide.update();
  if constexpr (Defines::DEBUG_MODE && Defines::DEBUG_IA_STATS) showDebugLine();
  // The base castle and the guide have already run, so they go on during an upgrade pause. What
  // follows stands still, including cooldowns, typing and the script, unless skipPauseUpgrade lets
  // this castle carry on.
  if (Defines::pauseUpgrade && !skipPauseUpgrade) return;
  help.update();
  spell1Icon.update();
  spell2Icon.update();
  spell1CD.update();
  spell2CD.update();
  for (Cooldown& timer : unitCD) timer.update();
  dialogue.update();
  updateBars();
  healthMeter.bar.update();
  // The script steps last, so its commands see timers and text already moved on for this frame.
  runner.step();
}

void IACastle::showDebugLine() {
  if (!Defines::debugMC) return;
  // The line is made the first time it is shown and only refilled after that.
  if (!debugLine_) {
    debugLine_ = std::make_unique<SpriteSheetText>(mainMC);
    debugLine_->init();
    debugLine_->loadGraphicText(R::ImgFontPressStart2PRed, 80, SpriteSheetText::ALIGN_LEFT, 0, 0, 9, 10);
    debugLine_->setX(2);
    debugLine_->setY(120);
    debugLine_->setAlpha(0.7);  // the HUD stays readable beneath it
    Defines::debugMC->addChild(*debugLine_->sprite);
  }
  // The cast drops the fraction, so 12.9 reads as 12.
  auto n = [](double v) { return std::to_string(static_cast<long long>(v)); };
  debugLine_->setText("p: " + n(population) + "/" + n(populationLimit()) + " f: " + n(food) + " w: " + n(wood) +
                      " m: " + n(mineral) + " e: " + n(mana) + " h: " + n(health()) + "/" + n(maxHealth()) +
                      " v: " + std::to_string(waitTimer));
}

void IACastle::updateBars() { healthMeter.showReading(health(), maxHealth()); }

void IACastle::updateBarValues() { healthMeter.setBarValue(CastleMeter::clamped(health(), maxHealth())); }

void IACastle::hurt(double damage, SpriteBasic* whoHurtMe, bool crit) {
  // While the lock holds, a blow that would bring health to zero or below is dropped whole, not
  // cut down. With 30 health left, a hit of 30 does nothing, while a hit of 29 lands and leaves 1
  // if the base takes it in full.
  if (hpLocked && health() - damage <= 0) return;
  Castle::hurt(damage, whoHurtMe, crit);
  healthMeter.setBarValue(health());
}

// The lock ends with the effect, and what remained of a recharge is forgiven.
void IACastle::nullMagic(bool enable) {
  // A repeated call with the same state changes nothing, so the recharge locks are set or lifted
  // once per change.
  if (enable == nullMagicEffect) return;
  Castle::nullMagic(enable);
  for (Cooldown* timer : {&spell1CD, &spell2CD}) lockRecharge(*timer, enable, NullMagic::DURATION);
}

void IACastle::setPlayerWin() {
  runner.setPlayerWin();
  dialogue.silence();
  guide.hideArrow();
}

void IACastle::setIAWin() {
  runner.setIAWin();
  dialogue.silence();
  guide.hideArrow();
}

// Gives null for an id outside the range from villager to crossbowman, which buildUnit turns into
// a refusal.
Cooldown* IACastle::unitTimer(unsigned unitID) {
  if (unitID < UNIT_VILLAGER || unitID > UNIT_CROSSBOWMAN) return nullptr;
  return &unitCD[unitID - UNIT_VILLAGER];
}

// Both cheat modes ignore the kind's timer and do not start it either, so a recharge already
// running goes on as it was. In the normal mode the timer starts only after a unit was really
// trained, so a failed try costs no waiting.
bool IACastle::buildUnit(unsigned unitID, unsigned mode) {
  Cooldown* timer = unitTimer(unitID);
  if (!timer) return false;
  switch (mode) {
    case CHEAT_UNIT_SKIP_COOLDOWN:
      return trainUnit(unitID, ENEMY, false, false);
    case CHEAT_UNIT_SKIP_RESOURCES:
      return trainUnit(unitID, ENEMY, true, false);
    default:
      // The kind's timer paces the training.
      if (timer->onCooldown || !trainUnit(unitID, ENEMY, false, false)) return false;
      timer->start();
      return true;
  }
}

// The mode decides two things apart: whether the timer counts and whether the cast is free. NONE
// is paced and not free, RESOURCES paced and free, ALL unpaced and free, and the one mode left is
// unpaced and not free. A cast the spell refuses does not start the timer, so it can be tried
// again at once.
bool IACastle::castSpell(Spell& spell, Cooldown& timer, unsigned mode) {
  if (mode > CHEAT_SPELL_ALL) return false;
  const bool paced = mode == CHEAT_SPELL_NONE || mode == CHEAT_SPELL_RESOURCES;
  const bool free = mode == CHEAT_SPELL_RESOURCES || mode == CHEAT_SPELL_ALL;
  if (paced && timer.onCooldown) return false;
  if (!spell.cast(free)) return false;
  if (paced) timer.start();
  return true;
}

// True when one more of this kind would go over the limit: with 19 of 20 places taken, a unit of 2
// gives 21 and does not fit, while a unit of 1 does. An unknown kind gives false.
bool IACastle::checkPopulationNextUnit(unsigned unitID) const {
  const UnitDefinition* d = unitDefinition(unitID);
  return d && population + d->population > populationLimit();
}

// Looks through this castle's own army for a living unit that is fighting another unit. Entries
// that are not units are passed over.
bool IACastle::checkAttackingUnit() const {
  if (!Defines::enemies) return false;
  for (SpriteBasic* entry : *Defines::enemies) {
    const auto* unit = dynamic_cast<const Unit*>(entry);
    if (unit && unit->alive && unit->attacking == Unit::ATTACKING_UNIT) return true;
  }
  return false;
}

bool IACastle::checkAllyRightSide() const {
  if (!Defines::allies) return false;
  for (SpriteBasic* entry : *Defines::allies) {
    const auto* unit = dynamic_cast<const Unit*>(entry);
    // A unit standing exactly on the middle does not count yet.
    if (unit && unit->alive && unit->x() > Defines::stageWidth / 2) return true;
  }
  return false;
}

// Tests the condition only once more than checkTick has passed, and answers false in between,
// which spares a walk through the army every frame. The timer restarts from zero whatever the
// answer. As beginCommand clears it too, the first test comes a full interval after the command
// starts.
bool IACastle::poll(bool (IACastle::*condition)() const) {
  checkTimer += Tick::ftime;
  if (checkTimer <= checkTick) return false;
  checkTimer = 0;
  return (this->*condition)();
}

void IACastle::beginCommand(const ScriptCommand& command) {
  switch (command.code()) {
    case COMMAND_BUILD_UNIT:
      // unitCount and the timers below are shared by all commands of their kind, so each must
      // start from zero or it would end early on what the last one left.
      unitCount = 0;
      break;
    case COMMAND_WAIT:
      waitLength = command.seconds();
      waitTimer = 0;
      break;
    case COMMAND_MSG_ENEMY:
      dialogue.beginMessage(command, Dialogue::Speaker::Enemy);
      break;
    case COMMAND_MSG_ALLY:
      dialogue.beginMessage(command, Dialogue::Speaker::Ally);
      break;
    case COMMAND_MSG_NEUTRAL:
      dialogue.beginMessage(command, Dialogue::Speaker::Nobody);
      break;
    case COMMAND_MSG_TUTORIAL:
      guide.beginLesson(command);
      break;
    case COMMAND_TUTORIAL_UPGRADE:
      guide.beginUpgradeStep(command);
      break;
    case COMMAND_HELP_SCREEN:
      help.begin(command);
      break;
    case COMMAND_WAIT_ATTACK_UNIT:
    case COMMAND_WAIT_ALLY_RIGHT_SIDE:
      checkTimer = 0;
      break;
    case COMMAND_LOCK_HP:
      hpLocked = command.hpLocked();
      break;
    case COMMAND_HAX_COOLDOWN:
      // Without a player castle in the battle, the command does nothing and the script goes on.
      if (PlayerCastle* player = PlayerCastle::inBattle()) player->haxCooldown();
      break;
    case COMMAND_LOCK_MANA:
      if (auto* player = dynamic_cast<Castle*>(Defines::blueCastle)) player->lockMana = command.manaCap();
      break;
    default:
      break;
  }
}

bool IACastle::runCommand(const ScriptCommand& command) {
  switch (command.code()) {
    case COMMAND_BUILD_UNIT: {
      // One try per call, so at most one unit comes out each time. For a count of 3 the command
      // stays until three tries have succeeded, however many fail between them.
      if (buildUnit(command.unit(), command.unitMode())) ++unitCount;
      // A full castle sends its army out to make room.
      if (unitCount < command.count() && checkPopulationNextUnit(command.unit()) && this->command != ATTACK_COMMAND) {
        if (Defines::enemies) unitAttack(*Defines::enemies);
      }
      return unitCount >= command.count();
    }
    case COMMAND_BUILD_BUILDING:
    case COMMAND_BUILD_UPGRADE:
    // The two locks and the cooldown command did their work in beginCommand, so there is nothing
    // to wait for.
    case COMMAND_LOCK_HP:
    case COMMAND_HAX_COOLDOWN:
    case COMMAND_LOCK_MANA:
      return true;
    case COMMAND_WAIT:
      waitTimer += Tick::ftime;
      // Strictly more than the length, so a wait that has lasted exactly its time takes one more
      // step.
      return waitTimer > waitLength;
    case COMMAND_MSG_ENEMY:
    case COMMAND_MSG_ALLY:
    case COMMAND_MSG_NEUTRAL:
      return dialogue.runMessage(command);
    case COMMAND_MSG_TUTORIAL:
      return guide.runLesson(command);
    case COMMAND_TUTORIAL_UPGRADE:
      return guide.runUpgradeStep(command);
    case COMMAND_HELP_SCREEN:
      return help.run();
    case COMMAND_ATTACK:
      if (Defines::enemies) unitAttack(*Defines::enemies);
      return true;
    case COMMAND_DEFEND:
      if (Defines::enemies) unitDefend(*Defines::enemies);
      return true;
    case COMMAND_WAIT_ALL_DEAD:
      // Goes by the population count, not by the list of units.
      return population <= 0;
    case COMMAND_WAIT_ATTACK_UNIT:
      return poll(&IACastle::attackingOrNoneLeft);
    case COMMAND_WAIT_ALLY_RIGHT_SIDE:
      return poll(&IACastle::checkAllyRightSide);  // no fallback: the wait goes on until one comes
    case COMMAND_CAST_SPELL_1:
      // With the wait flag set, the command is over after a single try, cast or not; without it,
      // the try is repeated until the spell is cast.
      return castSpell1(command.spellMode()) || command.waitFlag();
    case COMMAND_CAST_SPELL_2:
      return castSpell2(command.spellMode()) || command.waitFlag();
    default:
      return false;  // an unknown command holds the script until an end jump
  }
}

// The castle's own extras go before the base is torn down.
void IACastle::destroy() {
  healthMeter.destroy();
  spell1Icon.destroy();
  spell2Icon.destroy();
  dialogue.destroy();
  guide.destroy();
  help.destroy();
  if (debugLine_) debugLine_->destroy();
  Castle::destroy();
}
