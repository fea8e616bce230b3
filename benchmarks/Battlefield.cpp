#include "Battlefield.h"

#include <array>
#include <stdexcept>

#include "Engine/Defines.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "Game.h"
#include "GameStates/LossPopup.h"
#include "LevelDatas/Levels.h"
#include "Spells/Spell.h"
#include "Support/QuietLevel.h"
#include "Units/Unit.h"

namespace {

using L = LevelData;

// The order in which an army is made up: a mix of all eight kinds, the cheap
// ones first, so that a full army holds each of them.
constexpr std::array kArmyMix{L::UNIT_WARRIOR,     L::UNIT_ARCHER,   L::UNIT_VILLAGER,      L::UNIT_HORSERIDER,
                              L::UNIT_CROSSBOWMAN, L::UNIT_BALLISTA, L::UNIT_ELEPHANTRIDER, L::UNIT_GOLEM};
constexpr int kTopCastleLevel = 4;  // population limit 40

// Level 8 with a computer castle that neither speaks nor acts: the benchmark
// makes both armies itself.
class QuietLastLevel final : public Quiet<LevelDataAlexanderDevil> {
 public:
  explicit QuietLastLevel(L::SpellId powerSpell) {
    allySpell1 = SPELL_CALL_OF_DUTY;
    allySpell2 = powerSpell;
  }
};

}  // namespace

Battlefield::Battlefield(const Options& options)
    : Battlefield(std::make_unique<GameHarness>(1, Defines::BUILD_DISTRIBUTION_MODE, options.window), options) {}

Battlefield::Battlefield(std::unique_ptr<GameHarness> harness, const Options& options)
    : options_(options), harness_(std::move(harness)) {
  GameHarness& h = *harness_;
  h.startGame();
  auto made = std::make_unique<PlayState>(h.game()->mainMC, std::make_shared<QuietLastLevel>(options.powerSpell));
  battle_ = made.get();
  Defines::setState(std::move(made));
  setUp();
}

void Battlefield::setUp() {
  if (!harness_->stepUntil([this] { return battle_->state == MatchState::Running; }, 120)) {
    throw std::runtime_error("the last battle never started");
  }
  PlayState& b = *battle_;
  while (b.castleBlue->castleLevel() < kTopCastleLevel && b.castleBlue->buildCastle(true)) {
  }
  b.castleBlue->unitAttack(b.layers->allies);
  b.castleRed->unitAttack(b.layers->enemies);
  blueSlots_.clear();
  redSlots_.clear();
  raiseArmy(*b.castleBlue, options_.unitsPerSide);
  raiseArmy(*b.castleRed, options_.unitsPerSide);
  if (options_.callOfDuty) callTheVillagers();
}

void Battlefield::retry() {
  GameHarness& h = *harness_;
  PlayState& lost = *battle_;
  lost.castleBlue->setHealth(0);
  if (!h.stepUntil([&] { return lost.lossPopup && lost.lossPopup->retryButton->enabled(); }, 60 * 20)) {
    throw std::runtime_error("the loss popup never offered RETRY");
  }
  const SpriteBitmap& button = *lost.lossPopup->retryButton;
  h.click(button.x() + button.width() / 2, button.y() + button.height() / 2);
  PlayState* next = nullptr;
  if (!h.stepUntil([&] { return (next = dynamic_cast<PlayState*>(h.screen())) && next != &lost; }, 120)) {
    throw std::runtime_error("RETRY started no new battle");
  }
  battle_ = next;
  setUp();
}

void Battlefield::raiseArmy(Castle& castle, int units) {
  auto& slots = &castle == battle_->castleBlue.get() ? blueSlots_ : redSlots_;
  for (std::size_t i = 0;; ++i) {
    const unsigned kind = kArmyMix[i % kArmyMix.size()];
    if (units == kToPopulationLimit) {
      // As the castle's own canBuild() counts: no unit past the limit.
      if (castle.population + castle.unitDefinition(kind)->population > castle.populationLimit()) {
        if (kind == L::UNIT_VILLAGER) break;  // nothing smaller fits
        continue;
      }
    } else if (static_cast<int>(slots.size()) >= units) {
      break;
    }
    slots.push_back({kind, false, nullptr});
    train(castle, slots.back());
  }
}

// Casts the real spell once and adopts the villagers it brings as places of
// the player's army.
void Battlefield::callTheVillagers() {
  PlayerCastle& blue = *battle_->castleBlue;
  if (!blue.spell1->cast(true)) throw std::runtime_error("Call of Duty was refused");
  harness_->stepUntil([&] { return !blue.spell1->casting; }, 600);
  for (SpriteBasic* entry : battle_->layers->allies) {
    auto* unit = dynamic_cast<Unit*>(entry);
    if (!unit || !unit->alive) continue;
    bool known = false;
    for (const Slot& slot : blueSlots_) known = known || slot.unit == unit;
    if (!known) blueSlots_.push_back({L::UNIT_VILLAGER, true, unit});
  }
}

// A unit of the slot's kind through the castle's own training, free of cost:
// from the side's pool, placed at the castle, under its standing order.
void Battlefield::train(Castle& castle, Slot& slot) {
  slot.unit = castle.addUnit(slot.kind, castle.owner, slot.callOfDuty);
  if (slot.unit) castle.population += castle.unitDefinition(slot.kind)->population;
}

void Battlefield::reinforce() {
  for (auto [castle, slots] : {std::pair<Castle*, std::vector<Slot>*>{battle_->castleBlue.get(), &blueSlots_},
                               {battle_->castleRed.get(), &redSlots_}}) {
    for (Slot& slot : *slots) {
      if (!slot.unit || !slot.unit->alive) train(*castle, slot);
    }
    castle->setHealth(castle->maxHealth());
  }
}

void Battlefield::warmUp(double seconds, bool castingPowerSpell) {
  // The last second is drawn, so that the pictures of the fight are on the
  // renderer too; the rest need not be.
  for (int frame = static_cast<int>(seconds * 60); frame > 0; --frame) {
    if (frame > 60) {
      harness_->update();
    } else {
      harness_->step();
    }
    reinforce();
    if (castingPowerSpell && !keepPowerSpellGoing()) throw std::runtime_error("the power spell was refused");
  }
}

bool Battlefield::keepPowerSpellGoing() {
  Spell& spell = *battle_->castleBlue->spell2;
  return spell.casting || spell.cast(true);
}

int Battlefield::living(unsigned side) const {
  int n = 0;
  for (SpriteBasic* entry : side == EntitySprite::ALLY ? battle_->layers->allies : battle_->layers->enemies) {
    const auto* unit = dynamic_cast<const Unit*>(entry);
    n += unit && unit->alive && !unit->recycleMe ? 1 : 0;
  }
  return n;
}

int Battlefield::lootInFlight() const {
  int n = 0;
  for (const auto& token : battle_->layers->poolerItems.elements) n += token->recycleMe ? 0 : 1;
  return n;
}

int Battlefield::pooled() const {
  const BattleLayers& l = *battle_->layers;
  int n = 0;
  for (const GenericPooler* pool :
       {&l.poolerUnitAlly, &l.poolerUnitEnemy, &l.poolerRedText, &l.poolerGreenText, &l.poolerItems}) {
    n += pool->getLength();
  }
  return n;
}
