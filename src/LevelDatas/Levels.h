#pragma once
// The tutorial and the eight battles of the campaign, in the order they are fought.
// Each constructor sets what its battle changes over the defaults of LevelData:
// who fights, the stock, how far each structure can go, what each castle gets for
// free, and last the computer's scripts.
#include "LevelDatas/LevelData.h"

// The drill master walks Lex through his castle, the build menu, villagers, both
// orders and both spells, and then lets himself be beaten.
class LevelDataTutorial : public LevelData {
 public:
  LevelDataTutorial();
};

// Whether a level is the tutorial, which only its class tells.
inline bool isTutorial(const LevelData& level) { return dynamic_cast<const LevelDataTutorial*>(&level) != nullptr; }

// Level 1: Magnus Steelblade, Lex's old sword master. Villagers and warriors.
class LevelDataMagnus : public LevelData {
 public:
  LevelDataMagnus();
};

// Level 2: Peter Elf Green of the old forest. Waves of archers.
class LevelDataPeterElf : public LevelData {
 public:
  LevelDataPeterElf();
};

// Level 3: Dark Blood III of the graveyard. The first turret.
class LevelDataDarkBlood : public LevelData {
 public:
  LevelDataDarkBlood();
};

// Level 4: Rose Magma Heart of the volcano. Horse riders.
class LevelDataMagmaHearth : public LevelData {
 public:
  LevelDataMagmaHearth();
};

// Level 5: Anakyn Rock of the crags. Crossbow men.
class LevelDataAnakynRock : public LevelData {
 public:
  LevelDataAnakynRock();
};

// Level 6: Shark Waterfalls Stuart, the king's brother. Ballistas.
class LevelDataSharkWaterfall : public LevelData {
 public:
  LevelDataSharkWaterfall();
};

// Level 7: Louis Looney Joker of the fairground. Golems.
class LevelDataLouisJoker : public LevelData {
 public:
  LevelDataLouisJoker();
};

// Level 8, the last: Prince Alexander Red Devil. Elephant riders, and everything else.
class LevelDataAlexanderDevil : public LevelData {
 public:
  LevelDataAlexanderDevil();
};
