// The game built with every debug switch on: a real battle, and what each
// switch draws or does in it. This file is built only in that build.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "Castles/IACastle.h"
#include "Castles/PlayerCastle.h"
#include "Engine/StatsMeter.h"
#include "GameStates/BattleHud.h"
#include "GameStates/BattleLayers.h"
#include "GameStates/HeroChooser.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/PlayFixture.h"
#include "LevelDatas/HeroRoster.h"
#include "LevelDatas/Levels.h"
#include "Spells/Spell.h"
#include "Units/Unit.h"
#include "Units/UnitDebug.h"

// Stops the compilation when a switch is off, since the tests below look for drawings and effects
// that the switches bring.
static_assert(Defines::DEBUG_MODE && Defines::DEBUG_STATS && Defines::DEBUG_HAX && Defines::DEBUG_IA_STATS &&
                  Defines::DEBUG_RADIUS_ATTACK && Defines::DEBUG_RADIUS_VISION && Defines::DEBUG_UNIT_STATS &&
                  Defines::DEBUG_POINTS && Defines::DEBUG_OTHER,
              "these tests are for the build with every switch on");

namespace {

// The helpers put units into a real battle and measure them. Training goes through the castle's
// own build method, which returns no unit, so the new one is looked up in its side's list
// afterwards.
class DebugSwitchesTest : public PlayFixture {
 protected:
  // The newest living unit of a side's list.
  static Unit* newest(const std::vector<SpriteBasic*>& list) {
    // Searched from the back, where new sprites are added. Entries that are not units, and units
    // that are dead or waiting to be recycled, are passed over.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      auto* unit = dynamic_cast<Unit*>(*it);
      if (unit && unit->alive && !unit->recycleMe) return unit;
    }
    return nullptr;
  }
  // The checks are EXPECT because gtest's ASSERT macros leave with a bare return, which a function
  // that returns a reference cannot compile.
  Unit& trainWarrior(Castle& castle) {
    EXPECT_TRUE(castle.buildWarrior(castle.owner, true, true));
    Unit* unit = newest(castle.owner == Castle::ALLY ? battle().layers->allies : battle().layers->enemies);
    EXPECT_NE(unit, nullptr);
    return *unit;
  }
  // A unit that stands where it is put.
  Unit& standingWarrior(Castle& castle, double x, double y) {
    // The unit is disabled before it is placed, so it does not walk off on its own, and the step
    // lets a frame pass with it at the new place.
    Unit& unit = trainWarrior(castle);
    unit.disableUnit();
    unit.setX(x);
    unit.setY(y);
    step();
    return unit;
  }
  static platform::Point middleOf(const platform::DisplayObject& shape) {
    const platform::Rect r = shape.bounds();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  static platform::Point centreOf(const Unit& unit) {
    return {static_cast<float>(unit.centerSpriteX()), static_cast<float>(unit.centerSpriteY())};
  }
};

// A macro and not a function, so that a failure is reported at the test's own line. The slack
// applies to each axis separately, and the do-while makes the pair a single statement.
#define EXPECT_AT(point, expected, slack)          \
  do {                                             \
    EXPECT_NEAR((point).x, (expected).x, (slack)); \
    EXPECT_NEAR((point).y, (expected).y, (slack)); \
  } while (false)

TEST_F(DebugSwitchesTest, TheMeterCountsTheFramesAndTheMemoryOfEachSecond) {
  start(Defines::WEB_DISTRIBUTION_MODE);
  StatsMeter* meter = mainObject()->statsMeter();
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(meter->text.sprite->parent(), Defines::debugMC);
  EXPECT_FLOAT_EQ(meter->text.sprite->alpha(), 0.7f);
  // Group 1 is the frame count, or two dashes when there is no count to show; group 2 is the
  // memory in megabytes with one decimal. The first text may have the dashes, the later one must
  // not.
  const std::regex reading(R"(FPS (\d+|--) MEM (\d+\.\d)MB)");
  std::smatch m;
  const std::string first = meter->text.currentText.value_or("");
  ASSERT_TRUE(std::regex_match(first, m, reading)) << first;
  run(2.1);  // the first second also holds the long first frame after loading
  const std::string later = meter->text.currentText.value_or("");
  ASSERT_TRUE(std::regex_match(later, m, reading)) << later;
  EXPECT_EQ(m[1].str(), "60") << "the harness runs sixty frames a second";
  EXPECT_GT(std::stod(m[2].str()), 1.0) << "the program's own resident memory";
}

TEST_F(DebugSwitchesTest, CirclesOfReachFollowTheirUnitAndGoWithIt) {
  startQuiet<LevelDataMagnus>();
  Unit& unit = trainWarrior(blue());
  step();
  // Kept by reference across the whole test, because the circles behind it are replaced and
  // removed while the unit lives and dies.
  const UnitDebug& debug = *unit.debug();
  ASSERT_NE(debug.attackCircle(), nullptr);
  ASSERT_NE(debug.visionCircle(), nullptr);
  for (const platform::Image* circle : {debug.attackCircle(), debug.visionCircle()}) {
    EXPECT_EQ(circle->parent(), Defines::debugMC);
    EXPECT_FLOAT_EQ(circle->alpha(), 0.2f);
  }
  // The radius is rounded up and one pixel is added for the centre: a reach of 40.3 gives 2 * 41 +
  // 1 = 83.
  EXPECT_FLOAT_EQ(debug.attackCircle()->width(), 2 * std::ceil(unit.radiusAttack()) + 1);
  EXPECT_FLOAT_EQ(debug.visionCircle()->width(), 2 * std::ceil(unit.radiusVision()) + 1);

  const platform::Point before = centreOf(unit);
  blue().unitAttack(battle().layers->allies);
  run(1);
  const platform::Point after = centreOf(unit);
  // Proves that the unit really moved; circles that never followed would otherwise pass the two
  // checks below.
  EXPECT_GT(after.x - before.x, 10) << "the unit marched";
  EXPECT_AT(middleOf(*debug.attackCircle()), after, 1);
  EXPECT_AT(middleOf(*debug.visionCircle()), after, 1);

  // The defence stance widens the sight: the circle is drawn again at the new reach.
  const double sight = unit.radiusVision();
  blue().unitDefend(battle().layers->allies);
  step();
  // The new width is checked only if the stance changed the reach; with an equal reach there is
  // nothing to draw again.
  if (unit.radiusVision() != sight) {
    EXPECT_FLOAT_EQ(debug.visionCircle()->width(), 2 * std::ceil(unit.radiusVision()) + 1);
  }

  unit.kill();
  EXPECT_EQ(debug.attackCircle(), nullptr);
  EXPECT_EQ(debug.visionCircle(), nullptr);
  // More frames pass over the dead unit, to show that its updates do not bring the circles back.
  run(1);
  EXPECT_EQ(debug.attackCircle(), nullptr) << "a dead unit's grave has no reach";

  // An instant recycle frees the object before any update of it.
  Unit& other = trainWarrior(red());
  // The circles must exist before the kill, or their absence afterwards would prove nothing.
  step();
  ASSERT_NE(other.debug()->attackCircle(), nullptr);
  other.kill(true);
  // Checked with no step in between, so the removal has to happen inside kill(true) itself.
  EXPECT_EQ(other.debug()->attackCircle(), nullptr);
  EXPECT_EQ(other.debug()->visionCircle(), nullptr);
}

TEST_F(DebugSwitchesTest, APointedUnitGlowsAndAClickOnItLogsAndFellsTheEnemyCastle) {
  startQuiet<LevelDataMagnus>();
  Unit& foe = standingWarrior(red(), 440, 350);
  Unit& unit = standingWarrior(blue(), 400, 350);
  // Set by hand, so that the click has a target to log on its second line. Both units are disabled
  // and 40 apart, which keeps the logged coordinates at the values they were given.
  unit.target = &foe;
  const platform::Point centre = centreOf(unit);
  pointAt(centre.x, centre.y);
  step(2);
  EXPECT_TRUE(unit.sprite->glow().has_value());
  EXPECT_FALSE(foe.sprite->glow().has_value());
  // The pointer goes to a spot far from both units, and two steps let the hover state catch up.
  pointAt(700, 100);
  step(2);
  EXPECT_FALSE(unit.sprite->glow().has_value()) << "the glow goes with the pointer";

  // Makes sure that the castle was standing before the click, so its fall can be put down to the
  // click.
  ASSERT_GT(red().health(), 0);
  clickAt(centre.x, centre.y);
  EXPECT_TRUE(log.contains("UNIT side: 1 x: 400 y: 350 h: 150/150"));
  EXPECT_TRUE(log.contains("TARGET side: 2 x: 440 y: 350"));
  EXPECT_LE(red().health(), 0);
  // The health is gone as soon as the click returns, but the match may need some frames to declare
  // its winner, so the state is polled up to a limit.
  EXPECT_TRUE(runUntil([&] { return battle().state != MatchState::Running; }, 1));
  EXPECT_EQ(battle().state, MatchState::PlayerWon);
}

TEST_F(DebugSwitchesTest, HaxMakesEverySpellCheapAndQuickAndEveryHeroPlayable) {
  startQuiet<LevelDataAlexanderDevil>();
  // The casts give both pointers one type; a braced list of two different pointer types could not
  // be deduced for the loop.
  for (Castle* castle : {static_cast<Castle*>(&blue()), static_cast<Castle*>(&red())}) {
    for (Spell* spell : {castle->spell1.get(), castle->spell2.get()}) {
      EXPECT_EQ(spell->mana, 1) << spell->name;
      EXPECT_DOUBLE_EQ(spell->cooldown, 1) << spell->name;
    }
  }
  EXPECT_DOUBLE_EQ(blue().spell1Button->cooldownTick, 1);
  // With 2 mana and a price of 1, the cast must succeed and leave exactly 1.
  blue().mana = 2;
  EXPECT_TRUE(blue().spell1->cast());
  EXPECT_EQ(blue().mana, 1);

  // The progress is all eight levels won, and nothing is read or written.
  EXPECT_EQ(PersistentData::currentLevel, 8u);
  EXPECT_TRUE(PersistentData::tutorialFinished);
  // Saving reports success and yet leaves no record in the storage, so callers carry on as if it
  // had been written.
  EXPECT_TRUE(PersistentData::saveData());
  EXPECT_TRUE(storage.records.empty());

  // The map offers all nine heroes, the two hidden tiles included.
  MenuSelectStage& map = show<MenuSelectStage>();
  step();
  screenshot("debug-hax-hero-chooser");
  ASSERT_EQ(map.chooser->tiles.size(), 9u);
  for (const HeroChooser::Tile& tile : map.chooser->tiles) {
    EXPECT_TRUE(tile.live) << tile.hero;
    EXPECT_TRUE(tile.picture->visible()) << tile.hero;
  }
}

TEST_F(DebugSwitchesTest, TheComputerCastleShowsItsNumbersOnALine) {
  startQuiet<LevelDataMagnus>();
  const SpriteSheetText* line = red().debugLine();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->sprite->parent(), Defines::debugMC);
  EXPECT_DOUBLE_EQ(line->x(), 2);
  EXPECT_DOUBLE_EQ(line->y(), 120);
  // A chosen number that can be found again in the text: the castle's mana is printed after "e:".
  red().mana = 42;
  step();
  const std::string text = line->currentText.value_or("");
  // rfind with position 0 can match only at the very start, so this is a test of the prefix.
  EXPECT_EQ(text.rfind("p: ", 0), 0u) << text;
  EXPECT_NE(text.find(" e: 42 h: "), std::string::npos) << text;
}

TEST_F(DebugSwitchesTest, MarkersFollowTheAnchorCentreAndCornerOfASprite) {
  startQuiet<LevelDataMagnus>();
  Unit& unit = trainWarrior(blue());
  // The unit marches first, so markers that were placed once and never moved would be left behind
  // and fail the checks.
  blue().unitAttack(battle().layers->allies);
  run(0.5);
  // The index picks the point that is marked: 0 the anchor, 1 the centre, 2 the top left corner.
  for (int i = 0; i < 3; ++i) ASSERT_NE(unit.debugMarker(i), nullptr) << i;
  const platform::Point anchor{static_cast<float>(unit.x()), static_cast<float>(unit.y())};
  const platform::Point corner{static_cast<float>(unit.topLeftCornerX()), static_cast<float>(unit.topLeftCornerY())};
  EXPECT_AT(middleOf(*unit.debugMarker(0)), anchor, 1);
  EXPECT_AT(middleOf(*unit.debugMarker(1)), centreOf(unit), 1);
  EXPECT_AT(middleOf(*unit.debugMarker(2)), corner, 1);
  EXPECT_EQ(unit.debugMarker(0)->parent(), Defines::debugMC);
  unit.kill();
  // The markers outlive the kill as objects and are only hidden, unlike the circles of reach,
  // which are removed.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(unit.debugMarker(i)->visible()) << "a hidden sprite's markers hide too";
}

TEST_F(DebugSwitchesTest, TheLimitsAreLinedAndTheCastleClickAreaShows) {
  startQuiet<LevelDataMagnus>();
  const auto& lines = battle().hud->limitLines;
  ASSERT_EQ(lines.size(), 12u);
  for (const auto& line : lines) EXPECT_EQ(line->parent(), &battle().layers->backgroundMC);
  // The four across, then the eight from top to bottom.
  const unsigned across[] = {Defines::TOP_LIMIT, Defines::BOT_LIMIT, Defines::TOP_SPAWN_LIMIT,
                             Defines::BOT_SPAWN_LIMIT};
  // The array repeats the order in which the lines were made, so index i must be the same limit in
  // both. Each line crosses the full 800 of the screen.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(lines[i]->y(), static_cast<float>(across[i]));
    EXPECT_FLOAT_EQ(lines[i]->width(), 800);
  }
  // Indexes 4 to 11 are the upright lines; the first and the last of them are checked, which pins
  // both ends of their order.
  EXPECT_FLOAT_EQ(lines[4]->x(), static_cast<float>(Defines::LEFT_LIMIT_DEFENCE));
  EXPECT_FLOAT_EQ(lines[11]->x(), static_cast<float>(Defines::RIGHT_LIMIT_CASTLE));
  EXPECT_FLOAT_EQ(lines[11]->height(), 480);

  const platform::PixelBuffer& area = *blue().frameHolder->pixels();
  // Shifting by 24 leaves the alpha byte of the ARGB pixel: 0x66 is 102 of 255, or 40 per cent.
  EXPECT_EQ(area.pixel(area.width() / 2, area.height() / 2) >> 24, 0x66u) << "a faint white, not invisible";
}

TEST_F(DebugSwitchesTest, ABattleWithEverySwitchOnStillShowsTheGame) {
  startQuiet<LevelDataMagnus>();
  // Four rounds of a warrior and a villager give each side eight units, so many debug drawings are
  // on the layer at once.
  for (int i = 0; i < 4; ++i) {
    trainWarrior(blue());
    EXPECT_TRUE(blue().buildVillager(Castle::ALLY, true, true));
    trainWarrior(red());
    EXPECT_TRUE(red().buildVillager(Castle::ENEMY, true, true));
  }
  blue().unitAttack(battle().layers->allies);
  red().unitAttack(battle().layers->enemies);
  run(4);
  // Looked up after the fighting and not before, since a unit picked earlier could have died by
  // now.
  Unit* pointed = newest(battle().layers->allies);
  ASSERT_NE(pointed, nullptr);
  pointAt(pointed->centerSpriteX(), pointed->centerSpriteY());
  run(1.1);
  screenshot("debug-switches-battle");
  ASSERT_NE(newest(battle().layers->enemies), nullptr);
  // Everything on the debug layer lets the game show through it.
  ASSERT_GT(Defines::debugMC->numChildren(), 20);
  for (const platform::DisplayObject* drawing : Defines::debugMC->children()) EXPECT_LE(drawing->alpha(), 0.7f);
}

}  // namespace
