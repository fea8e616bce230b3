// The player's controls in real battles, worked with the mouse: the build menu
// and its columns, scrolling and panels, the training bar, the orders, and the
// spell buttons with the enemy's Null Magic.
#include "Castles/PlayerCastle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Buildings/CastleBuilding.h"
#include "Buildings/ResourceBuilding.h"
#include "Buildings/UnitBuilding.h"
#include "GameStates/PlayFixture.h"
#include "Spells/Spell.h"
#include "Units/Unit.h"

namespace {

using L = LevelData;

// Both helpers turn a row of widgets into a plain vector in its stored order, so a single
// EXPECT_EQ checks the members, their count and their order together.
class PlayerControlsTest : public PlayFixture {
 protected:
  std::vector<std::string> titles(const std::vector<std::unique_ptr<MenuOption>>& panels) {
    std::vector<std::string> names;
    for (const auto& panel : panels) names.push_back(panel->buildingName);
    return names;
  }
  std::vector<unsigned> unitBar() {
    std::vector<unsigned> ids;
    for (const auto& button : blue().unitBar.unitButtons) ids.push_back(button->unitID);
    return ids;
  }
};

TEST_F(PlayerControlsTest, ThePreBuildLooksBoughtAndTheFullMenuScrollsByColumns) {
  startQuiet<LevelDataAlexanderDevil>();
  BuildMenu& menu = blue().menu;
  // Castle level 3 was pre-built: its panels came before the menu was opened.
  EXPECT_EQ(titles(menu.menuButtonsMini), (std::vector<std::string>{"Castle", "Farm", "Lumbermill", "Foundry"}));
  EXPECT_EQ(titles(menu.menuButtons), (std::vector<std::string>{"Archery", "Barrack", "Stable", "Workshop"}));
  EXPECT_EQ(titles(menu.menuButtonsMicro), (std::vector<std::string>{"Mid Turret", "Top Turret", "Bot Turret"}));
  // Castle to Foundry stand two to a column (2), the four unit buildings take one each (4), and
  // the turrets share the last (1), which makes 7.
  EXPECT_EQ(menu.getMenuButtonsRows(), 7);
  // Four steps of 217, which leaves three of the seven columns to show at the far right end.
  EXPECT_EQ(menu.UPGRADE_MENU_RIGHT_LIMIT, -868);
  EXPECT_EQ(unitBar(), (std::vector<unsigned>{L::UNIT_VILLAGER, L::UNIT_WARRIOR, L::UNIT_ARCHER, L::UNIT_HORSERIDER}));
  // Columns: [Castle, Farm] [Lumbermill, Foundry] [Archery] [Barrack] [Stable] [Workshop] [turrets].
  EXPECT_DOUBLE_EQ(menu.menuButtonsMini[3]->x(), 85 + 217);
  // Workshop stands in the sixth column, so five widths past the first: 85 + 1085 = 1170.
  EXPECT_DOUBLE_EQ(menu.menuButtons[3]->x(), 85 + 5 * 217);
  EXPECT_DOUBLE_EQ(menu.menuButtonsMicro[2]->x(), 85 + 6 * 217);

  clickAt(80, 250);  // the castle
  ASSERT_TRUE(blue().buildingMode);
  EXPECT_TRUE(Defines::pauseUpgrade);
  run(0.1);
  screenshot("build-menu-1");
  EXPECT_FALSE(menu.leftArrow.enabled());
  // The clicks land at -217, -434, -651 and -868. The run after each click lets the strip come to
  // rest; without it the next press would meet an arrow that is still disabled.
  for (int page = 1; page <= 4; ++page) {
    clickCentre(menu.rightArrow);
    EXPECT_FALSE(menu.rightArrow.enabled()) << "both arrows rest while the strip moves";
    run(0.2);
    EXPECT_DOUBLE_EQ(menu.upgradeMasked.x(), -217 * page);
    screenshot("build-menu-" + std::to_string(page + 1));
  }
  EXPECT_FALSE(menu.rightArrow.enabled());
  EXPECT_TRUE(menu.leftArrow.enabled());
  // A press on the resting arrow at the limit must leave the strip at -868, not carry it on to
  // -1085.
  clickCentre(menu.rightArrow);
  run(0.2);
  EXPECT_DOUBLE_EQ(menu.upgradeMasked.x(), -868);

  clickCentre(blue().closeUpgradeMenu());
  EXPECT_FALSE(blue().buildingMode);
  EXPECT_FALSE(Defines::pauseUpgrade);
  clickCentre(blue().castleButtonUpgrade);
  EXPECT_TRUE(blue().buildingMode) << "the upgrade button opens it too, where it was left";
  EXPECT_DOUBLE_EQ(menu.upgradeMasked.x(), -868);
}

TEST_F(PlayerControlsTest, APanelsButtonBuysAndUnlocksAndItsUpgradeRowsFollowTheLevel) {
  startQuiet<LevelDataAlexanderDevil>();
  PlayerCastle& c = blue();
  // Plenty of each resource, so that no purchase below is refused for its price.
  c.food = c.wood = c.mineral = 999;
  MenuOption& archery = *c.menu.menuButtons[0];  // the third column, in the window
  Upgrade& crossbowSpeed = *c.upgradeCrossbowManAttackSpeed;
  clickAt(80, 250);
  run(0.1);
  ASSERT_EQ(c.archery->currentUpgrade(), 1);
  EXPECT_TRUE(c.upgradeArcherRange->visible());
  EXPECT_FALSE(crossbowSpeed.visible()) << "the second row waits for the second level";
  screenshot("build-menu-archery-level-1");
  clickCentre(*archery.upgradeButton);
  EXPECT_EQ(c.archery->currentUpgrade(), 2);
  // back() is enough here because a new button is appended at the end of the bar.
  EXPECT_EQ(unitBar().back(), L::UNIT_CROSSBOWMAN) << "its button joins the bar beneath the menu";
  run(0.1);
  EXPECT_FALSE(archery.upgradeButton->visible()) << "hidden for good at the top level";
  ASSERT_TRUE(crossbowSpeed.visible());
  // Read after the archery's own upgrade has been paid for, so the difference below holds the
  // icon's 30 alone.
  const int mineral = c.mineral;
  clickCentre(crossbowSpeed);  // icons act on the press
  EXPECT_EQ(crossbowSpeed.currentUpgrade(), 1);
  EXPECT_EQ(c.mineral, mineral - 30);
  run(0.1);
  screenshot("build-menu-archery-level-2");
}

TEST_F(PlayerControlsTest, TheTrainingBarScrollsOnceItHoldsMoreThanSix) {
  startQuiet<LevelDataAlexanderDevil>();
  PlayerCastle& c = blue();
  UnitBar& bar = c.unitBar;
  // This level starts with four buttons, as the first test shows, so two more fill the window
  // exactly and neither arrow has anywhere to go.
  c.addUnitButton(L::UNIT_CROSSBOWMAN);
  c.addUnitButton(L::UNIT_ELEPHANTRIDER);
  step();
  ASSERT_EQ(bar.unitButtons.size(), 6u);
  EXPECT_TRUE(bar.unitLeftArrow.visible());
  EXPECT_FALSE(bar.unitLeftArrow.enabled());
  EXPECT_FALSE(bar.unitRightArrow.enabled()) << "six fit the window";
  // Eight buttons against six places leave two steps of travel, which is what wakes the right
  // arrow.
  c.addUnitButton(L::UNIT_BALLISTA);
  c.addUnitButton(L::UNIT_GOLEM);
  EXPECT_DOUBLE_EQ(bar.unitButtons[7]->x(), 45 + 7 * 119);
  EXPECT_TRUE(bar.unitRightArrow.enabled());
  // Two presses move the bar by 119 each and the third stays at -238. Unlike the build menu's
  // strip, the bar is at its new place as soon as the click returns, so no frames are run between
  // presses.
  for (int x : {-119, -238, -238}) {
    clickCentre(bar.unitRightArrow);
    EXPECT_DOUBLE_EQ(bar.unitMasked.x(), x);
  }
  EXPECT_FALSE(bar.unitRightArrow.enabled());
  EXPECT_TRUE(bar.unitLeftArrow.enabled());
  // An id that belongs to no unit is logged, and the bar still gains a button, which falls back to
  // the villager.
  c.addUnitButton(999);
  EXPECT_TRUE(log.contains("UNIDAD NO ENCONTRADA"));
  EXPECT_EQ(bar.unitButtons.back()->unitID, L::UNIT_VILLAGER);
}

TEST_F(PlayerControlsTest, AUnitButtonTrainsThenCoolsDownAndOrdersReachTheArmy) {
  startQuiet<LevelDataMagnus>();
  PlayerCastle& c = blue();
  UnitCooldownButton& villager = *c.unitBar.unitButtons.at(0);
  step();
  ASSERT_TRUE(villager.enabled());
  clickCentre(villager);
  EXPECT_EQ(c.population, 1);
  EXPECT_EQ(c.food, 100 - 15);
  // This press comes inside the cooldown, so the population has to stay at 1. The run of 2.1
  // seconds then outlasts the cooldown and the third press trains again.
  clickCentre(villager);
  EXPECT_EQ(c.population, 1) << "cooling down";
  run(2.1);
  clickCentre(villager);
  EXPECT_EQ(c.population, 2);

  // The list holds sprites of more than one kind, so the cast is checked before the status is
  // read.
  auto* unit = dynamic_cast<Unit*>(Defines::allies->at(1));
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->status, Unit::DEFEND);
  // One shine serves both orders: it is hidden until the first press, then jumps between the two
  // buttons' positions.
  EXPECT_FALSE(c.orders.attackShine.visible());
  clickCentre(c.attackButton());
  EXPECT_EQ(c.command, Castle::ATTACK_COMMAND);
  EXPECT_EQ(unit->status, Unit::ATTACK);
  EXPECT_TRUE(c.orders.attackShine.visible());
  EXPECT_DOUBLE_EQ(c.orders.attackShine.x(), OrderButtons::ATTACK_BUTTON_SHINE_X);
  clickCentre(c.defendButton());
  EXPECT_EQ(unit->status, Unit::DEFEND);
  EXPECT_DOUBLE_EQ(c.orders.attackShine.x(), OrderButtons::DEFEND_BUTTON_SHINE_X);

  // The last order given was to defend, so a press on attack that got through would show up as a
  // changed command.
  c.disableClicks(true);
  clickCentre(c.attackButton());
  EXPECT_EQ(c.command, Castle::DEFEND_COMMAND) << "the frozen battle's buttons take no press";
}

TEST_F(PlayerControlsTest, NullMagicLocksBothSpellsForItsDurationAndForgivesTheRest) {
  startQuiet<LevelDataMagnus>();
  PlayerCastle& c = blue();
  SpellButton& normal = *c.spell1Button;
  SpellButton& power = *c.spell2Button;
  // Full mana, and then one step for the button to notice it; the spell could otherwise be out of
  // reach and the press would do nothing.
  c.mana = c.maxMana;
  step();
  ASSERT_TRUE(normal.enabled());
  clickCentre(normal);
  EXPECT_TRUE(c.spell1->casting);
  EXPECT_EQ(normal.state(), SpellButton::State::CoolingDown);
  run(3);
  c.nullMagic(true);
  c.nullMagic(true);  // a second one changes nothing
  // The lock is added to what is left of the running cooldown: three seconds have gone by, so 10 +
  // (cooldownTick - 3) remain. The slack covers the frames around the click.
  EXPECT_NEAR(normal.cooldownNullSpellTick, 10 + normal.cooldownTick - 3, 0.1);
  // This spell was idle, so it gets the bare 10. A second effect that stacked would show here as
  // more.
  EXPECT_DOUBLE_EQ(power.cooldownNullSpellTick, 10);
  // 9.9 and then 0.2 seconds step across the ten-second mark. The first button still had cooldown
  // of its own to serve beyond it, so its release shows that the end of the effect frees it, not
  // its own count.
  run(9.9);
  EXPECT_TRUE(normal.onCooldown());
  run(0.2);
  EXPECT_FALSE(c.nullMagicEffect);
  EXPECT_FALSE(normal.onCooldown()) << "the lock ends with the effect, and the cooldown is forgiven";
  EXPECT_FALSE(power.onCooldown());
}

}  // namespace
