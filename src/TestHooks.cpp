// What the browser test builds let their tests do beyond clicking: fell the
// computer's castle with one blow, so that a battle ends in a win within the
// tests' time while the win popup scores, stores and submits as it always does.
// Only the test builds link this file; the shipped pages carry none of it.
#include <emscripten.h>

#include "Engine/Defines.h"
#include "Units/CastleBase.h"

// A blow as heavy as the castle's health, dealt as a turret or a spell deals
// one; false when no battle is running.
extern "C" EMSCRIPTEN_KEEPALIVE int vornholm_test_fell_enemy_castle() {
  CastleBase* castle = Defines::redCastle;
  if (!castle || !castle->gameStarted || castle->finishedGame) return 0;
  castle->hurt(castle->health());
  return 1;
}
