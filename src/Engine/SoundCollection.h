#pragma once
// The game's sound effects, one ESound each, made once from the registry and
// replayed on every request. A request may wait: a delay runs as a delayed call
// on the tween clock, so a paused game holds its pending sounds back.
#include <memory>

#include "Engine/ESound.h"
#include "Engine/ResourcePool.h"

// Every effect: its member name and its asset. The volume is the asset's.
#define VORNHOLM_SOUND_EFFECTS(X)                  \
  X(buttonClick, SndButton)                        \
  X(voice1, SndVoice1)                             \
  X(voice2, SndVoice2)                             \
  X(voice3, SndVoice3)                             \
  X(voice4, SndVoice4)                             \
  X(voice5, SndVoice5)                             \
  X(voice6, SndVoice6)                             \
  X(voice7, SndVoice7)                             \
  X(voice8, SndVoice8)                             \
  X(voice9, SndVoice9)                             \
  X(voice10, SndVoice10)                           \
  X(voice11, SndVoice11)                           \
  X(voice12, SndVoice12)                           \
  X(horse, SndHorse)                               \
  X(elephant, SndElephant)                         \
  X(golem1, SndGolem1)                             \
  X(golem2, SndGolem2)                             \
  X(golem3, SndGolem3)                             \
  X(ballista, SndBallista)                         \
  X(sword1, SndSword1)                             \
  X(sword2, SndSword2)                             \
  X(sword3, SndSword3)                             \
  X(mace, SndMace)                                 \
  X(punch1, SndPunch1)                             \
  X(headbutt, SndHeadbutt)                         \
  X(arrow1, SndArrow1)                             \
  X(arrow2, SndArrow2)                             \
  X(arrowBallista, SndArrowBallista)               \
  X(dodge1, SndDodge1)                             \
  X(dodge2, SndDodge2)                             \
  X(critical, SndCritical)                         \
  X(death1, SndDeath1)                             \
  X(death2, SndDeath2)                             \
  X(death3, SndDeath3)                             \
  X(death4, SndDeath4)                             \
  X(aaahhh, SndAaahhh)                             \
  X(shine1, SndShine1)                             \
  X(shine2, SndShine2)                             \
  X(shine3, SndShine3)                             \
  X(ice1, SndIce1)                                 \
  X(ice2, SndIce2)                                 \
  X(item, SndItem)                                 \
  X(yay, SndYay)                                   \
  X(firework, SndFirework)                         \
  X(spellCharging, SndSpellCharging)               \
  X(spellSwordPunishment, SndSpellSwordPunishment) \
  X(spellCallOfDuty, SndSpellCallOfDuty)           \
  X(spellIronSkin, SndSpellIronSkin)               \
  X(spellTitanicGrowth, SndSpellTitanicGrowth)     \
  X(spellHermesSpeed, SndSpellHermesSpeed)         \
  X(spellGaiaFury, SndSpellGaiaFury)               \
  X(spellVampirism, SndSpellVampirism)             \
  X(spellZombieLand, SndSpellZombieLand)           \
  X(spellBarbarialand, SndSpellBarbarialand)       \
  X(spellNullMagic, SndSpellNullMagic)             \
  X(spellBigFoot, SndSpellBigFoot)                 \
  X(spellTidalWave, SndSpellTidalWave)             \
  X(spellFreeze, SndSpellFreeze)                   \
  X(spellJackInTheBox, SndSpellJackInTheBox)       \
  X(spellCountdownOfDoom, SndSpellCountdownOfDoom) \
  X(spellBlackHole, SndSpellBlackHole)             \
  X(spellArmaggedon, SndSpellArmaggedon)           \
  X(spellMeteorStorm, SndSpellMeteorStorm)

class SoundCollection {
 public:
  SoundCollection();
  // Drops the requests still waiting, which would play a member of this collection.
  ~SoundCollection();
  SoundCollection(const SoundCollection&) = delete;
  SoundCollection& operator=(const SoundCollection&) = delete;

  // Restarts the effect now, or after `delay` seconds of tween time.
  void play(ESound& sound, double delay = 0);

#define VORNHOLM_SOUND_MEMBER(member, asset) \
  ESound member{ResourcePool::asset, false, ResourcePool::asset.volume, 0, 0};
  VORNHOLM_SOUND_EFFECTS(VORNHOLM_SOUND_MEMBER)
#undef VORNHOLM_SOUND_MEMBER
};
