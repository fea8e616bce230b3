/*
 * Runs a spell's effect clip as a small state machine. The constructor builds the animations, and
 * derived constructors fill `beats` afterwards. Once the state reaches EFFECT_START, update()
 * moves through the beats, with the state itself recording which one is playing, until finish()
 * returns it to IDLE.
 */
#include "Spells/TimelineSpell.h"

#include "Engine/CustomMovieClip.h"
#include "Engine/Defines.h"
#include "Spells/ClipFrames.h"
#include "Units/EntitySprite.h"

namespace {

// While a beat's animation runs the state is its number past this.
constexpr unsigned kFirstBeatWait = Spell::EFFECT_START + 1;

}  // namespace

TimelineSpell::TimelineSpell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton,
                             const PictureAsset& iconMini, CharacterId characterID, bool powerMagic,
                             const EffectClip& clip)
    : Spell(mainMC, owner, iconButton, iconMini, characterID, powerMagic),
      effect(std::make_unique<CustomMovieClip>(mainMC)),
      sound_(clip.sound) {
  // A spell that is only read (no spells layer) keeps its animations, made
  // from the listed frame count, but loads no clip.
  if (Defines::spellsMC) spells::loadClip(*effect, clip.asset, *Defines::spellsMC);
  for (const Animation& animation : clip.animations) {
    std::vector<int> frames;
    for (const Run& run : animation.runs) {
      // kLastFrame is resolved from the asset's listed count, so 120 frames give index 119 even
      // when no clip was loaded.
      const std::vector<int> part =
          spells::frameRun(run.first, run.last == kLastFrame ? clip.asset.frames - 1 : run.last, run.times);
      frames.insert(frames.end(), part.begin(), part.end());
    }
    effect->addAnimation(animation.name, std::move(frames), animation.frameRate, false);
  }
  // The idle name has to be among the animations added above, so this follows the loop.
  effect->play(clip.idle);
  if (clip.mirrored && owner == EntitySprite::ENEMY) {
    effect->setX(800);
    effect->setFacing(SpriteBasic::FACING_LEFT);
  }
}

TimelineSpell::~TimelineSpell() { TimelineSpell::destroy(); }

void TimelineSpell::update() {
  Spell::update();
  // The clip moves first so that advance() sees whether the animation finished in this same
  // update.
  effect->update();
  advance();
}

void TimelineSpell::destroy() {
  // The check allows for the destructor running after an earlier destroy() has already released
  // the effect.
  if (effect) effect->destroy();
  effect.reset();
  beats.clear();
  Spell::destroy();
}

void TimelineSpell::advance() {
  // The number of beats must keep the state below PRE_STATE, or the later beats would never be
  // stepped.
  if (!effect || state < EFFECT_START || state >= PRE_STATE) return;
  if (state == EFFECT_START) {
    showClip(true);
    startBeat(0);
    if (Defines::sc && sound_) Defines::sc->play(Defines::sc->*sound_);
    state = kFirstBeatWait;
    return;
  }
  if (!effect->animationFinished) return;
  // With three beats, `next` is 1 while the first plays and 3 while the last plays, which is past
  // the list and ends the pass.
  const std::size_t next = state - kFirstBeatWait + 1;
  if (next < beats.size()) {
    startBeat(next);
    ++state;
  } else {
    finish();
  }
}

void TimelineSpell::startBeat(std::size_t index) {
  if (index >= beats.size()) return;
  const Beat& beat = beats[index];
  effect->play(beat.animation);
  // The effect runs after its animation has been started and before the shake.
  if (beat.effect) beat.effect();
  if (beat.shake.strength > 0) {
    Defines::quake(Defines::quakeMC, false, beat.shake.strength, beat.shake.duration, true);
  }
}

void TimelineSpell::finish() {
  showClip(false);
  casting = false;
  state = IDLE;
}

platform::Clip* TimelineSpell::shownClip() const { return effect ? effect->movieClip.get() : nullptr; }

void TimelineSpell::showClip(bool visible) {
  if (platform::Clip* clip = shownClip()) clip->setVisible(visible);
}
