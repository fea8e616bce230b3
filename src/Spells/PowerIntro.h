#pragma once
// The hero's cut-in before a power spell: the field dims behind a band of
// rushing light, the hero's portrait slides in from the caster's side and the
// spell's name from the other, both hold for a moment and the band snaps shut.
// The computer's cut-in is the player's turned round.
//
// It runs on the spell's own state number (Spell::PRE_STATE and up) and hands
// back Spell::EFFECT_START in the frame in which its clip closes, so the effect
// begins in that same frame.
#include <memory>
#include <string_view>

#include "LevelDatas/Identifiers.h"
#include "Platform/Display.h"
#include "Spells/Spell.h"

class CustomMovieClip;
class SpriteBitmap;
class SpriteSheetText;

class PowerIntro {
 public:
  // What the spell's state reads during the cut-in: 9800 to 9805.
  enum State : unsigned {
    START = Spell::PRE_STATE,  // show everything at its start
    STANDBY,                   // the band's first frame
    ENTERING,                  // the band opens
    SLIDING_IN,                // portrait and name sweep in
    HOLDING,                   // both settle and hold
    ENDING,                    // the band closes
  };
  static constexpr double WAIT_TICK = 0.5;  // the hold, in seconds

  // Puts the band, the portrait and the name, hidden, on the spells layer.
  PowerIntro(platform::Container* mainMC, platform::Container& spellsLayer, unsigned owner,
             LevelIdentifiers::CharacterId characterID);
  ~PowerIntro();
  PowerIntro(const PowerIntro&) = delete;
  PowerIntro& operator=(const PowerIntro&) = delete;

  // Advances the band's clip, then takes one step from `state` when it is one
  // of the cut-in's. Gives the next state: Spell::EFFECT_START once it ended.
  unsigned update(unsigned state, std::string_view spellName);

  // The slide-ins' completions.
  void charFinished() { tweenCharFinished = true; }
  void textFinished() { tweenTextFinished = true; }

 private:
  void placeAtStart();

  unsigned owner_;
  LevelIdentifiers::CharacterId characterID_;
  std::unique_ptr<CustomMovieClip> intro;
  std::unique_ptr<SpriteBitmap> chars;  // the portrait
  std::unique_ptr<SpriteSheetText> nameText;
  bool tweenCharFinished = false;
  bool tweenTextFinished = false;
  double waitTimer = 0;
};
