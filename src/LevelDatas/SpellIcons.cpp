/*
 * Maps a spell id to its two pictures through one constant table, which find searches from the
 * top. A row holds the id and the addresses of pictures in ResourcePool, so a lookup loads and
 * copies no picture. The ids must stay unique, because the first match ends the search, and a new
 * spell needs its row here or find gives null for it.
 */
#include "LevelDatas/SpellIcons.h"

#include <array>

namespace SpellIcons {
namespace {

using L = LevelIdentifiers;
using R = ResourcePool;

// clang-format off
constexpr std::array kRows{
    Row{L::SPELL_CALL_OF_DUTY,      &R::ImgSpellCallOfDuty,      &R::ImgSpellCallOfDutySmall},
    Row{L::SPELL_SWORD_PUNISHMENT,  &R::ImgSpellSwordPunishment, &R::ImgSpellSwordPunishmentSmall},
    Row{L::SPELL_HERMES_SPEED,      &R::ImgSpellHermesSpeed,     &R::ImgSpellHermesSpeedSmall},
    Row{L::SPELL_GAIA_FURY,         &R::ImgSpellGaiaFury,        &R::ImgSpellGaiaFurySmall},
    Row{L::SPELL_IRON_SKIN,         &R::ImgSpellIronSkin,        &R::ImgSpellIronSkinSmall},
    Row{L::SPELL_TITANIC_GROWTH,    &R::ImgSpellTitanicGrowth,   &R::ImgSpellTitanicGrowthSmall},
    Row{L::SPELL_BARBARIALAND,      &R::ImgSpellBarbarialand,    &R::ImgSpellBarbarialandSmall},
    Row{L::SPELL_METEOR_STORM,      &R::ImgSpellMeteorStorm,     &R::ImgSpellMeteorStormSmall},
    Row{L::SPELL_VAMPIRISM,         &R::ImgSpellVampirism,       &R::ImgSpellVampirismSmall},
    Row{L::SPELL_ZOMBIELAND,        &R::ImgSpellZombieLand,      &R::ImgSpellZombieLandSmall},
    Row{L::SPELL_NULL_MAGIC,        &R::ImgSpellNullMagic,       &R::ImgSpellNullMagicSmall},
    Row{L::SPELL_BIG_FOOT,          &R::ImgSpellBigFoot,         &R::ImgSpellBigFootSmall},
    Row{L::SPELL_STUN_CONTROL,      &R::ImgSpellStunControl,     &R::ImgSpellStunControlSmall},
    Row{L::SPELL_TIDAL_WAVE,        &R::ImgSpellTidalWave,       &R::ImgSpellTidalWaveSmall},
    Row{L::SPELL_JACK_IN_THE_BOX,   &R::ImgSpellJackInTheBox,    &R::ImgSpellJackInTheBoxSmall},
    Row{L::SPELL_COUNTDOWN_OF_DOOM, &R::ImgSpellCountdownOfDoom, &R::ImgSpellCountdownOfDoomSmall},
    Row{L::SPELL_ARMAGEDON,         &R::ImgSpellArmageddon,      &R::ImgSpellArmageddonSmall},
    Row{L::SPELL_BLACK_HOLE,        &R::ImgSpellBlackHole,       &R::ImgSpellBlackHoleSmall},
    // The drill master's empty socket: one frame, the same on the card.
    Row{L::SPELL_NONE,              &R::ImgSpellNone,            &R::ImgSpellNone},
};
// clang-format on

}  // namespace

// The pointer leads into the table itself, which lasts as long as the program, so a caller may
// keep it and must not free it. SPELL_NONE has a row of its own and so gives pictures; null is
// left for ids without a row.
const Row* find(unsigned spellId) {
  for (const Row& row : kRows) {
    if (row.id == spellId) return &row;
  }
  return nullptr;
}

}  // namespace SpellIcons
