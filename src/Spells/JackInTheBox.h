#pragma once
// The Joker's box drops in, winds up and springs open on the icon of one of
// seven spells drawn at random; when the box has gone it casts that spell for
// free, which then runs as if its castle had cast it. The box stays busy until
// that spell has played out.
#include <array>
#include <memory>

#include "Spells/SpellClips.h"
#include "Spells/TimelineSpell.h"

class JackInTheBox : public TimelineSpell {
 public:
  static constexpr std::size_t SUB_SPELLS = 7;

  JackInTheBox(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
  ~JackInTheBox() override;

  // The cut-in, the box's clip, the drawn spell, then one step of the box.
  void update() override;
  void destroy() override;
  // Casts the drawn spell, as its castle would, at no price.
  void doEffect();

  // The sub-spell drawn last, or none before the first box has gone.
  Spell* currentSpell() const { return currentSpell_; }

 protected:
  // The box has gone: the drawn spell takes over.
  void finish() override;

 private:
  // The box has cast its spell and waits for it to end.
  static constexpr unsigned AWAITING_SPELL = 500;

  void draw();

  SpellJackInTheBoxClip box_;
  std::array<std::unique_ptr<Spell>, SUB_SPELLS> spells_;
  Spell* currentSpell_ = nullptr;
  unsigned spellIndex = 0;
};
