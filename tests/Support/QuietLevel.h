#pragma once
// A level whose computer castle says and does nothing, however hurt: its battle
// is released at once, so that a test or a benchmark can work the castles by hand.
#include "LevelDatas/LevelData.h"

template <class Level>
class Quiet : public Level {
 public:
  Quiet() {
    for (LevelData::Script* script :
         {&this->iaStart, &this->iaTutorial, &this->iaNormal, &this->iaLoop, &this->iaWarning, &this->iaDanger}) {
      script->clear();
    }
  }
};
