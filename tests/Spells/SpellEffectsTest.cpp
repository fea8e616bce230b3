// Effects whose details the table does not reach: the drain of a castle that
// has fallen, Iron Skin under the drain, the order of the stomps, and the box
// of Jack in the Box.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Clip.h"
#include "Platform/ClipCheck.h"
#include "Spells/JackInTheBox.h"
#include "Spells/SpellBattle.h"

namespace {

class SpellEffectsTest : public SpellBattle {};
class SpellEffectsBySide : public SpellBattle, public ::testing::WithParamInterface<unsigned> {};

std::string sideName(const ::testing::TestParamInfo<unsigned>& side) {
  return side.param == EntitySprite::ALLY ? "Player" : "Computer";
}

// The battle notices a fall at the end of its frame and stops the castles a
// frame later; a drain landing in between gives nothing to the fallen castle.
TEST_P(SpellEffectsBySide, VampirismDoesNotHealAFallenCastle) {
  const unsigned side = GetParam();
  Spell& spell = battleWith(side, Id::SPELL_VAMPIRISM);
  Castle& castle = castleOf(side);
  Unit* foe = unitAt(otherSide(side), Id::UNIT_WARRIOR, 400);
  ASSERT_TRUE(spell.cast(true));
  ASSERT_TRUE(runUntil([&] { return foe->health() < 150; }));
  const int landing = frames;
  ASSERT_TRUE(runUntil([&] { return !spell.casting; }));

  ASSERT_TRUE(spell.cast(true));
  frames = 0;
  run((landing - 2) / 60.0);
  castle.hurt(castle.health() + 1);
  frame();  // the fall is seen
  ASSERT_NE(battle().state, MatchState::Running);
  ASSERT_DOUBLE_EQ(foe->health(), 135);
  frame();  // the drain lands
  EXPECT_DOUBLE_EQ(foe->health(), 120);
  EXPECT_LE(castle.health(), 0);
}

// The castle gains what the unit had before the bite; Iron Skin only softens
// the bite. The second stomp falls nearer the caster's castle, the third
// nearer the opponent's; the bands themselves do not turn.
TEST_P(SpellEffectsBySide, BigFootStompsTheCastersSideSecond) {
  const unsigned side = GetParam();
  Spell& spell = battleWith(side, Id::SPELL_BIG_FOOT);
  Unit* left = unitAt(otherSide(side), Id::UNIT_WARRIOR, 230);
  Unit* right = unitAt(otherSide(side), Id::UNIT_WARRIOR, 570);
  ASSERT_TRUE(spell.cast(true));
  Unit* nearer = side == ALLY ? left : right;
  Unit* farther = side == ALLY ? right : left;
  ASSERT_TRUE(runUntil([&] { return nearer->health() < 150; }));
  EXPECT_DOUBLE_EQ(farther->health(), 150);
  ASSERT_TRUE(runUntil([&] { return farther->health() < 150; }));
  EXPECT_DOUBLE_EQ(nearer->health(), 55);
}

INSTANTIATE_TEST_SUITE_P(BothCasters, SpellEffectsBySide, ::testing::Values(EntitySprite::ALLY, EntitySprite::ENEMY),
                         sideName);

TEST_F(SpellEffectsTest, VampirismUnderIronSkinGivesFullAndTakesAQuarter) {
  Spell& spell = battleWith(ALLY, Id::SPELL_VAMPIRISM);
  const double start = blue().maxHealth() - 100;
  blue().setHealth(start);
  Unit* own = unitAt(ALLY, Id::UNIT_WARRIOR, 200);
  own->ironSkin(true);
  ASSERT_TRUE(spell.cast(true));
  ASSERT_TRUE(runUntil([&] { return own->health() < 150; }));
  EXPECT_DOUBLE_EQ(own->health(), 150 - 15 * 0.25);
  EXPECT_DOUBLE_EQ(blue().health(), start + 15);
}

class JackInTheBoxTest : public SpellBattle {
 protected:
  JackInTheBox& box(unsigned side) { return dynamic_cast<JackInTheBox&>(battleWith(side, Id::SPELL_JACK_IN_THE_BOX)); }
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
  blue().mana = 1;
  for (const auto& draw : draws) {
    this->draws.queued = {draw.random};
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
  red().mana = 101;
  draws.queued = {0.5};  // Vampirism
  ASSERT_TRUE(jack.cast());
  frame();
  ASSERT_EQ(shownClips().size(), 1u);
  EXPECT_EQ(shownClips()[0]->x(), 0) << "the box stands unturned";
  ASSERT_TRUE(runUntil([&] { return jack.currentSpell() != nullptr; }));
  const Spell& drawn = *jack.currentSpell();
  EXPECT_TRUE(drawn.casting);
  EXPECT_DOUBLE_EQ(red().mana, 1) << "the drawn spell is free";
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

// In the running box the card is hidden while it winds up, then holds the
// drawn spell's card (1 + its index) until the box has gone.
TEST_F(JackInTheBoxTest, TheOpenBoxHoldsUpTheDrawnSpellsCard) {
  JackInTheBox& jack = box(ALLY);
  blue().mana = 1;
  draws.queued = {0.5};  // Vampirism, index 3
  ASSERT_TRUE(jack.cast(true));
  frame();
  ASSERT_EQ(shownClips().size(), 1u);
  auto* clip = dynamic_cast<platform::Clip*>(shownClips()[0]);
  ASSERT_NE(clip, nullptr);
  platform::Clip* card = clip->childClip("jitbspell");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(runUntil([&] { return clip->currentFrame() >= 30; }));
  EXPECT_EQ(platform::countDraws(*card), 0) << "no card while the box winds up";
  for (const int shown : {70, 175}) {
    ASSERT_TRUE(runUntil([&] { return clip->currentFrame() >= shown; }));
    EXPECT_EQ(card->currentFrame(), 4) << "frame " << clip->currentFrame();
    EXPECT_GT(platform::countDraws(*card), 0);
  }
}

// A free cast by a castle without mana opens the box on nothing: the drawn
// spell is refused, and the box is free again a frame later.
TEST_F(JackInTheBoxTest, AFreeCastWithoutManaEndsOnAnEmptyBox) {
  JackInTheBox& jack = box(ENEMY);
  Unit* own = unitAt(ENEMY, Id::UNIT_WARRIOR, 600);
  draws.queued = {0.3};  // Hermes Speed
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
