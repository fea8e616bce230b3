/*
 * Runs a loot token as a small state machine: dropItem draws a kind and throws it, then update
 * carries it through hop, collection and flight until credit adds it to the blue castle's stock.
 * The drop lists are borrowed pointers that must be set before dropItem and stay valid until the
 * token is done, since the kind is looked up again during the flight.
 */
#include "Units/ItemDrop.h"

#include <algorithm>

#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Engine/Tick.h"
#include "Platform/Services.h"
#include "Units/CastleBase.h"

namespace {

// The throw: upwards at 100 to 150 px/s, sideways at 1 to 51 px/s, under
// gravity of 300 px/s squared; on collection a drag of 300 stops the drift.
constexpr double kThrowUp = 100, kThrowUpSpread = 50;
constexpr double kThrowSide = 1, kThrowSideSpread = 50;
constexpr double kGravity = 300, kMaxFall = 300;
constexpr double kCollectDrag = 300;
constexpr double kCap = 999;  // food, wood and mineral stop here

}  // namespace

ItemDrop::ItemDrop(platform::Container* mainMC, unsigned owner) : SpriteBitmap(mainMC, owner) {
  const PictureAsset& sheet = ResourcePool::ImgItems;
  loadGraphic(sheet, -10, -16, sheet.frameWidth, sheet.frameHeight);
  setVisible(false);
  if (sprite) sprite->setMouseEnabled(false), sprite->setMouseChildren(false);
}

void ItemDrop::init() {
  SpriteBitmap::init();
  state = State::Rest;
  timerTick = 0.65;
}

bool ItemDrop::setRandomDrop() {
  const int entries = dropChance ? static_cast<int>(dropChance->size()) : 0;
  // A missing or empty list gives no loot, and returning here keeps kind() from reading through a
  // null pointer.
  if (entries == 0) return false;
  currentDrop = static_cast<unsigned>((entries - 1) * platform::random01());
  const unsigned drawn = kind();
  // Rejects NOTHING (100) before it can serve as a picture frame or as an index into the four
  // quantities.
  if (drawn > MANA) return false;
  setFrame(static_cast<int>(drawn), true);
  return true;
}

unsigned ItemDrop::kind() const { return (*dropChance)[currentDrop]; }

void ItemDrop::dropItem(double dropX, double dropY, bool dropSide) {
  if (!setRandomDrop()) {
    // The token stays hidden; the next update runs Done and frees it.
    state = State::Done;
    return;
  }
  setX(dropX);
  setY(dropY - 1);
  // Negative is upwards. The rise ends after 100 / 300 = 0.33 s to 150 / 300 = 0.5 s, so each
  // token is already falling when the 0.65 s hop ends.
  velocityY = -(kThrowUp + kThrowUpSpread * platform::random01());
  accelerationY = kGravity;
  maxVelocityY = kMaxFall;
  const double side = kThrowSide + kThrowSideSpread * platform::random01();
  velocityX = dropSide == LEFT ? side : -side;
  setVisible(true);
  timer = 0;
  state = State::Hop;
}

void ItemDrop::update() {
  SpriteBitmap::update();
  switch (state) {
    case State::Rest:
      break;
    case State::Hop:
      timer += Tick::ftime;
      if (timer > timerTick) {
        accelerationY = 0;
        dragX = dragY = kCollectDrag;
        state = State::Collected;
      }
      break;
    case State::Collected:
      // This state lasts a single update, so the sound is asked for once.
      if (Defines::sc) Defines::sc->play(Defines::sc->item, 0.1);
      state = State::Flight;
      break;
    case State::Flight: {
      static constexpr Area kAreas[] = {AREA_FOOD, AREA_WOOD, AREA_MINERAL, AREA_MANA};
      const Area& box = kAreas[kind()];
      // Each update covers a twelfth of the remaining way: the food box's centre is x = 149.5, so
      // a token at 509.5 moves 30 to 479.5. Such steps shrink without landing on the centre, hence
      // the test against the box.
      setX(x() + ((box.startX + box.endX) / 2 - x()) / easingSpeed);
      setY(y() + ((box.startY + box.endY) / 2 - y()) / easingSpeed);
      const bool inside = x() >= box.startX && x() <= box.endX && y() >= box.startY && y() <= box.endY;
      if (inside) {
        credit();
        // Leaving Flight in the same update keeps the loot from being credited twice.
        state = State::Done;
      }
      break;
    }
    case State::Done:
      setVisible(false);
      kill();
      recycleMe = true;
      state = State::Rest;
      break;
  }
}

void ItemDrop::credit() const {
  CastleBase* castle = Defines::blueCastle;
  if (!castle || !dropQuantity) return;
  const unsigned drawn = kind();
  const double amount = (*dropQuantity)[drawn];
  if (drawn == MANA) {
    castle->mana = std::min(castle->mana + amount, castle->maxMana);
    return;
  }
  int& stock = drawn == FOOD ? castle->food : drawn == WOOD ? castle->wood : castle->mineral;
  stock += static_cast<int>(amount);
  // A stock of 995 plus 10 becomes 1005 and is cut to 999. Mana is capped above by the castle's
  // own maxMana instead.
  if (stock >= kCap) stock = static_cast<int>(kCap);
}

void ItemDrop::destroy() {
  // The lists belong to the unit that dropped the token, so they are let go and not deleted.
  dropChance = nullptr;
  dropQuantity = nullptr;
  SpriteBitmap::destroy();
}
