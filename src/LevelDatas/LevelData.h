#pragma once
// Everything one battle is made of: both sides' heroes, spells and starting stock,
// the battlefield, the balance of every unit kind, building and upgrade, what each
// castle is given for free at the start, and the computer castle's scripts with the
// health thresholds at which it changes its plan. The constructor fills in the
// defaults; each level is a subclass whose constructor changes what differs
// (Levels.h). The class of a level is part of its identity: the tutorial and the
// last level are told apart by it.
//
// The fields are public. Outside the level classes only the campaign map writes to
// a level, to put in the hero the player picked; everything else only reads, and a
// level is the same in every battle fought with it.
#include <vector>

#include "LevelDatas/Definitions/BuildingDefinition.h"
#include "LevelDatas/Definitions/UnitDefinition.h"
#include "LevelDatas/Definitions/UpgradeDefinition.h"
#include "LevelDatas/Identifiers.h"
#include "LevelDatas/ScriptCommand.h"

class LevelData : public LevelIdentifiers {
 public:
  using Script = std::vector<ScriptCommand>;

  struct Stock {
    int food = 0;
    int wood = 0;
    int mineral = 0;
    int mana = 0;
  };

  // Free level-ups of each structure that a castle applies to itself at set-up, in
  // the order it applies them: the buildings first, so that each upgrade finds its
  // building. A level-up past the structure's top, or an upgrade whose building is
  // missing, is refused without a word.
  struct StartingCounts {
    int castle = 0;
    int farm = 0;
    int lumbermill = 0;
    int foundry = 0;
    int barrack = 0;
    int archery = 0;
    int stable = 0;
    int workshop = 0;
    int turret1 = 0;
    int turret2 = 0;
    int turret3 = 0;
    int upgradeWarriorDamage = 0;
    int upgradeWarriorHP = 0;
    int upgradeGolemDamage = 0;
    int upgradeGolemSpeed = 0;
    int upgradeArcherRange = 0;
    int upgradeArcherSpeed = 0;
    int upgradeBallistaAttackSpeed = 0;
    int upgradeBallistaHP = 0;
    int upgradeCrossbowManAttackSpeed = 0;
    int upgradeCrossbowManHP = 0;
    int upgradeElephantRiderDamage = 0;
    int upgradeElephantRiderHP = 0;
    int upgradeHorseRiderDamage = 0;
    int upgradeHorseRiderSpeed = 0;
  };

  // How far each structure can go in a level (its upgradeLimit); the fourteen
  // upgrade lines share one value.
  struct UpgradeLimits {
    int castle;
    int farm;
    int lumbermill;
    int foundry;
    int barrack;
    int archery;
    int stable;
    int workshop;
    int turret1;
    int turret2;
    int turret3;
    int upgrades;
  };

  // What a level changes over the defaults before it writes its scripts.
  struct Setup {
    int levelId;
    BackgroundId background;
    CharacterId enemyCharacter;
    SpellId enemySpell1;
    SpellId enemySpell2;
    Stock allyStock;
    Stock enemyStock;
    UpgradeLimits upgradeLimits;
    StartingCounts allyStart;
    StartingCounts enemyStart;
  };

  LevelData();
  virtual ~LevelData() = default;

  // The player's side. The campaign map puts the picked hero and that hero's
  // spells here before every campaign battle.
  CharacterId allyCharacter = CHARACTER_LEX_PALADIN;
  SpellId allySpell1 = SPELL_CALL_OF_DUTY;      // the normal spell
  SpellId allySpell2 = SPELL_SWORD_PUNISHMENT;  // the power spell
  // Team colours (0xRRGGBB), painted flat over each side's team-colour layers.
  std::uint32_t allyColor = 0x003FBD;
  std::uint32_t enemyColor = 0xC51E0D;
  // The computer's side.
  CharacterId enemyCharacter = CHARACTER_MAGNUS_STEELBLADE;
  SpellId enemySpell1 = SPELL_IRON_SKIN;
  SpellId enemySpell2 = SPELL_TITANIC_GROWTH;
  BackgroundId background = BACKGROUND_MAGNUS_STEELBLADE;
  // What each castle holds when the battle starts.
  Stock allyStock{.food = 100};
  Stock enemyStock{.food = 100};

  // The computer castle's scripts, in the order it enters them.
  Script iaStart;     // before play begins, while the battle is held
  Script iaTutorial;  // once, when play begins
  Script iaNormal;    // once, the main plan
  Script iaLoop;      // again and again until the battle ends
  Script iaWarning;   // a detour from the loop when the castle is hurt
  Script iaDanger;    // a detour from the loop when the castle is badly hurt
  Script playerWin;   // when the player has won
  Script iaWin;       // when the computer has won
  // After each loop command, a castle whose health fraction lies strictly between
  // the two thresholds takes the warning detour with the warning chance, and one
  // strictly below the danger threshold the danger detour with the danger chance.
  double iaWarningHPPercent = 0.5;
  double iaDangerHPPercent = 0.25;
  double iaWarningChance = 0.4;
  double iaDangerChance = 0.2;

  // The balance, shared by both castles of a battle.
  UnitDefinition villagerDefinition;
  UnitDefinition warriorDefinition;
  UnitDefinition archerDefinition;
  UnitDefinition horseRiderDefinition;
  UnitDefinition crossbowManDefinition;
  UnitDefinition ballistaDefinition;
  UnitDefinition elephantRiderDefinition;
  UnitDefinition golemDefinition;
  CastleBuildingDefinition castleDefinition;
  ResourceBuildingDefinition farmDefinition;
  ResourceBuildingDefinition lumbermillDefinition;
  ResourceBuildingDefinition foundryDefinition;
  BuildingDefinition barrackDefinition;
  BuildingDefinition archeryDefinition;
  BuildingDefinition stableDefinition;
  BuildingDefinition workshopDefinition;
  BuildingDefinition turret1Definition;
  BuildingDefinition turret2Definition;
  BuildingDefinition turret3Definition;
  UpgradeDefinition upgradeWarriorDamageDefinition;
  UpgradeDefinition upgradeWarriorHPDefinition;
  UpgradeDefinition upgradeGolemDamageDefinition;
  UpgradeDefinition upgradeGolemSpeedDefinition;
  UpgradeDefinition upgradeArcherRangeDefinition;
  UpgradeDefinition upgradeArcherSpeedDefinition;
  UpgradeDefinition upgradeBallistaAttackSpeedDefinition;
  UpgradeDefinition upgradeBallistaHPDefinition;
  UpgradeDefinition upgradeCrossbowManAttackSpeedDefinition;
  UpgradeDefinition upgradeCrossbowManHPDefinition;
  UpgradeDefinition upgradeElephantRiderDamageDefinition;
  UpgradeDefinition upgradeElephantRiderHPDefinition;
  UpgradeDefinition upgradeHorseRiderDamageDefinition;
  UpgradeDefinition upgradeHorseRiderSpeedDefinition;

  // What each castle is given for free at set-up.
  StartingCounts allyStart;
  StartingCounts enemyStart;

  // The shortest battle, in seconds, whose winning score goes to the portal.
  double scoreHaxProtection = 10;
  // 0 for the tutorial, 1 to 8 for the campaign; a win stores it as the progress.
  int LEVEL_ID = 9999;

 protected:
  // Puts in the level's own battle: who fights where, with what, and how far each
  // building and upgrade line can go.
  void setUp(const Setup& setup);
};
