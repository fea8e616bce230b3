// Every hero spell, cast by the player's castle and by the computer's in a real
// battle: its price and cooldown, its sound, where its clip stands, the moment
// its effect lands, what the effect does, and every shake of the world on the
// way.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Spells/SpellBattle.h"
#include "Units/Villager.h"

namespace {

using Id = LevelIdentifiers;
constexpr unsigned ALLY = EntitySprite::ALLY;
constexpr unsigned ENEMY = EntitySprite::ENEMY;

// What a row's scene puts on the field and reads back.
struct Field {
  // Scenes are written in terms of caster and opponent, not left and right, so one row serves both
  // sides.
  unsigned caster;
  Castle& mine;
  Castle& theirs;
  std::function<Unit*(unsigned side, unsigned kind, double x, double y)> place;
  Unit* own = nullptr;
  Unit* own2 = nullptr;
  Unit* foe = nullptr;
  Unit* foe2 = nullptr;

  unsigned opponent() const { return caster == ALLY ? ENEMY : ALLY; }
  // The default is a warrior, which starts with 150 health; the expected values in the table count
  // down from that.
  Unit* ownAt(double x, unsigned kind = Id::UNIT_WARRIOR, double y = 350) { return place(caster, kind, x, y); }
  Unit* foeAt(double x, unsigned kind = Id::UNIT_WARRIOR, double y = 350) { return place(opponent(), kind, x, y); }
  // The home line of the opponent's units.
  double foeHome() const { return caster == ALLY ? 640 : 160; }
};

// The spell as the castles' controls and the campaign map show it.
struct Card {
  Id::SpellId id;
  const char* name;
  int mana;
  double cooldown;
  const SoundAsset& sound;
};

// The animations that play out before the effect lands: entries, and entries
// per second, of each. The moment is their sum; each may end up to a frame
// late, as the frame clock rarely meets an entry's end exactly.
struct Moment {
  // The rate is a double so that entries / rate keeps its fraction: 45 entries at 60 a second are
  // 0.75 s, not 0.
  std::vector<std::pair<int, double>> animations;
  // For Armageddon, six animations of 20 entries and one of 60, all at 60 a second, make 180 / 60
  // = 3 s.
  double seconds() const {
    double sum = 0;
    for (const auto& [entries, rate] : animations) sum += entries / rate;
    return sum;
  }
  // Allows one frame of lateness for each animation and one more on top. A single animation of 45
  // entries at 60 a second must land by 0.75 + 2/60, about 0.783 s.
  double latest() const { return seconds() + static_cast<double>(animations.size() + 1) / 60; }
};

struct Shake {
  double strength, duration;
};

// The callbacks run in a fixed order: scene before the cast, landed again and again until it is
// true, check at that same moment, and after once the spell has stopped casting. The landed
// condition must be false when the scene is set, or the landing would be seen too early.
struct Row {
  Card card;
  Moment landsAt;
  // Every shake of the whole cast in the order it comes, including those after the landing; the
  // test compares the count as well as the values.
  std::vector<Shake> shakes = {};
  bool landingShakes = false;  // one of the shakes starts as the effect lands
  bool mirrored = true;        // the computer's clip is turned about x = 800
  std::function<void(Field&)> scene;
  std::function<bool(Field&)> landed;
  std::function<void(Field&)> check;                  // right after it landed
  std::function<void(Field&)> after = [](Field&) {};  // once the spell is idle again
};

std::vector<Shake> times(int n, Shake shake) { return std::vector<Shake>(static_cast<std::size_t>(n), shake); }

// Living villagers of the side.
int villagers(unsigned side) {
  int count = 0;
  for (SpriteBasic* entry : *(side == ALLY ? Defines::allies : Defines::enemies)) {
    // The side's list holds other kinds of object too; the cast gives null for those, and they are
    // passed over.
    const auto* villager = dynamic_cast<Villager*>(entry);
    if (villager && villager->alive) ++count;
  }
  return count;
}

// The caster's own unit near its castle, an opponent's unit in mid-field.
void ownAndFoe(Field& f) {
  // 200 and 600 lie equally far from 400, so the scene is the same for both casters, only
  // mirrored.
  f.own = f.ownAt(f.caster == ALLY ? 200 : 600);
  f.foe = f.foeAt(400);
}

const std::vector<Row>& rows() {
  // Built on the first call and then shared by all the tests, so the lambdas keep nothing between
  // runs and put everything they need in the Field.
  static const std::vector<Row> table{
      {.card = {Id::SPELL_HERMES_SPEED, "HERMES SPEED", 100, 15, ResourcePool::SndSpellHermesSpeed},
       .landsAt = {{{45, 60}}},
       .scene = ownAndFoe,
       .landed = [](Field& f) { return f.own->hermesSpeedEffect; },
       .check =
           [](Field& f) {
             EXPECT_DOUBLE_EQ(f.own->speedMult, 2);
             EXPECT_FALSE(f.foe->hermesSpeedEffect);
           }},
      {.card = {Id::SPELL_IRON_SKIN, "IRON SKIN", 100, 20, ResourcePool::SndSpellIronSkin},
       .landsAt = {{{45, 60}}},
       .scene = ownAndFoe,
       .landed = [](Field& f) { return f.own->ironSkinEffect; },
       .check =
           [](Field& f) {
             EXPECT_DOUBLE_EQ(f.own->speedMult, 0.25);
             EXPECT_FALSE(f.foe->ironSkinEffect);
           }},
      {.card = {Id::SPELL_BARBARIALAND, "BARBARIALAND", 100, 30, ResourcePool::SndSpellBarbarialand},
       .landsAt = {{{85, 60}}},
       .scene = ownAndFoe,
       .landed = [](Field& f) { return f.own->barbarialandEffect; },
       .check =
           [](Field& f) {
             EXPECT_DOUBLE_EQ(f.own->damageBonus, 15);
             EXPECT_FALSE(f.foe->barbarialandEffect);
           }},
      {.card = {Id::SPELL_METEOR_STORM, "METEOR STORM", 700, 40, ResourcePool::SndSpellMeteorStorm},
       .landsAt = {{{21, 50}, {24, 50}}},
       .shakes = {{7, 0.05}, {7, 0.05}},
       .landingShakes = true,
       .scene =
           [](Field& f) {
             f.foe = f.foeAt(400, Id::UNIT_ARCHER);  // 100 health: 0.75 x 100 + 30 kills it
             f.own = f.ownAt(f.caster == ALLY ? 200 : 600);
             // The storm hurts the caster's own units as well, but less: this one goes from 50 to
             // 35, where the archer loses all of its 100.
             f.own->setHealth(50);
           },
       .landed = [](Field& f) { return !f.foe->alive; },
       .check = [](Field& f) { EXPECT_DOUBLE_EQ(f.own->health(), 35); }},
      {.card = {Id::SPELL_ARMAGEDON, "ARMAGEDDON", 750, 60, ResourcePool::SndSpellArmaggedon},
       .landsAt = {{{20, 60}, {20, 60}, {20, 60}, {20, 60}, {20, 60}, {60, 60}, {20, 60}}},
       .shakes = {{10, 0.01}, {10, 0.015}, {10, 0.015}, {10, 0.015}, {10, 0.015}, {5, 0.025}, {10, 0.05}},
       .landingShakes = true,
       .scene =
           [](Field& f) {
             f.foe = f.foeAt(266);     // the edge of the blast
             f.foe2 = f.foeAt(265.5);  // just outside: the shockwave only
             f.own = f.ownAt(420);     // the caster's own are spared
           },
       .landed = [](Field& f) { return !f.foe->alive; },
       .check =
           [](Field& f) {
             // The shockwave alone takes 100 of the warrior's 150. Half a unit of distance
             // separates this from the deadly blast.
             EXPECT_DOUBLE_EQ(f.foe2->health(), 50);
             EXPECT_DOUBLE_EQ(f.own->health(), 150);
           }},
      {.card = {Id::SPELL_GAIA_FURY, "GAIA'S FURY", 600, 50, ResourcePool::SndSpellGaiaFury},
       .landsAt = {{{85, 60}, {10, 60}, {10, 60}, {10, 60}, {10, 60}, {10, 60}}},
       .shakes = {{5, 0.001}, {7, 0.001}, {10, 0.001}, {14, 0.001}, {20, 0.001}},
       .scene =
           [](Field& f) {
             f.foe = f.foeAt(400);                      // 150: takes 0.3 x 150 + 70
             f.foe2 = f.foeAt(300, Id::UNIT_VILLAGER);  // 50: dies of it
           },
       .landed = [](Field& f) { return f.foe->health() < 150; },
       .check =
           [](Field& f) {
             // The loss is 0.3 x 150 + 70 = 115, which leaves 35. For the villager it is 0.3 x 50
             // + 70 = 85, more than its 50.
             EXPECT_DOUBLE_EQ(f.foe->health(), 35);
             EXPECT_TRUE(f.foe->gaiaFuryEffect);
             EXPECT_FALSE(f.foe2->alive);
             // A unit that dies of the damage must not be given the lasting effect as well.
             EXPECT_FALSE(f.foe2->gaiaFuryEffect);
           }},
      {.card = {Id::SPELL_ZOMBIELAND, "ZOMBIELAND", 750, 60, ResourcePool::SndSpellZombieLand},
       .landsAt = {{{20, 60}, {20, 60}, {15, 60}}},
       .shakes = times(3, {20, 0.001}),
       .landingShakes = true,
       .scene =
           [](Field& f) {
             f.own = f.ownAt(300);
             f.own->kill();  // its grave still stands
             f.own2 = f.ownAt(320);
             f.own2->kill(true);  // gone without a grave
             f.foe = f.foeAt(500);
             f.foe->kill();  // the opponent's dead stay dead
           },
       .landed = [](Field& f) { return f.own->alive; },
       .check =
           [](Field& f) {
             // The raised warrior comes back with 90 of its 150 health, not with all of it.
             EXPECT_DOUBLE_EQ(f.own->health(), 90);
             // Only a unit whose grave still stands can be raised, which is why the scene kills
             // the two in different ways.
             EXPECT_FALSE(f.own2->alive);
             EXPECT_FALSE(f.foe->alive);
           }},
      {.card = {Id::SPELL_VAMPIRISM, "VAMPIRISM", 100, 25, ResourcePool::SndSpellVampirism},
       .landsAt = {{{134, 75}}},
       .scene =
           [](Field& f) {
             // Leaves a gap of 100 below the maximum, so that the 25 gained can be seen in full.
             f.mine.setHealth(f.mine.maxHealth() - 100);
             ownAndFoe(f);
             f.own->setHealth(10);  // gives what it has, and dies
           },
       .landed = [](Field& f) { return !f.own->alive; },
       .check =
           [](Field& f) {
             // The foe gives 15 and falls from 150 to 135, while the caster's own unit has only 10
             // to give. The castle gains what was really taken, 10 + 15, and not 30.
             EXPECT_DOUBLE_EQ(f.mine.health(), f.mine.maxHealth() - 100 + 10 + 15);
             EXPECT_DOUBLE_EQ(f.foe->health(), 135);
             EXPECT_DOUBLE_EQ(f.theirs.health(), f.theirs.maxHealth());
           }},
      {.card = {Id::SPELL_STUN_CONTROL, "FREEZE", 200, 20, ResourcePool::SndSpellFreeze},
       .landsAt = {{{120, 60}}},
       .scene = ownAndFoe,
       .landed = [](Field& f) { return f.foe->stunControlEffect; },
       .check = [](Field& f) { EXPECT_FALSE(f.own->stunControlEffect); }},
      {.card = {Id::SPELL_CALL_OF_DUTY, "CALL OF DUTY", 500, 60, ResourcePool::SndSpellCallOfDuty},
       .landsAt = {{{30, 48}}},
       .scene =
           [](Field& f) {
             // A failed ASSERT leaves only this lambda, not the test that called it.
             ASSERT_TRUE(f.mine.buildCastle(true));  // level 2: five more
             f.mine.manaIncrement = 0;
             // With no room left, any villager that appears shows that the spell passes over the
             // limit.
             f.mine.population = f.mine.populationLimit();  // a full castle
           },
       .landed = [](Field& f) { return villagers(f.caster) > 0; },
       .check =
           [](Field& f) {
             // Free and past the population limit, all in one frame.
             EXPECT_EQ(villagers(f.caster), 15);
             EXPECT_GT(f.mine.population, f.mine.populationLimit());
           }},
      {.card = {Id::SPELL_BIG_FOOT, "BIG FOOT", 600, 40, ResourcePool::SndSpellBigFoot},
       .landsAt = {{{42, 60}}},
       .shakes = times(3, {10, 0.01}),
       .landingShakes = true,
       .scene =
           [](Field& f) {
             // The spell comes down in three bands, the middle one first. Each hit takes 95, so a
             // warrior survives one and dies of two.
             f.foe = f.foeAt(300);   // in the middle band and the left one
             f.foe2 = f.foeAt(570);  // in the right band only
           },
       .landed = [](Field& f) { return f.foe->health() < 150; },
       .check =
           [](Field& f) {
             EXPECT_DOUBLE_EQ(f.foe->health(), 55);
             // Still unhurt, as the right band has not been struck when the first hit lands.
             EXPECT_DOUBLE_EQ(f.foe2->health(), 150);
           },
       .after =
           [](Field& f) {
             // The left band has hit it too: 55 - 95 is below zero. The other foe stood in one
             // band only and keeps 150 - 95 = 55.
             EXPECT_FALSE(f.foe->alive);
             EXPECT_DOUBLE_EQ(f.foe2->health(), 55);
           }},
      {.card = {Id::SPELL_NULL_MAGIC, "NULL MAGIC", 75, 20, ResourcePool::SndSpellNullMagic},
       .landsAt = {{{80, 60}}},
       .scene = [](Field&) {},
       .landed = [](Field& f) { return f.theirs.nullMagicEffect; },
       .check = [](Field& f) { EXPECT_FALSE(f.mine.nullMagicEffect); }},
      {.card = {Id::SPELL_TITANIC_GROWTH, "TITANIC GROWTH", 750, 60, ResourcePool::SndSpellTitanicGrowth},
       .landsAt = {{{30, 120}}},
       .scene = [](Field&) {},
       .landed = [](Field& f) { return f.mine.titanicGrowth; },
       .check =
           [](Field& f) {
             EXPECT_FALSE(f.theirs.titanicGrowth);
             // The growth waits on the castle until a unit is made. That unit gets four times the
             // warrior's 150 health and uses the growth up, so the flag is false afterwards.
             f.own = f.ownAt(300);  // the next unit the castle makes
             EXPECT_DOUBLE_EQ(f.own->maxHealth(), 600);
             EXPECT_FALSE(f.mine.titanicGrowth);
           }},
      {.card = {Id::SPELL_SWORD_PUNISHMENT, "SWORD PUNISHMENT", 75, 25, ResourcePool::SndSpellSwordPunishment},
       .landsAt = {{{23, 60}, {14, 60}}},
       .shakes = {{7, 0.05}, {5, 0.05}},
       .landingShakes = true,
       .scene =
           [](Field& f) {
             ownAndFoe(f);
             f.foe->setHealth(20);  // 0.25 x 20 + 5 leaves 10
           },
       .landed = [](Field& f) { return f.foe->health() < 20; },
       .check =
           [](Field& f) {
             EXPECT_DOUBLE_EQ(f.foe->health(), 10);
             EXPECT_DOUBLE_EQ(f.own->health(), 150);
           }},
      {.card = {Id::SPELL_TIDAL_WAVE, "TIDAL WAVE", 600, 40, ResourcePool::SndSpellTidalWave},
       .landsAt = {{{10, 60}, {5, 60}}},
       .shakes = times(24, {7, 0.001}),
       .landingShakes = true,
       .scene =
           [](Field& f) {
             ownAndFoe(f);
             // The wave drags a unit towards its starting position, so home is moved away from
             // where the unit stands to give it a way to go.
             f.foe->setStartingPosition(f.foeHome(), 350);
             f.foe->immovable = true;  // dragged, never walking
           },
       .landed = [](Field& f) { return f.foe->health() < 150; },
       .check =
           [](Field& f) {
             EXPECT_DOUBLE_EQ(f.foe->health(), 145);
             // Each hit covers a tenth of the way that is left. From 400 the first one leads to
             // 424 when home is 640, and to 376 when home is 160.
             EXPECT_DOUBLE_EQ(f.foe->x(), 400 + (f.foeHome() - 400) / 10);
             EXPECT_DOUBLE_EQ(f.own->health(), 150);
           },
       .after =
           [](Field& f) {
             // All 24 hits of 5 have landed: 150 - 120 = 30.
             EXPECT_DOUBLE_EQ(f.foe->health(), 30);
             // A tenth less remains after each hit, so 0.9 to the power of 24, about 0.08, of the
             // 240 is left: the unit stops some 19 short of home.
             EXPECT_NEAR(f.foe->x() - f.foeHome(), (400 - f.foeHome()) * std::pow(0.9, 24), 1e-3);
           }},
      {.card = {Id::SPELL_JACK_IN_THE_BOX, "JACK IN THE BOX", 100, 25, ResourcePool::SndSpellJackInTheBox},
       .landsAt = {{{1, 60}, {44, 60}, {137, 60}, {1, 60}, {45, 60}}},  // the box, then Hermes Speed
       .mirrored = false,
       .scene = ownAndFoe,
       .landed = [](Field& f) { return f.own->hermesSpeedEffect; },
       .check = [](Field& f) { EXPECT_DOUBLE_EQ(f.mine.mana, 1) << "the drawn spell is free"; }},
      {.card = {Id::SPELL_COUNTDOWN_OF_DOOM, "COUNTDOWN OF DOOM", 600, 40, ResourcePool::SndSpellCountdownOfDoom},
       .landsAt = {{{140, 60}}},
       .scene = ownAndFoe,
       .landed = [](Field& f) { return f.foe->countdownOfDoomEffect; },
       .check = [](Field& f) { EXPECT_FALSE(f.own->countdownOfDoomEffect); }},
      {.card = {Id::SPELL_BLACK_HOLE, "BLACK HOLE", 250, 30, ResourcePool::SndSpellBlackHole},
       .landsAt = {{{10, 60}, {1, 30}}},
       .scene =
           [](Field& f) {
             f.foe = f.foeAt(240, Id::UNIT_WARRIOR, 300);   // at the edge of the pull
             f.foe2 = f.foeAt(239, Id::UNIT_WARRIOR, 440);  // just beyond it
             f.own = f.ownAt(560, Id::UNIT_WARRIOR, 440);   // the caster's own are pulled too
           },
       .landed = [](Field& f) { return f.foe->x() != 240; },
       .check =
           [](Field& f) {
             // The first pull covers a quarter of the way: 41.5 of the 166 to x = 406, and in y
             // from 300 to 291.375 on the way to 265.5.
             EXPECT_DOUBLE_EQ(f.foe->x(), 281.5);
             EXPECT_DOUBLE_EQ(f.foe->y(), 300 + (265.5 - 300) / 4);
             EXPECT_DOUBLE_EQ(f.foe2->x(), 239);
           },
       .after =
           [](Field& f) {
             EXPECT_FALSE(f.foe->alive);
             EXPECT_TRUE(f.foe->recycleMe) << "destroyed at once, with no grave";
             EXPECT_FALSE(f.own->alive);
             EXPECT_TRUE(f.foe2->alive);
           }},
  };
  return table;
}

// The parameter is the row's index in the table and the side that casts.
class SpellTableTest : public SpellBattle, public ::testing::WithParamInterface<std::tuple<std::size_t, unsigned>> {};

TEST_P(SpellTableTest, CastLandsAndPlaysOut) {
  const Row& row = rows()[std::get<0>(GetParam())];
  const unsigned caster = std::get<1>(GetParam());
  Spell& spell = battleWith(caster, row.card.id);
  EXPECT_EQ(spell.name, row.card.name);
  EXPECT_EQ(spell.mana, row.card.mana);
  EXPECT_DOUBLE_EQ(spell.cooldown, row.card.cooldown);
  Field f{caster, castleOf(caster), castleOf(otherSide(caster)),
          [this](unsigned side, unsigned kind, double x, double y) { return unitAt(side, kind, x, y); }};
  // The scene comes before the mana is set, so nothing it does to the castle can upset the exact
  // price check.
  row.scene(f);

  f.mine.mana = row.card.mana;
  EXPECT_FALSE(spell.cast()) << "the price alone is not enough";
  // The castle must hold more than the price. A spell of 100 is refused at 100, and at 101 it is
  // cast and leaves 1.
  f.mine.mana = row.card.mana + 1;
  // Queued before the cast so that it is ready whenever the spell draws; the other spells get it
  // as well.
  draws.queued = {0.35};  // Jack in the Box draws Hermes Speed
  ASSERT_TRUE(spell.cast());
  EXPECT_DOUBLE_EQ(f.mine.mana, 1);
  EXPECT_FALSE(spell.cast()) << "one pass at a time";

  frame();
  const auto shown = shownClips();
  ASSERT_EQ(shown.size(), 1u);
  // A turned clip hangs at x = 800 with a negative scale and so reaches leftwards from there over
  // the stage.
  const bool turned = row.mirrored && caster == ENEMY;
  EXPECT_EQ(shown[0]->x(), turned ? 800 : 0);
  EXPECT_EQ(shown[0]->scaleX() < 0, turned);

  ASSERT_TRUE(runUntil([&] { return row.landed(f); }, row.landsAt.latest())) << "never landed";
  const double landed = now();
  // The small slack is for rounding, as the time is a sum of many fractions; landing a whole frame
  // early still fails.
  EXPECT_GE(landed, row.landsAt.seconds() - 1e-9);
  EXPECT_TRUE(played(row.card.sound));
  row.check(f);
  if (row.landingShakes) {
    ASSERT_FALSE(shakes.empty());
    // The last shake so far is the landing's own only because it is read at once; later hits of
    // the same spell add more.
    EXPECT_DOUBLE_EQ(shakes.back().time, landed);
  }

  ASSERT_TRUE(runUntil([&] { return !spell.casting; }, 10));
  EXPECT_TRUE(shownClips().empty());
  row.after(f);
  // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
  ASSERT_EQ(shakes.size(), row.shakes.size());
  for (std::size_t i = 0; i < shakes.size(); ++i) {
    EXPECT_NEAR(shakes[i].strength, row.shakes[i].strength, 1e-4) << "shake " << i;
    // The tolerance is far below the 0.005 between the closest durations in the table, 0.01 and
    // 0.015.
    EXPECT_NEAR(shakes[i].duration, row.shakes[i].duration, 2e-4) << "shake " << i;
  }
}

std::string rowName(const ::testing::TestParamInfo<SpellTableTest::ParamType>& info) {
  std::string name = rows()[std::get<0>(info.param)].card.name;
  // GoogleTest accepts only letters, digits and underscores in these names, so GAIA'S FURY becomes
  // GAIASFURY. The cast is needed because isalnum is undefined for negative char values.
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name + (std::get<1>(info.param) == ALLY ? "ByPlayer" : "ByComputer");
}

// Every row runs once for each side, 36 tests in all. The 18 is the table's length and must change
// with it: too low skips the last rows, too high reads past the end.
INSTANTIATE_TEST_SUITE_P(AllSpells, SpellTableTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 18), ::testing::Values(ALLY, ENEMY)),
                         rowName);

}  // namespace
