// Loot tokens: the draw, the throw towards the middle, the flight and the credit.
#include <gtest/gtest.h>

#include "Support/BattleFixture.h"
#include "Units/ItemDrop.h"

namespace {

// One token serves a whole test and is set up again by token() before each drop. The lists are
// members because the token is handed their addresses, so they must outlive its flight.
class ItemDropTest : public BattleFixture {
 protected:
  ItemDrop& token() {
    if (!drop) {
      drop = std::make_unique<ItemDrop>(&gameMC);
    }
    drop->init();
    return *drop;
  }
  // Drops from (x, y) with the list and the first draw given; runs until free.
  void dropAndCollect(std::vector<unsigned> list, double draw, double x = 300) {
    chance = std::move(list);
    ItemDrop& t = token();
    t.dropChance = &chance;
    t.dropQuantity = &quantities;
    scripted.queued = {draw};
    t.dropItem(x, 350, x < 400 ? ItemDrop::LEFT : ItemDrop::RIGHT);
    for (int n = 0; n < 200 && !t.recycleMe; ++n) {
      Tick::ftime = kFrame;
      t.update();
    }
  }
  void TearDown() override {
    if (drop) drop->destroy();
    drop.reset();
    BattleFixture::TearDown();
  }

  std::vector<unsigned> chance;
  ItemDrop::Quantities quantities{1, 1, 1, 5};
  std::unique_ptr<ItemDrop> drop;
};

TEST_F(ItemDropTest, TheDrawIsUniformOverAllButTheLastEntry) {
  struct Case {
    std::vector<unsigned> list;
    double draw;
    unsigned index;
  };
  // Ten entries leave nine to draw: 0.5 * 9 = 4.5 gives index 4, and 0.999999 * 9, just under 9,
  // gives 8, so the closing 2 never comes up. A list of one still yields its entry.
  const std::vector<unsigned> ten = {0, 1, 2, 3, 100, 100, 100, 100, 100, 2};
  const Case cases[] = {{ten, 0.0, 0}, {ten, 0.999999, 8}, {ten, 0.5, 4}, {{ItemDrop::WOOD}, 0.99, 0}};
  for (const Case& c : cases) {
    chance = c.list;
    ItemDrop& t = token();
    t.dropChance = &chance;
    t.dropQuantity = &quantities;
    scripted.queued = {c.draw};
    t.dropItem(300, 350, ItemDrop::LEFT);
    EXPECT_EQ(t.currentDrop, c.index);
  }
}

TEST_F(ItemDropTest, AnEmptyDrawShowsNothingAndCreditsNothing) {
  // Three empty outcomes: NOTHING itself, a 7 that credits no stock, and a list without entries.
  // The closing 0 is the entry that is never drawn.
  for (const auto& list :
       {std::vector<unsigned>{ItemDrop::NOTHING, 0}, std::vector<unsigned>{7, 0}, std::vector<unsigned>{}}) {
    dropAndCollect(list, 0.0);
    EXPECT_FALSE(drop->visible());
    EXPECT_TRUE(drop->recycleMe);
    EXPECT_EQ(blue->food + blue->wood + blue->mineral, 0);
  }
}

TEST_F(ItemDropTest, ATokenFliesToItsCounterAndStopsTheStockAtTheCap) {
  struct Case {
    unsigned kind;
    int before, after;
  };
  // The cap holds for the result and not just the gain: 998 takes one more, 999 stays, and 1200
  // comes down to 999.
  const Case cases[] = {{ItemDrop::FOOD, 10, 11},
                        {ItemDrop::FOOD, 998, 999},
                        {ItemDrop::FOOD, 999, 999},
                        {ItemDrop::WOOD, 1200, 999},
                        {ItemDrop::MINERAL, 0, 1}};
  for (const Case& c : cases) {
    int& stock = c.kind == ItemDrop::FOOD ? blue->food : c.kind == ItemDrop::WOOD ? blue->wood : blue->mineral;
    stock = c.before;
    dropAndCollect({c.kind, ItemDrop::NOTHING}, 0.0);
    EXPECT_EQ(stock, c.after);
    EXPECT_FALSE(drop->visible());
  }
  blue->maxMana = 500;
  blue->mana = 498;
  // Mana has its own cap: the quantity of 5 would make 503, and it stops at 500.
  dropAndCollect({ItemDrop::MANA, ItemDrop::NOTHING}, 0.0);
  EXPECT_EQ(blue->mana, 500);
}

TEST_F(ItemDropTest, TokensFlyOutTowardsTheMiddleOfTheField) {
  chance = {ItemDrop::FOOD, ItemDrop::NOTHING};
  for (const double x : {399.0, 400.0}) {
    ItemDrop& t = token();
    t.dropChance = &chance;
    t.dropQuantity = &quantities;
    // LEFT and RIGHT name the half the token falls in, not its heading: from 399 it flies right,
    // and 400 already counts as the right half.
    t.dropItem(x, 350, x < Defines::stageWidth / 2 ? ItemDrop::LEFT : ItemDrop::RIGHT);
    EXPECT_EQ(t.velocityX > 0, x < 400);
    EXPECT_LT(t.velocityY, -99);
  }
}

TEST_F(ItemDropTest, ATokenIsCollectedAfterItsHopAndArrivesWithinAboutFortyFrames) {
  chance = {ItemDrop::WOOD, ItemDrop::NOTHING};
  ItemDrop& t = token();
  t.dropChance = &chance;
  t.dropQuantity = &quantities;
  // No draw is queued, as a list of two leaves only its first entry to draw.
  t.dropItem(600, 400, ItemDrop::RIGHT);
  int frames = 0;
  while (!t.recycleMe && frames < 200) {
    Tick::ftime = kFrame;
    t.update();
    ++frames;
  }
  EXPECT_EQ(blue->wood, 1);
  EXPECT_GT(frames * kFrame, 0.65);
  EXPECT_LT(frames * kFrame, 0.65 + 1.0);
}

}  // namespace
