#include "Spells/JackInTheBox.h"

#include <cmath>

#include "Engine/CustomMovieClip.h"
#include "Engine/Defines.h"
#include "Platform/Services.h"
#include "Spells/SpellFactory.h"

namespace {

// Never mirrored: the box stands in mid-field for either side.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellJackInTheBox,
    .sound = nullptr,  // it sounds as the box starts to open
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{1, 44}}, 60},
                   {"leaving", {{45, TimelineSpell::kLastFrame}}, 60}},
    .mirrored = false,
};

// In the order of the icons in the box: index i shows icon frame i + 1.
constexpr std::array<LevelIdentifiers::SpellId, JackInTheBox::SUB_SPELLS> kSubSpells{
    LevelIdentifiers::SPELL_CALL_OF_DUTY, LevelIdentifiers::SPELL_IRON_SKIN,    LevelIdentifiers::SPELL_HERMES_SPEED,
    LevelIdentifiers::SPELL_VAMPIRISM,    LevelIdentifiers::SPELL_BARBARIALAND, LevelIdentifiers::SPELL_NULL_MAGIC,
    LevelIdentifiers::SPELL_STUN_CONTROL};

}  // namespace

JackInTheBox::JackInTheBox(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellJackInTheBox, ResourcePool::ImgSpellJackInTheBoxSmall,
                    characterID, powerMagic, kClip),
      box_(shownClip()) {
  mana = 100;
  cooldown = 25;
  name = "JACK IN THE BOX";
  // It speaks of "any normal spell"; the box holds only its seven.
  description = std::string("The  Joker uses his mysterious box") + "to  randomly  summon  any   normal" +
                "spell, making almost imposible  to" + "predict his next move.";
  // Made after the box, their clips lie above it; each is free to cast.
  for (std::size_t i = 0; i < SUB_SPELLS; ++i) {
    spells_[i] = createSpell(mainMC, kSubSpells[i], owner, characterID, powerMagic);
    spells_[i]->cooldown = 0;
    spells_[i]->mana = 0;
  }
  // Its first frame resets the icon; the draw comes after it.
  beats = {{"standby"},
           {"entering",
            {},
            [this] {
              draw();
              if (Defines::sc) Defines::sc->play(Defines::sc->spellJackInTheBox);
            }},
           {"leaving"}};
}

JackInTheBox::~JackInTheBox() { JackInTheBox::destroy(); }

void JackInTheBox::update() {
  Spell::update();
  if (effect) effect->update();
  if (currentSpell_) currentSpell_->update();
  if (state == AWAITING_SPELL) {
    if (!currentSpell_ || !currentSpell_->casting) {
      casting = false;
      state = IDLE;
    }
    return;
  }
  advance();
}

void JackInTheBox::destroy() {
  currentSpell_ = nullptr;
  for (auto& spell : spells_) {
    if (spell) spell->destroy();
    spell.reset();
  }
  TimelineSpell::destroy();
}

// Six times a uniform number, rounded half up: the two ends get half a band
// each, so Call of Duty and Freeze come up half as often as the other five.
void JackInTheBox::draw() {
  const double pick = static_cast<double>(SUB_SPELLS - 1) * platform::random01();
  spellIndex = static_cast<unsigned>(std::floor(pick + 0.5));
  box_.spellID = spellIndex;
}

void JackInTheBox::finish() {
  showClip(false);
  doEffect();
  state = AWAITING_SPELL;
}

void JackInTheBox::doEffect() {
  currentSpell_ = spells_[spellIndex].get();
  if (currentSpell_) currentSpell_->cast();
}
