#pragma once
// The numbers that name the game's heroes, battlefields, spells, units, buildings,
// script commands and tutorial steps. Each family has a range of its own, so one
// number tells both the family and the member; the castle's buy test relies on the
// unit and building ranges being apart from its upgrade ids (20-33).
//
// LevelData carries all of these as its own constants (LevelData::UNIT_WARRIOR);
// they live in this base so that the definition records and the script commands
// can name them without the whole level description. Each family is its own type:
// a number converts to it only on purpose, so a spell id cannot stand where a unit
// id belongs, while every member still reads as the plain unsigned number that
// saves, logs and pictures use. Members that no level, hero or picture uses are
// kept with their numbers, so that every family is complete.
#include <cstdint>

struct LevelIdentifiers {
  enum CharacterId : std::uint32_t {
    CHARACTER_LEX_PALADIN = 1,  // the player's own hero, always playable
    CHARACTER_MAGNUS_STEELBLADE = 2,
    CHARACTER_PETER_ELF_GREEN = 3,
    CHARACTER_DARK_BLOOD_III = 4,
    CHARACTER_ROSE_MAGMA_HEART = 5,
    CHARACTER_ANAKYN_ROCK = 6,
    CHARACTER_RICKY_GOLD = 7,       // a portrait, but no hero and no level
    CHARACTER_KALEL_WILD_WIND = 8,  // no portrait, no hero, no level
    CHARACTER_SHARK_WATERFALLS_STUART = 9,
    CHARACTER_LOUIS_LOONY_JOCKER = 10,
    CHARACTER_ALEXANDER_RED_DEVIL = 11,  // the last enemy
    CHARACTER_TUTORIAL = 12,             // the drill master of the tutorial, never playable
  };

  enum BackgroundId : std::uint32_t {
    BACKGROUND_MAGNUS_STEELBLADE = 101,
    BACKGROUND_PETER_ELF_GREEN = 102,
    BACKGROUND_DARK_BLOOD_III = 103,
    BACKGROUND_ROSE_MAGMA_HEART = 104,
    BACKGROUND_ANAKYN_ROCK = 105,
    BACKGROUND_RICKY_GOLD = 106,       // no picture
    BACKGROUND_KALEL_WILD_WIND = 107,  // no picture
    BACKGROUND_SHARK_WATERFALLS_STUART = 108,
    BACKGROUND_LOUIS_LOONY_JOCKER = 109,
    BACKGROUND_ALEXANDER_RED_DEVIL = 110,
    BACKGROUND_TUTORIAL = 111,
  };

  // There is no 222. The members without a hero have no spell object either.
  enum SpellId : std::uint32_t {
    SPELL_HERMES_SPEED = 201,
    SPELL_IRON_SKIN = 202,
    SPELL_MYSTICAL_HEALING = 203,
    SPELL_BARBARIALAND = 204,
    SPELL_VALHALLA_RISING = 205,
    SPELL_METEOR_STORM = 206,
    SPELL_ARMAGEDON = 207,
    SPELL_GAIA_FURY = 208,
    SPELL_ZOMBIELAND = 209,
    SPELL_VAMPIRISM = 210,
    SPELL_STUN_CONTROL = 211,
    SPELL_CALL_OF_DUTY = 212,
    SPELL_BIG_FOOT = 213,
    SPELL_SACRIFICE = 214,
    SPELL_REBUILD = 215,
    SPELL_NULL_MAGIC = 216,
    SPELL_TITANIC_GROWTH = 217,
    SPELL_SWORD_PUNISHMENT = 218,
    SPELL_THIEF = 219,
    SPELL_TIDAL_WAVE = 220,
    SPELL_HURRICANE = 221,
    SPELL_JACK_IN_THE_BOX = 223,
    SPELL_COUNTDOWN_OF_DOOM = 224,
    SPELL_BLACK_HOLE = 225,
    SPELL_NONE = 226,  // the empty spell of the drill master
  };

  enum UnitId : std::uint32_t {
    UNIT_VILLAGER = 401,
    UNIT_WARRIOR = 402,
    UNIT_GOLEM = 403,
    UNIT_BALLISTA = 404,
    UNIT_HORSERIDER = 405,
    UNIT_ELEPHANTRIDER = 406,
    UNIT_ARCHER = 407,
    UNIT_CROSSBOWMAN = 408,
    UNIT_CATAPULT = 409,  // no such kind: never trained
  };

  enum BuildingId : std::uint32_t {
    BUILDING_CASTLE = 501,
    BUILDING_FARM = 502,
    BUILDING_LUMBERMILL = 503,
    BUILDING_FOUNDRY = 504,
    BUILDING_BARRACK = 505,
    BUILDING_STABLE = 506,
    BUILDING_ARCHERY = 507,
    BUILDING_WORKSHOP = 508,
    BUILDING_TURRET1 = 509,  // in the middle of the wall
    BUILDING_TURRET2 = 510,  // the upper one
    BUILDING_TURRET3 = 511,  // the lower one
  };

  // The first element of every script command.
  enum CommandCode : std::uint32_t {
    COMMAND_BUILD_UNIT = 1001,
    COMMAND_BUILD_BUILDING = 1002,  // does nothing
    COMMAND_BUILD_UPGRADE = 1003,   // does nothing
    COMMAND_WAIT = 1004,
    COMMAND_MSG_ENEMY = 1005,
    COMMAND_MSG_ALLY = 1006,
    COMMAND_MSG_NEUTRAL = 1007,
    COMMAND_ATTACK = 1008,
    COMMAND_DEFEND = 1009,
    COMMAND_WAIT_ALL_DEAD = 1010,
    COMMAND_WAIT_ATTACK_UNIT = 1011,
    COMMAND_CAST_SPELL_1 = 1012,
    COMMAND_CAST_SPELL_2 = 1013,
    COMMAND_WAIT_ALLY_RIGHT_SIDE = 1014,
    COMMAND_MSG_TUTORIAL = 1015,
    COMMAND_TUTORIAL_UPGRADE = 1016,
    COMMAND_LOCK_HP = 1017,
    COMMAND_HAX_COOLDOWN = 1018,
    COMMAND_LOCK_MANA = 1019,
    COMMAND_HELP_SCREEN = 1020,
  };

  // Where the tutorial arrow points, and what ends the step.
  enum TutorialCode : std::uint32_t {
    TUTORIAL_HEALTH = 1500,
    TUTORIAL_MANA = 1501,
    TUTORIAL_SPELL_1 = 1502,
    TUTORIAL_SPELL_2 = 1503,
    TUTORIAL_ATTACK_BUTTON = 1504,
    TUTORIAL_DEFENCE_BUTTON = 1505,
    TUTORIAL_ENEMY_CASTLE = 1506,
    TUTORIAL_ENEMY_HEALTH = 1507,
    TUTORIAL_ALLY_CASTLE = 1508,
    TUTORIAL_WAIT_CASTLE_CLICK = 1509,  // ends on a click inside the player's castle
    TUTORIAL_UPGRADE_FARM = 1510,       // ends when the farm is built
    TUTORIAL_UPGRADE_QUIT = 1511,       // ends when the build menu is closed
    TUTORIAL_RESOURCES = 1512,
    TUTORIAL_BUILD_VILLAGER = 1513,  // ends when the player's population is above 2
    TUTORIAL_PRESS_ATTACK = 1514,
    TUTORIAL_PRESS_DEFENSE = 1515,
    TUTORIAL_PRESS_SPELL_1 = 1516,
    TUTORIAL_PRESS_SPELL_2 = 1517,  // only once the power spell has been cast
  };

  // The flag of the cast commands.
  enum WaitFlag : std::uint32_t {
    WAIT = 0,       // try every frame until the spell is cast
    DONT_WAIT = 1,  // one try, then go on either way
  };

  // How the computer pays for the units it trains.
  enum UnitMode : std::uint32_t {
    CHEAT_UNIT_NONE = 0,            // pays, and waits out its training cooldown
    CHEAT_UNIT_SKIP_COOLDOWN = 1,   // pays, without cooldown
    CHEAT_UNIT_SKIP_RESOURCES = 2,  // free and without cooldown; the population limit still holds
  };

  // How the computer pays for the spells it casts.
  enum SpellMode : std::uint32_t {
    CHEAT_SPELL_NONE = 0,       // pays mana, waits out its spell cooldown
    CHEAT_SPELL_COOLDOWN = 1,   // pays mana, without cooldown
    CHEAT_SPELL_RESOURCES = 2,  // free, with cooldown
    CHEAT_SPELL_ALL = 3,        // free, without cooldown
  };

  // The standard times of a message, in seconds: typing it, then holding it whole.
  static constexpr double TEXT_WRITTING_DURATION = 1;
  static constexpr double TEXT_WAIT_DURATION = 2;
};
