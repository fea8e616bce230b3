/*
 * Keeps one fixed table that ties each hero id to its pictures, campaign level, statistics key and
 * level factory, and answers lookups by id or by level. Both searches walk the rows and return a
 * pointer into the table itself, so callers never own or free a row.
 */
#include "LevelDatas/HeroTable.h"

#include <array>

#include "LevelDatas/Levels.h"

namespace HeroTable {
namespace {

using L = LevelIdentifiers;
using R = ResourcePool;

// Gives every level class a factory of the same plain function type, so one table column can hold
// them all. The caller owns the new level through its base class.
template <class Level>
std::unique_ptr<LevelData> make() {
  return std::make_unique<Level>();
}

// clang-format off
const std::array kRows{
    Row{L::CHARACTER_LEX_PALADIN,             &R::ImgLexPaladin,            &R::ImgUIMenuStageLex,       0, "",           nullptr},
    Row{L::CHARACTER_MAGNUS_STEELBLADE,       &R::ImgMagnusSteel,           &R::ImgUIMenuStageMagnus,    1, "1magnus",    make<LevelDataMagnus>},
    Row{L::CHARACTER_PETER_ELF_GREEN,         &R::ImgPeterElfGreen,         &R::ImgUIMenuStagePeterElf,  2, "2peter",     make<LevelDataPeterElf>},
    Row{L::CHARACTER_DARK_BLOOD_III,          &R::ImgDarkBlood,             &R::ImgUIMenuStageDarkBlood, 3, "3darkblood", make<LevelDataDarkBlood>},
    Row{L::CHARACTER_ROSE_MAGMA_HEART,        &R::ImgRoseMagmaHeart,        &R::ImgUIMenuStageRoseMagma, 4, "4rose",      make<LevelDataMagmaHearth>},
    Row{L::CHARACTER_ANAKYN_ROCK,             &R::ImgAnakynRock,            &R::ImgUIMenuStageAnakyn,    5, "5anakyn",    make<LevelDataAnakynRock>},
    Row{L::CHARACTER_RICKY_GOLD,              &R::ImgRickyGold,             nullptr,                     0, "",           nullptr},
    Row{L::CHARACTER_SHARK_WATERFALLS_STUART, &R::ImgSharkWaterfallsStuart, &R::ImgUIMenuStageShark,     6, "6shark",     make<LevelDataSharkWaterfall>},
    Row{L::CHARACTER_LOUIS_LOONY_JOCKER,      &R::ImgLouisLoonyJocker,      &R::ImgUIMenuStageJoker,     7, "7louis",     make<LevelDataLouisJoker>},
    Row{L::CHARACTER_ALEXANDER_RED_DEVIL,     &R::ImgAlexanderRedDevil,     &R::ImgUIMenuStageAlexander, 8, "8alexander", make<LevelDataAlexanderDevil>},
    Row{L::CHARACTER_TUTORIAL,                &R::ImgTutorialPortrait,      nullptr,                     0, "",           nullptr},
};
// clang-format on

}  // namespace

std::span<const Row> rows() { return kRows; }

const Row* find(unsigned id) {
  // Position is not id: there is no row for id 8, so id 9 sits at index 7 and indexing by id would
  // fetch the wrong hero.
  for (const Row& row : kRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const Row* enemyOfLevel(int campaignLevel) {
  // Rows without a level carry 0, so without this test a query for level 0 would return Lex, the
  // first such row.
  if (campaignLevel < 1) return nullptr;
  for (const Row& row : kRows) {
    if (row.campaignLevel == campaignLevel) return &row;
  }
  return nullptr;
}

}  // namespace HeroTable
