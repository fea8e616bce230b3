// Effects whose details the table does not reach: the drain of a castle that
// has fallen, Iron Skin under the drain, the order of the stomps, and the box
// of Jack in the Box.
#include <gtest/gtest.h>

#include "Spells/JackInTheBox.h"
#include "Spells/SpellBattle.h"

namespace {

using Id = LevelIdentifiers;
constexpr unsigned ALLY = EntitySprite::ALLY;
constexpr unsigned ENEMY = EntitySprite::ENEMY;

class SpellEffectsTest : public SpellBattle {};

// A fallen castle stays fallen: the drain still bites every unit, but gives
// nothing back to a castle at 0 health.
TEST_F(SpellEffectsTest, VampirismDoesNotHealAFallenCastle) {
  for (const unsigned side : {ALLY, ENEMY}) {
    SpellCastle& castle = castleOf(side);
    castle.init();
    castle.setMaxHealth(1000);
    castle.setHealth(1000);
    Unit* foe = unitAt(otherSide(side), Id::UNIT_WARRIOR, 400);
    Spell& spell = give(side, Id::SPELL_VAMPIRISM);
    ASSERT_TRUE(spell.cast(true));
    run(1.5);  // the drain lands at about 1.8 s
    castle.hurt(castle.health(), nullptr, false);
    ASSERT_LE(castle.health(), 0);
    ASSERT_TRUE(runUntil([&] { return foe->health() < 150; }));
    EXPECT_LE(castle.health(), 0) << "side " << side;
    EXPECT_EQ(castle.fires, 0);
    EXPECT_DOUBLE_EQ(foe->health(), 135);
  }
}

// The castle gains what the unit had before the bite; Iron Skin only softens
// the bite.
TEST_F(SpellEffectsTest, VampirismUnderIronSkinGivesFullAndTakesAQuarter) {
  blue->setHealth(500);
  Unit* own = unitAt(ALLY, Id::UNIT_WARRIOR, 200);
  own->ironSkin(true);
  ASSERT_TRUE(give(ALLY, Id::SPELL_VAMPIRISM).cast(true));
  ASSERT_TRUE(runUntil([&] { return own->health() < 150; }));
  EXPECT_DOUBLE_EQ(own->health(), 150 - 15 * 0.25);
  EXPECT_DOUBLE_EQ(blue->health(), 515);
}

// The second stomp falls nearer the caster's castle, the third nearer the
// opponent's; the bands themselves do not turn.
TEST_F(SpellEffectsTest, BigFootStompsTheCastersSideSecond) {
  for (const unsigned side : {ALLY, ENEMY}) {
    Unit* left = unitAt(otherSide(side), Id::UNIT_WARRIOR, 200);
    Unit* right = unitAt(otherSide(side), Id::UNIT_WARRIOR, 600);
    ASSERT_TRUE(give(side, Id::SPELL_BIG_FOOT).cast(true));
    Unit* nearer = side == ALLY ? left : right;
    Unit* farther = side == ALLY ? right : left;
    ASSERT_TRUE(runUntil([&] { return nearer->health() < 150; }));
    EXPECT_DOUBLE_EQ(farther->health(), 150) << "side " << side;
    ASSERT_TRUE(runUntil([&] { return farther->health() < 150; }));
    EXPECT_DOUBLE_EQ(nearer->health(), 55);
  }
}

class JackInTheBoxTest : public SpellBattle {
 protected:
  JackInTheBox& box(unsigned side) { return dynamic_cast<JackInTheBox&>(give(side, Id::SPELL_JACK_IN_THE_BOX)); }
};

// Six times a uniform number, rounded half up: the two end spells have half
// a band each.
TEST_F(JackInTheBoxTest, DrawsAmongItsSevenSpellsWithHalfBandsAtTheEnds) {
  const struct {
    double random;
    const char* drawn;
  } draws[] = {{0.0, "CALL OF DUTY"}, {0.08, "CALL OF DUTY"}, {0.09, "IRON SKIN"},
               {0.3, "HERMES SPEED"}, {0.5, "VAMPIRISM"},     {0.65, "BARBARIALAND"},
               {0.91, "NULL MAGIC"},  {0.92, "FREEZE"},       {0.9999, "FREEZE"}};
  JackInTheBox& jack = box(ALLY);
  blue->mana = 1000;
  for (const auto& draw : draws) {
    queued.queued = {draw.random};
    ASSERT_TRUE(jack.cast(true));
    ASSERT_TRUE(runUntil([&] { return !jack.casting; }));
    ASSERT_NE(jack.currentSpell(), nullptr);
    EXPECT_EQ(jack.currentSpell()->name, draw.drawn) << "random " << draw.random;
  }
}

// The drawn spell runs as its own, free and mirrored for the computer, while
// the box (never mirrored) stays busy until that spell has played out.
TEST_F(JackInTheBoxTest, StaysBusyUntilTheDrawnSpellHasPlayedOut) {
  JackInTheBox& jack = box(ENEMY);
  Unit* own = unitAt(ENEMY, Id::UNIT_WARRIOR, 600);
  red->mana = 101;
  queued.queued = {0.5};  // Vampirism
  ASSERT_TRUE(jack.cast());
  frame();
  ASSERT_EQ(shownClips().size(), 1u);
  EXPECT_EQ(shownClips()[0]->x(), 0) << "the box stands unturned";
  ASSERT_TRUE(runUntil([&] { return jack.currentSpell() != nullptr; }));
  const Spell& drawn = *jack.currentSpell();
  EXPECT_TRUE(drawn.casting);
  EXPECT_DOUBLE_EQ(red->mana, 1) << "the drawn spell is free";
  frame();
  ASSERT_EQ(shownClips().size(), 1u);
  EXPECT_EQ(shownClips()[0]->x(), 800) << "the drawn spell's clip is the computer's";
  EXPECT_LT(shownClips()[0]->scaleX(), 0);
  ASSERT_TRUE(runUntil([&] { return own->health() < 150; }));
  while (drawn.casting) {
    EXPECT_TRUE(jack.casting);
    frame();
  }
  EXPECT_FALSE(jack.casting) << "free in the frame its spell is";
}

// A free cast by a castle without mana opens the box on nothing: the drawn
// spell is refused, and the box is free again a frame later.
TEST_F(JackInTheBoxTest, AFreeCastWithoutManaEndsOnAnEmptyBox) {
  JackInTheBox& jack = box(ENEMY);
  Unit* own = unitAt(ENEMY, Id::UNIT_WARRIOR, 600);
  red->mana = 0;
  queued.queued = {0.3};  // Hermes Speed
  ASSERT_TRUE(jack.cast(true));
  ASSERT_TRUE(runUntil([&] { return jack.currentSpell() != nullptr; }));
  EXPECT_FALSE(jack.currentSpell()->casting);
  EXPECT_TRUE(jack.casting);
  frame();
  EXPECT_FALSE(jack.casting);
  EXPECT_TRUE(shownClips().empty());
  EXPECT_FALSE(own->hermesSpeedEffect);
}

}  // namespace
