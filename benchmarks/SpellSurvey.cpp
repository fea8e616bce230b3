/*
 * Measures one spell after another, each in a battle of its own, so that no effect or grown pool
 * carries over to the next. The battle is warmed up without the spell, the spell is cast once, and
 * frames are stepped until it stops casting.
 */
#include "SpellSurvey.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "Battlefield.h"
#include "Spells/Spell.h"

namespace {

using L = LevelData;

constexpr std::array kSpells{L::SPELL_HERMES_SPEED,    L::SPELL_IRON_SKIN,         L::SPELL_BARBARIALAND,
                             L::SPELL_METEOR_STORM,    L::SPELL_ARMAGEDON,         L::SPELL_GAIA_FURY,
                             L::SPELL_ZOMBIELAND,      L::SPELL_VAMPIRISM,         L::SPELL_STUN_CONTROL,
                             L::SPELL_CALL_OF_DUTY,    L::SPELL_BIG_FOOT,          L::SPELL_NULL_MAGIC,
                             L::SPELL_TITANIC_GROWTH,  L::SPELL_SWORD_PUNISHMENT,  L::SPELL_TIDAL_WAVE,
                             L::SPELL_JACK_IN_THE_BOX, L::SPELL_COUNTDOWN_OF_DOOM, L::SPELL_BLACK_HOLE};
// An upper bound of 3600 frames, so that a spell that goes on casting cannot hold up the survey.
constexpr int kLongestSpellFrames = 60 * 60;

}  // namespace

int surveySpells() {
  std::printf("%-20s %7s %11s %9s %9s\n", "spell", "frames", "peak draws", "mean ms", "worst ms");
  for (const L::SpellId id : kSpells) {
    Battlefield field({.powerSpell = id});
    field.warmUp(5);
    const Spell& spell = *field.battle().castleBlue->spell2;
    // Nothing cast the spell during the warm-up, so this starts it and the count begins at its
    // first frame.
    if (!field.keepPowerSpellGoing()) {
      std::printf("%-20s refused\n", spell.name.c_str());
      continue;
    }
    int frames = 0, peak = 0;
    double total = 0, worst = 0;
    while (spell.casting && frames < kLongestSpellFrames) {
      const auto start = std::chrono::steady_clock::now();
      field.harness().step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      // Outside the timed stretch, so training back the fallen is not charged to the spell.
      field.reinforce();
      ++frames;
      total += ms;
      worst = std::max(worst, ms);
      peak = std::max(peak, field.harness().window().drawCalls());
    }
    // A spell that is over at once leaves no frames, and the mean is then given as 0 instead of
    // dividing by zero.
    std::printf("%-20s %7d %11d %9.3f %9.3f\n", spell.name.c_str(), frames, peak, frames ? total / frames : 0.0, worst);
  }
  return 0;
}
