// Each hero spell cast in a real battle, for the player and for the computer,
// looked at on the beats its clip names for artists: at each one the game has
// reached it, and the clip draws on the stage. With VORNHOLM_SCREENSHOTS set,
// each beat is also kept as the whole stage shows it, HUD and all.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Engine/ClipAssets.h"
#include "Platform/ClipData.h"
#include "Spells/SpellBattle.h"

namespace {

using Id = LevelIdentifiers;
constexpr unsigned ALLY = EntitySprite::ALLY;
constexpr unsigned ENEMY = EntitySprite::ENEMY;

struct Cast {
  Id::SpellId id;
  const char* name;
  const ClipAsset& clip;
};

const std::vector<Cast>& casts() {
  using R = ResourcePool;
  static const std::vector<Cast> table{
      {Id::SPELL_HERMES_SPEED, "HermesSpeed", R::SpellHermesSpeed},
      {Id::SPELL_IRON_SKIN, "IronSkin", R::SpellIronSkin},
      {Id::SPELL_BARBARIALAND, "Barbarialand", R::SpellBarbarialand},
      {Id::SPELL_METEOR_STORM, "MeteorStorm", R::SpellMeteorStorm},
      {Id::SPELL_ARMAGEDON, "Armageddon", R::SpellArmageddon},
      {Id::SPELL_GAIA_FURY, "GaiaFury", R::SpellGaiaFury},
      {Id::SPELL_ZOMBIELAND, "Zombieland", R::SpellZombieland},
      {Id::SPELL_VAMPIRISM, "Vampirism", R::SpellVampirism},
      {Id::SPELL_STUN_CONTROL, "Freeze", R::SpellFreeze},
      {Id::SPELL_CALL_OF_DUTY, "CallOfDuty", R::SpellCallOfDuty},
      {Id::SPELL_BIG_FOOT, "BigFoot", R::SpellBigFoot},
      {Id::SPELL_NULL_MAGIC, "NullMagic", R::SpellNullMagic},
      {Id::SPELL_TITANIC_GROWTH, "TitanicGrowth", R::SpellTitanicGrowth},
      {Id::SPELL_SWORD_PUNISHMENT, "SwordPunishment", R::SpellSwordPunishment},
      {Id::SPELL_TIDAL_WAVE, "TidalWave", R::SpellTidalWave},
      {Id::SPELL_JACK_IN_THE_BOX, "JackInTheBox", R::SpellJackInTheBox},
      {Id::SPELL_COUNTDOWN_OF_DOOM, "CountdownOfDoom", R::SpellCountdownOfDoom},
      {Id::SPELL_BLACK_HOLE, "BlackHole", R::SpellBlackHole},
  };
  return table;
}

// Pictures of the tree that are shown, not see-through, and meet the stage.
int drawnOnStage(const platform::DisplayObject& object) {
  if (!object.visible() || object.alpha() <= 0) return 0;
  if (const auto* image = dynamic_cast<const platform::Image*>(&object)) {
    const platform::Rect r = image->globalTransform().mapRect(image->contentBounds());
    const bool meets =
        r.x < platform::Stage::kWidth && r.x + r.w > 0 && r.y < platform::Stage::kHeight && r.y + r.h > 0;
    return meets ? 1 : 0;
  }
  int drawn = 0;
  if (const platform::Container* container = object.asContainer()) {
    for (const platform::DisplayObject* child : container->children()) drawn += drawnOnStage(*child);
  }
  return drawn;
}

class SpellsOnScreen : public SpellBattle, public ::testing::WithParamInterface<std::tuple<std::size_t, unsigned>> {};

TEST_P(SpellsOnScreen, EveryBeatOfTheClipIsPlayedAndDrawn) {
  const Cast& cast = casts()[std::get<0>(GetParam())];
  const unsigned caster = std::get<1>(GetParam());
  Spell& spell = battleWith(caster, cast.id);
  // Someone of each side on the field, for the spells that act on units.
  unitAt(caster, Id::UNIT_WARRIOR, caster == ALLY ? 200 : 600);
  unitAt(otherSide(caster), Id::UNIT_WARRIOR, 400);
  recordShakes = false;  // the world shakes as a player sees it
  castleOf(caster).mana = spell.mana + 1;
  draws.queued = {0.35};  // Jack in the Box draws Hermes Speed
  ASSERT_TRUE(spell.cast());

  const std::vector<int>& beats = assets::clip(cast.clip)->filmstrip;
  ASSERT_FALSE(beats.empty()) << cast.clip.name << " names no beats";
  const std::string side = caster == ALLY ? "player" : "computer";
  // A beat is met when the clip moves on to it or past it. The game may pass
  // over a frame where one of the spell's animations hands over to the next,
  // and the clip first shows for a frame where it last rested.
  constexpr int kMostPassedOver = 1;
  std::size_t next = 0;
  int last = 0;
  while (next < beats.size() && spell.casting && now() < 30) {
    frame();
    const auto shown = shownClips();
    // Jack in the Box shows the drawn spell's clip after its own.
    const auto* clip = shown.empty() ? nullptr : dynamic_cast<const platform::Clip*>(shown.front());
    if (!clip || clip->totalFrames() != cast.clip.frames) continue;
    const int at = clip->currentFrame(), before = last == 0 ? at : last;
    last = at;
    if (at <= before || at < beats[next]) continue;
    EXPECT_LE(at - beats[next], kMostPassedOver) << "the game passes over beat " << beats[next];
    EXPECT_GT(drawnOnStage(*clip), 0) << "nothing on the stage at frame " << at;
    char frameNumber[16];  // room for any int, so the compiler sees nothing cut
    std::snprintf(frameNumber, sizeof frameNumber, "%03d", at);
    screenshot("spell-" + std::string(cast.name) + "-" + side + "-" + frameNumber);
    while (next < beats.size() && beats[next] <= at) ++next;
  }
  EXPECT_EQ(next, beats.size()) << "the spell ended before beat " << (next < beats.size() ? beats[next] : 0);
}

// Code starts the figure on its own timeline, and the frame loop moves it on.
TEST_F(SpellBattle, IronSkinsFigurePlaysOnItsOwnTimeline) {
  Spell& spell = battleWith(ALLY, Id::SPELL_IRON_SKIN);
  blue().mana = spell.mana + 1;
  ASSERT_TRUE(spell.cast());
  platform::Clip* clip = nullptr;
  ASSERT_TRUE(runUntil([&] {
    const auto shown = shownClips();
    clip = shown.empty() ? nullptr : dynamic_cast<platform::Clip*>(shown.front());
    return clip && clip->currentFrame() == 30;
  }));
  platform::Clip* figure = clip->childClip("brusken");
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->playing());
  EXPECT_GE(figure->currentFrame(), 27) << "it started on frame 2 of the clip and plays a frame per frame";
  EXPECT_GT(drawnOnStage(*figure), 0);
}

std::string castName(const ::testing::TestParamInfo<SpellsOnScreen::ParamType>& info) {
  return std::string(casts()[std::get<0>(info.param)].name) +
         (std::get<1>(info.param) == ALLY ? "ByPlayer" : "ByComputer");
}

INSTANTIATE_TEST_SUITE_P(AllSpells, SpellsOnScreen,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 18), ::testing::Values(ALLY, ENEMY)),
                         castName);

}  // namespace
