// Every screen and overlay outside the battle, in each build, with the longest
// texts staged: the longest hero and spell names, every spell's card and a
// ten-character score. Each text fits its box and stays on its panel; with
// VORNHOLM_SCREENSHOTS naming a folder, a picture of each step is kept there.
#include <algorithm>
#include <string>

#include "GameStates/CreditsState.h"
#include "GameStates/EndState.h"
#include "GameStates/IntroState.h"
#include "GameStates/LossPopup.h"
#include "GameStates/MenuPlayState.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "GameStates/WinPopup.h"
#include "LevelDatas/Levels.h"
#include "ScreenFixture.h"

namespace {

using L = LevelIdentifiers;

// The rows a text takes in its box, wrapping by cell count and at line feeds.
int rowsOf(const SpriteSheetText& box) {
  // An empty text still counts as one row.
  int rows = 1, column = 0;
  for (const char c : box.currentText.value_or("")) {
    if (c == '\n') {
      ++rows, column = 0;
      continue;
    }
    // A row wraps only when a further character comes. With 5 cells, "abcde" is one row and
    // "abcdefg" two, and a line feed right after a full row adds one row, not two.
    if (column == box.cellNumber) ++rows, column = 0;
    ++column;
  }
  return rows;
}

// Where the text's longest row ends on the stage.
double textRight(const SpriteSheetText& box) {
  int longest = 0, row = 0;
  // The added line feed closes the last row, whose length would otherwise never be compared.
  for (const char c : box.currentText.value_or("") + "\n") {
    if (c == '\n' || row == box.cellNumber) longest = std::max(longest, row), row = 0;
    if (c != '\n') ++row;
  }
  const double glyph = box.frameWidth() * box.scaleX();
  // A text that is not aligned left may reach the far side of its box, so the whole box counts.
  // Seven glyphs in 20 cells end at 7 when aligned left, and at 20 otherwise.
  const double end = box.align == SpriteSheetText::ALIGN_LEFT ? static_cast<double>(longest) : box.cellNumber;
  return box.x() + glyph * end;
}

// Walks one build through its screens in a fixed order. map() stages a progress, expectFits()
// measures a text against its box and a right edge, and shoot() keeps the picture.
class ScreenshotTourTest : public ScreenFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The build's name goes in front, so that the three runs do not overwrite each other's pictures.
  void shoot(const std::string& name) { shot(modeName(GetParam()) + "-" + name); }
  // The text shows whole and ends left of `right`.
  void expectFits(const SpriteSheetText& box, double right, const std::string& what) {
    EXPECT_LE(rowsOf(box), box.rowNumber) << what << ": " << box.currentText.value_or("");
    EXPECT_LE(textRight(box), right) << what << ": " << box.currentText.value_or("");
  }
  MenuSelectStage& map(unsigned level, unsigned hero, const std::function<void()>& bests = {}) {
    PersistentData::resetData();
    PersistentData::tutorialFinished = level > 0;
    PersistentData::currentLevel = level;
    PersistentData::currentCharacter = hero;
    // The best scores go in after the reset, which would wipe them, and before the map is made, so
    // that it can show them.
    if (bests) bests();
    auto& m = show<MenuSelectStage>();
    run(0.1);
    return m;
  }
  template <class Popup>
  void runPopup(Popup& popup, double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      step();
      popup.update();
    }
  }
};

TEST_P(ScreenshotTourTest, EveryScreenAndOverlayShowsItsTextsWhole) {
  start(GetParam());
  // The portal build opens with a splash of its own. These five seconds pass it, so that the
  // timings below fit every build.
  if (GetParam() == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    run(2);
    shoot("splash");
    run(3);
  }
  // The times add up: the pictures are taken 2, 8 and 13 seconds into the logo.
  for (const auto& [seconds, name] : {std::pair{2.0, "logo-maker"}, {6.0, "logo-pan"}, {5.0, "logo-title"}}) {
    run(seconds);
    shoot(name);
  }

  show<MenuState>(MenuState::TYPE_BACK);
  run(0.5);
  shoot("menu-main");
  show<MenuPlayState>(MenuPlayState::TYPE_NEXT);
  run(0.5);
  shoot("menu-play-first-start");
  PersistentData::tutorialFinished = true;
  show<MenuPlayState>(MenuPlayState::TYPE_NEXT);
  run(0.5);
  shoot("menu-play-tutorial-won");
  show<CreditsState>();
  run(0.5);
  shoot("menu-credits");

  map(0, PersistentData::NO_CHARACTER);
  shoot("map-first-visit");
  // A first visit leaves the chooser closed, so the handler is called to open it.
  map(0, PersistentData::NO_CHARACTER).chooseButtonHandler();
  step();
  shoot("map-first-visit-chooser");
  map(3, L::CHARACTER_DARK_BLOOD_III,
      [] { PersistentData::setBest(L::CHARACTER_MAGNUS_STEELBLADE, L::CHARACTER_PETER_ELF_GREEN, 1'234'567); });
  shoot("map-level-3-chooser");

  // Every enemy beaten, the longest names on both panels and the highest score.
  MenuSelectStage& all = map(8, L::CHARACTER_SHARK_WATERFALLS_STUART, [] {
    PersistentData::setBest(L::CHARACTER_ALEXANDER_RED_DEVIL, L::CHARACTER_ROSE_MAGMA_HEART, 10'000'000);
  });
  shoot("map-all-beaten-chooser");
  all.overlayCancelHandler();
  step();
  shoot("map-longest-names");
  // The player's own panel ends at the right edge of the top frame, while the enemy's may reach
  // the edge of the stage.
  const double topRight = all.topFrame->width();
  expectFits(*all.allyPanel->name, topRight, "own name");
  expectFits(*all.enemyPanel->name, Defines::stageWidth, "enemy name");
  expectFits(*all.pointsText, Defines::stageWidth, "best score");
  EXPECT_EQ(all.pointsText->currentText, "10,000,000");
  all.enemyHandler(6);  // the longest spell name
  step();
  shoot("map-longest-spell-name");
  for (const HeroPanel* panel : {all.allyPanel.get(), all.enemyPanel.get()}) {
    for (const auto& row : panel->spells) {
      expectFits(*row.name, panel == all.allyPanel.get() ? topRight : Defines::stageWidth, "spell name");
    }
  }
  const SpellCard& card = *all.spellCard;
  const double cardRight = card.spellPopupBackground->x() + card.spellPopupBackground->width();
  // Runs through every number between the two constants, so it relies on the spell ids having no
  // gaps.
  for (unsigned id = L::SPELL_HERMES_SPEED; id <= L::SPELL_BLACK_HOLE; ++id) {
    all.enableSpellRollOver(true);
    all.setSpellOverlay(id);
    const std::string what = "spell " + std::to_string(id);
    expectFits(*card.spellPopupName, cardRight, what);
    // The mana text must end where the cooldown text begins, not merely inside the card.
    expectFits(*card.spellPopupMana, card.spellPopupCooldown->x(), what);
    expectFits(*card.spellPopupCooldown, cardRight, what);
    expectFits(*card.spellPopupDescription, cardRight, what);
    step();
    shoot("map-spell-card-" + std::to_string(id));
  }

  // The quickest win: the ten-character score.
  auto& battle = show<BattleStandIn>(std::make_shared<LevelDataMagnus>());
  // With no time on the clock the win earns the 10,000,000 points checked below.
  double clock = 0;
  WinPopup win(
      layer(), &battle.popupLayer, [] {}, clock);
  // A popup is not a screen, so the test itself has to call init and destroy. This one is
  // destroyed before the loss popup goes onto the same layer.
  win.init();
  for (const auto& [seconds, name] : {std::pair{1.0, "win-lettering"}, {2.0, "win-leaps"}, {4.0, "win-continue"}}) {
    runPopup(win, seconds);
    shoot(name);
  }
  expectFits(*win.pointText, Defines::stageWidth, "points");
  EXPECT_EQ(win.pointText->currentText, "10,000,000");
  win.destroy();
  LossPopup loss(
      layer(), &battle.popupLayer, [] {}, [] {});
  loss.init();
  runPopup(loss, 6);
  shoot("loss");
  loss.destroy();

  show<IntroState>();
  run(3);
  shoot("intro-start");
  run(30);
  shoot("intro-crawl");
  auto& end = show<EndState>();
  run(30);
  shoot("end-rising");
  // The speech takes its time: up to 5400 frames, or 90 seconds, are allowed before the closing
  // step.
  ASSERT_TRUE(stepUntil([&] { return end.state == EndState::EndStep::ClickToFinish; }, 90 * 60));
  expectFits(*end.text, Defines::stageWidth, "closing speech");
  expectFits(*end.skipText, Defines::stageWidth, "hint");
  shoot("end-click-to-finish");
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenshotTourTest, ::testing::ValuesIn(kModes), ModeName());

}  // namespace
