#pragma once
// The names under which the frame benchmarks report, for the summary that
// compares them, and the spell they cast as the heaviest.
#include "LevelDatas/LevelData.h"

namespace bench {

inline constexpr const char* kReference = "reference_scene";
inline constexpr const char* kLogic = "last_battle/logic";
inline constexpr const char* kFrame = "last_battle/logic_and_draw";
inline constexpr const char* kUnderSpell = "last_battle/under_heaviest_spell";
inline constexpr const char* kArmyLogic = "units_a_side/logic";
inline constexpr const char* kArmyFrame = "units_a_side/logic_and_draw";
inline constexpr const char* kAllocations = "allocations";
inline constexpr const char* kGrowthAllocations = "pool_growth_allocations";

// The spell whose effect asks the most of a frame: the most draws at its
// peak (`vornholm_bench --spells` measures every spell).
inline constexpr LevelData::SpellId kHeaviestSpell = LevelData::SPELL_TIDAL_WAVE;

}  // namespace bench
