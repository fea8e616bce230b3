// The casting rule, the empty spell, the factory's fallback, spells made only
// to be read, and the hero's cut-in before a power spell.
#include <gtest/gtest.h>

#include <algorithm>

#include "Spells/MeteorStorm.h"
#include "Spells/SpellBattle.h"
#include "Spells/SpellFactory.h"

namespace {

class SpellCastingTest : public SpellBattle {};

TEST_F(SpellCastingTest, AFreeCastSkipsThePriceButNotARunningPass) {
  Spell& spell = battleWith(ENEMY, Id::SPELL_NULL_MAGIC);
  EXPECT_FALSE(spell.canCast());
  EXPECT_FALSE(spell.cast());
  EXPECT_FALSE(spell.casting) << "a refused cast changes nothing";
  EXPECT_FALSE(spell.spellFirstTimeCasted);
  EXPECT_TRUE(spell.cast(true));
  EXPECT_DOUBLE_EQ(red().mana, 0);
  EXPECT_TRUE(spell.spellFirstTimeCasted);
  EXPECT_FALSE(spell.cast(true)) << "already casting";
  ASSERT_TRUE(runUntil([&] { return !spell.casting; }));
  EXPECT_TRUE(spell.spellFirstTimeCasted) << "never cleared";
  EXPECT_TRUE(spell.canCast(true));
}

TEST_F(SpellCastingTest, TheEmptySpellNeverCasts) {
  Spell& none = battleWith(ENEMY, Id::SPELL_NONE, true, Id::CHARACTER_TUTORIAL);
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(none.description, "");
  EXPECT_EQ(none.mana, 99999);
  EXPECT_DOUBLE_EQ(none.cooldown, 9999999);
  EXPECT_EQ(none.iconMini, &ResourcePool::ImgSpellNone);
  red().mana = 1e9;
  EXPECT_TRUE(none.canCast(true));
  EXPECT_FALSE(none.cast());
  EXPECT_FALSE(none.cast(true));
  run(3);
  EXPECT_TRUE(shownClips().empty());
}

TEST_F(SpellCastingTest, AnIdWithoutASpellIsLoggedAndGivesZombieland) {
  for (const unsigned id : {203u, 205u, 214u, 215u, 219u, 221u, 222u, 500u}) {
    auto spell = createSpell(nullptr, static_cast<Id::SpellId>(id), ALLY, Id::CHARACTER_LEX_PALADIN, false);
    EXPECT_EQ(spell->name, "ZOMBIELAND");
    EXPECT_TRUE(log.contains("INVALID SPELL: " + std::to_string(id)));
    spell->destroy();
  }
  // It works as the real one does.
  Spell& stand_in = battleWith(ALLY, Id::SPELL_MYSTICAL_HEALING);
  Unit* fallen = unitAt(ALLY, Id::UNIT_WARRIOR, 300);
  fallen->kill();
  ASSERT_TRUE(stand_in.cast(true));
  EXPECT_TRUE(runUntil([&] { return fallen->alive; }));
}

// What the campaign map makes to read a spell's texts: no layer to show on,
// so nothing is loaded, and it is destroyed at once (twice does no harm).
TEST_F(SpellCastingTest, ASpellMadeOnlyToBeReadLoadsNoClip) {
  struct Peek : MeteorStorm {
    using MeteorStorm::MeteorStorm;
    using TimelineSpell::shownClip;
  };
  ASSERT_EQ(Defines::spellsMC, nullptr);
  Peek read(nullptr, ALLY, Id::CHARACTER_LEX_PALADIN, false);
  EXPECT_EQ(read.shownClip(), nullptr);
  EXPECT_EQ(read.name, "METEOR STORM");
  read.destroy();
  read.destroy();
  for (unsigned id = Id::SPELL_HERMES_SPEED; id <= Id::SPELL_NONE; ++id) {
    createSpell(nullptr, static_cast<Id::SpellId>(id), ALLY, Id::CHARACTER_LEX_PALADIN, true)->destroy();
  }
  EXPECT_TRUE(Defines::bitmapCache.empty()) << "not even the cut-in's portrait";

  platform::Container layer;
  Defines::spellsMC = &layer;
  Peek shown(nullptr, ALLY, Id::CHARACTER_LEX_PALADIN, false);
  EXPECT_NE(shown.shownClip(), nullptr);
  EXPECT_EQ(layer.numChildren(), 1);
  shown.destroy();
  EXPECT_EQ(layer.numChildren(), 0);
  Defines::spellsMC = nullptr;
}

// The cut-in puts the band, the portrait and the name on the spells layer,
// in that order, under the power spell's own clip.
class PowerIntroTest : public SpellCastingTest {
 protected:
  void SetUp() override {
    SpellCastingTest::SetUp();
    recordShakes = false;  // the slides run on the tween clock
  }
  // Casts, and gives what the first frame shows: band, portrait, name.
  std::vector<platform::DisplayObject*> castAndOpen(Spell& spell) {
    EXPECT_TRUE(spell.cast(true));
    frame();
    auto shown = shownClips();
    EXPECT_EQ(shown.size(), 3u);
    return shown;
  }
  static int portraitFrame(platform::DisplayObject& portrait) {
    auto* picture = dynamic_cast<platform::Image*>(portrait.asContainer()->childAt(0));
    return picture ? picture->sourceRect().x / ResourcePool::ImgCharacterPortraits.frameWidth : -1;
  }
  // Runs until the effect's clip shows; gives where portrait and name held
  // last.
  std::pair<double, double> runToTheEffect(const std::vector<platform::DisplayObject*>& intro) {
    double portraitX = 0, titleX = 0;
    const bool shown = runUntil([&] {
      if (intro[1]->visible()) portraitX = intro[1]->x(), titleX = intro[2]->x();
      const auto now = shownClips();
      return std::any_of(now.begin(), now.end(),
                         [&](auto* o) { return o != intro[0] && o != intro[1] && o != intro[2]; });
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(intro[0]->visible()) << "the band closes in the frame the effect shows";
    return {portraitX, titleX};
  }
};

TEST_F(PowerIntroTest, ThePlayersHeroSweepsInFromTheLeftBeforeTheEffect) {
  const auto intro = castAndOpen(battleWith(ALLY, Id::SPELL_METEOR_STORM, true, Id::CHARACTER_MAGNUS_STEELBLADE));
  ASSERT_EQ(intro.size(), 3u);
  EXPECT_FLOAT_EQ(intro[1]->x(), 10 - 274);
  EXPECT_FLOAT_EQ(intro[2]->x(), 870);
  EXPECT_GT(intro[1]->scaleX(), 0);
  EXPECT_EQ(portraitFrame(*intro[1]), 1);
  const auto [portraitX, titleX] = runToTheEffect(intro);
  EXPECT_NEAR(portraitX, 0, 0.5) << "where the portrait held";
  EXPECT_NEAR(titleX, 70, 0.5);
  EXPECT_GT(now(), 1.9);
  EXPECT_LT(now(), 2.3);
  EXPECT_TRUE(played(ResourcePool::SndSpellCharging));
  EXPECT_TRUE(played(ResourcePool::SndSpellMeteorStorm));
}

TEST_F(PowerIntroTest, TheComputersHeroComesFromTheRightTurnedRound) {
  const auto intro = castAndOpen(battleWith(ENEMY, Id::SPELL_METEOR_STORM, true, Id::CHARACTER_ALEXANDER_RED_DEVIL));
  ASSERT_EQ(intro.size(), 3u);
  EXPECT_FLOAT_EQ(intro[1]->x(), 1600);
  EXPECT_FLOAT_EQ(intro[2]->x(), -790);
  EXPECT_LT(intro[1]->scaleX(), 0);
  EXPECT_EQ(portraitFrame(*intro[1]), 8);
  const auto [portraitX, titleX] = runToTheEffect(intro);
  EXPECT_NEAR(portraitX, 800, 0.5);
  EXPECT_NEAR(titleX, 10, 0.5);
}

}  // namespace
