#pragma once
// The computer's castle, red, on the right (side ENEMY): a Castle without
// controls that plays the level's scripts. Its parts do the work: the plan
// runner (ScriptRunner) walks the lists one step a frame, this castle plays the
// commands (training, spells, orders, waits and locks), the balloon (Dialogue)
// speaks, the tutorial guide (TutorialGuide) points and waits for the player,
// and the help card (HelpPopup) opens each campaign battle. Invisible timers
// pace its training and its spells; the script's cheat modes skip price or
// pace. Before play it builds the level's pre-built state for free, laid out as
// a mirror of the player's castle.
#include <array>
#include <memory>

#include "Castles/Castle.h"
#include "Castles/CastleMeter.h"
#include "Castles/Dialogue.h"
#include "Castles/HelpPopup.h"
#include "Castles/ScriptRunner.h"
#include "Castles/TutorialGuide.h"
#include "Engine/Cooldown.h"

class IACastle : public Castle, public ScriptPlayer {
 public:
  using enum IAPhase;

  IACastle(platform::Container* mainMC, double spawnX, double spawnY, platform::ColorTransform color,
           std::unique_ptr<Spell> spell1, std::unique_ptr<Spell> spell2, const LevelData& levelData);
  ~IACastle() override;

  void init() override;
  void updateBarValues() override;
  void createBuildings() override;
  void buildBuildings() override;
  void update() override;
  void nullMagic(bool enable) override;
  // While the script has locked the castle's health, a hit that would bring it
  // to 0 or below is dropped whole.
  void hurt(double damage, SpriteBasic* whoHurtMe = nullptr, bool crit = false) override;
  void destroy() override;
  bool buildCastle(bool cheat = true) override;
  void initializeUnit(Unit& unit) override;

  // The battle is decided: the end list of the winner plays, and whatever the
  // castle was saying is cut off.
  void setPlayerWin();
  void setIAWin();
  bool started() const { return runner.started; }
  bool finished() const { return runner.finished; }
  IAPhase currentIA() const { return runner.currentIA; }

  // One training attempt of a kind under a unit mode.
  bool buildUnit(unsigned unitID, unsigned mode);
  bool castSpell1(unsigned mode = CHEAT_SPELL_NONE) { return castSpell(*spell1, spell1CD, mode); }
  bool castSpell2(unsigned mode = CHEAT_SPELL_NONE) { return castSpell(*spell2, spell2CD, mode); }
  // The next unit of the kind would pass the population limit.
  bool checkPopulationNextUnit(unsigned unitID) const;
  // One of the castle's units is fighting one of the player's.
  bool checkAttackingUnit() const;
  // One of the player's units stands in the right half of the field.
  bool checkAllyRightSide() const;
  // The health reading.
  void updateBars();

  // ScriptPlayer
  void beginCommand(const ScriptCommand& command) override;
  bool runCommand(const ScriptCommand& command) override;
  double healthFraction() const override { return health() / maxHealth(); }

  ScriptRunner runner;
  Cooldown spell1CD, spell2CD;
  // One per unit kind, in the order of the UNIT_ ids.
  std::array<Cooldown, 8> unitCD;
  bool hpLocked = false;
  bool skipPauseUpgrade = false;  // the tutorial's guided menu steps run on during the menu's pause
  int unitCount = 0;
  double waitTimer = 0, waitLength = 0;
  double checkTimer = 0, checkTick = 0.1;

  CastleMeter healthMeter;
  SpriteBitmap spell1Icon, spell2Icon;
  Dialogue dialogue;
  TutorialGuide guide;
  HelpPopup help;

  // The line of the castle's numbers in a debug build; null in any other.
  const SpriteSheetText* debugLine() const { return debugLine_.get(); }

 private:
  bool castSpell(Spell& spell, Cooldown& timer, unsigned mode);
  Cooldown* unitTimer(unsigned unitID);
  // Polls a condition ten times a second; true when it held at a poll.
  bool poll(bool (IACastle::*condition)() const);
  bool attackingOrNoneLeft() const { return checkAttackingUnit() || population <= 0; }
  void showDebugLine();

  std::unique_ptr<SpriteSheetText> debugLine_;
};
