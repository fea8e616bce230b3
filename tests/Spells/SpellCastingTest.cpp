// The casting rule, the empty spell, the factory's fallback, spells made only
// to be read, and the hero's cut-in before a power spell.
#include <gtest/gtest.h>

#include "Engine/CustomMovieClip.h"
#include "Spells/MeteorStorm.h"
#include "Spells/SpellBattle.h"

namespace {

using Id = LevelIdentifiers;
constexpr unsigned ALLY = EntitySprite::ALLY;
constexpr unsigned ENEMY = EntitySprite::ENEMY;

class SpellCastingTest : public SpellBattle {};

TEST_F(SpellCastingTest, AFreeCastSkipsThePriceButNotARunningPass) {
  Spell& spell = give(ENEMY, Id::SPELL_NULL_MAGIC);
  red->mana = 0;
  EXPECT_FALSE(spell.canCast());
  EXPECT_FALSE(spell.cast());
  EXPECT_FALSE(spell.casting) << "a refused cast changes nothing";
  EXPECT_FALSE(spell.spellFirstTimeCasted);
  EXPECT_TRUE(spell.cast(true));
  EXPECT_DOUBLE_EQ(red->mana, 0);
  EXPECT_TRUE(spell.spellFirstTimeCasted);
  EXPECT_FALSE(spell.cast(true)) << "already casting";
  ASSERT_TRUE(runUntil([&] { return !spell.casting; }));
  EXPECT_TRUE(spell.spellFirstTimeCasted) << "never cleared";
  EXPECT_TRUE(spell.canCast(true));
}

TEST_F(SpellCastingTest, TheEmptySpellNeverCasts) {
  Spell& none = give(ENEMY, Id::SPELL_NONE, true, Id::CHARACTER_TUTORIAL);
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(none.description, "");
  EXPECT_EQ(none.mana, 99999);
  EXPECT_DOUBLE_EQ(none.cooldown, 9999999);
  EXPECT_EQ(none.iconMini, &ResourcePool::ImgSpellNone);
  red->mana = 1e9;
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
  Unit* fallen = unitAt(ALLY, Id::UNIT_WARRIOR, 300);
  fallen->kill();
  ASSERT_TRUE(give(ALLY, Id::SPELL_MYSTICAL_HEALING).cast(true));
  EXPECT_TRUE(runUntil([&] { return fallen->alive; }));
}

// What the campaign map makes to read a spell's texts: no layer to show on,
// so nothing is loaded, and it is destroyed at once (twice does no harm).
TEST_F(SpellCastingTest, ASpellMadeOnlyToBeReadLoadsNoClip) {
  struct Peek : MeteorStorm {
    using MeteorStorm::MeteorStorm;
    using TimelineSpell::shownClip;
  };
  Defines::spellsMC = nullptr;
  Peek read(nullptr, ALLY, Id::CHARACTER_LEX_PALADIN, false);
  EXPECT_EQ(read.shownClip(), nullptr);
  EXPECT_EQ(read.name, "METEOR STORM");
  read.destroy();
  read.destroy();
  Defines::spellsMC = &spellsMC;
  Peek shown(nullptr, ALLY, Id::CHARACTER_LEX_PALADIN, false);
  EXPECT_NE(shown.shownClip(), nullptr);
  EXPECT_EQ(spellsMC.numChildren(), 1);
  shown.destroy();
  for (unsigned id = Id::SPELL_HERMES_SPEED; id <= Id::SPELL_NONE; ++id) {
    Defines::spellsMC = nullptr;
    createSpell(nullptr, static_cast<Id::SpellId>(id), ALLY, Id::CHARACTER_LEX_PALADIN, true)->destroy();
  }
  EXPECT_TRUE(Defines::bitmapCache.empty()) << "not even the cut-in's portrait";
}

// The cut-in: band, portrait and name are the first three things a power
// spell puts on the layer, its effect clip the fourth.
class PowerIntroTest : public SpellCastingTest {
 protected:
  void SetUp() override {
    SpellCastingTest::SetUp();
    recordShakes = false;  // the slides run on the tween clock
  }
  platform::DisplayObject& band() { return *spellsMC.childAt(0); }
  platform::DisplayObject& portrait() { return *spellsMC.childAt(1); }
  platform::DisplayObject& title() { return *spellsMC.childAt(2); }
  platform::DisplayObject& effect() { return *spellsMC.childAt(3); }
  int portraitFrame() {
    auto* picture = dynamic_cast<platform::Image*>(portrait().asContainer()->childAt(0));
    return picture ? picture->sourceRect().x / ResourcePool::ImgCharacterPortraits.frameWidth : -1;
  }
};

TEST_F(PowerIntroTest, ThePlayersHeroSweepsInFromTheLeftBeforeTheEffect) {
  Spell& spell = give(ALLY, Id::SPELL_METEOR_STORM, true, Id::CHARACTER_MAGNUS_STEELBLADE);
  ASSERT_TRUE(spell.cast(true));
  frame();
  EXPECT_TRUE(band().visible());
  EXPECT_TRUE(portrait().visible());
  EXPECT_TRUE(title().visible());
  EXPECT_FALSE(effect().visible());
  EXPECT_FLOAT_EQ(portrait().x(), 10 - 274);
  EXPECT_FLOAT_EQ(title().x(), 870);
  EXPECT_GT(portrait().scaleX(), 0);
  EXPECT_EQ(portraitFrame(), 1);

  double portraitX = 0, titleX = 0;
  ASSERT_TRUE(runUntil([&] {
    if (portrait().visible()) portraitX = portrait().x(), titleX = title().x();
    return effect().visible();
  }));
  EXPECT_FALSE(band().visible()) << "the band closes in the frame the effect shows";
  EXPECT_NEAR(portraitX, 0, 0.5) << "where the portrait held";
  EXPECT_NEAR(titleX, 70, 0.5);
  EXPECT_GT(now(), 1.9);
  EXPECT_LT(now(), 2.3);
  EXPECT_TRUE(played(ResourcePool::SndSpellCharging));
  EXPECT_TRUE(played(ResourcePool::SndSpellMeteorStorm));
}

TEST_F(PowerIntroTest, TheComputersHeroComesFromTheRightTurnedRound) {
  Spell& spell = give(ENEMY, Id::SPELL_METEOR_STORM, true, Id::CHARACTER_ALEXANDER_RED_DEVIL);
  ASSERT_TRUE(spell.cast(true));
  frame();
  EXPECT_FLOAT_EQ(portrait().x(), 1600);
  EXPECT_FLOAT_EQ(title().x(), -790);
  EXPECT_LT(portrait().scaleX(), 0);
  EXPECT_EQ(portraitFrame(), 8);
  double portraitX = 0, titleX = 0;
  ASSERT_TRUE(runUntil([&] {
    if (portrait().visible()) portraitX = portrait().x(), titleX = title().x();
    return effect().visible();
  }));
  EXPECT_NEAR(portraitX, 800, 0.5);
  EXPECT_NEAR(titleX, 10, 0.5);
}

}  // namespace
