#pragma once
// The numbers of the status effects that spells put on units. The unit applies
// them; each spell names the ones it casts as aliases of these, so a balance
// change is made here once.
struct UnitEffects {
  // Slower and slower-striking, but takes a quarter of every hit.
  struct IronSkin {
    static constexpr double DURATION = 10;
    static constexpr double SLOW_DEBUFF = 0.25;
    static constexpr double ATTACK_SPEED_DEBUFF = 1.25;
    static constexpr double DAMAGE_REDUCTION = 0.25;
  };
  // Twice as fast, and strikes in 0.3 of the interval.
  struct HermesSpeed {
    static constexpr double DURATION = 5;
    static constexpr double MOVEMENT_SPEED_BUFF = 2;
    static constexpr double ATTACK_SPEED_BUFF = 0.3;
  };
  // Slowed to a crawl.
  struct GaiaFury {
    static constexpr double DURATION = 20;
    static constexpr double SLOW_DEBUFF = 0.2;
  };
  // Flat damage added before the damage multiplier.
  struct Barbarialand {
    static constexpr double DURATION = 10;
    static constexpr double DAMAGE_FLAT_BUFF = 15;
  };
  // Frozen in a block of ice: no motion, no animation, no new targets.
  struct Freeze {
    static constexpr double DURATION = 10;
  };
  // Dies when the count runs out.
  struct CountdownOfDoom {
    static constexpr double DURATION = 9;
  };
  // For the rest of the unit's life: four times the health and damage, twice
  // the size, and for melee units twice the reach and the sight.
  struct TitanicGrowth {
    static constexpr double GROWTH_STATS = 4;
    static constexpr double GROWTH_SIZE = 2;
    static constexpr double MELEE_RADIUS_MULT = 2;
  };
};
