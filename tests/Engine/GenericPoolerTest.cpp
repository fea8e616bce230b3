// Pools hand out the oldest free object of a class and make one only when none
// is free.
#include "Engine/GenericPooler.h"

#include <gtest/gtest.h>

#include <vector>

#include "Support/HubFixture.h"

namespace {

struct Warrior : SpriteBitmap {
  using SpriteBitmap::SpriteBitmap;
};
struct Archer : SpriteBitmap {
  using SpriteBitmap::SpriteBitmap;
};
struct Crossbowman : Archer {
  using Archer::Archer;
};
// Made like a unit: with a team colour and a side.
struct Soldier : SpriteBitmap {
  Soldier(platform::Container* mainMC, platform::ColorTransform color, unsigned side = NO_OWNER)
      : SpriteBitmap(mainMC, side), clothes(color) {}
  platform::ColorTransform clothes;
};

using GenericPoolerTest = HubFixture;

TEST_F(GenericPoolerTest, HandsOutTheOldestFreeObjectOfTheClass) {
  GenericPooler pool;
  auto* warrior = pool.recycleOld<Warrior>(nullptr);
  auto* archer = pool.recycleOld<Archer>(nullptr);
  ASSERT_EQ(pool.getLength(), 2);
  EXPECT_EQ(pool.getFirstAvailable(), warrior);  // any class: pool order
  EXPECT_EQ(pool.recycleOld<Archer>(nullptr), archer);
  EXPECT_EQ(pool.getLength(), 2);

  // Before its init() the object is still free, so a second request gets it too.
  EXPECT_EQ(pool.recycleOld<Warrior>(nullptr), warrior);
  warrior->init();
  auto* second = pool.recycleOld<Warrior>(nullptr);
  EXPECT_NE(second, warrior);
  EXPECT_EQ(pool.getLength(), 3);

  // A free object of a derived class serves a request for its base.
  archer->init();
  auto* crossbowman = pool.recycleOld<Crossbowman>(nullptr);
  EXPECT_EQ(pool.getFirstAvailable<Archer>(), crossbowman);
  EXPECT_EQ(pool.getFirstAvailable<Crossbowman>(), crossbowman);
  crossbowman->init();
  EXPECT_EQ(pool.getFirstAvailable<Archer>(), nullptr);
}

TEST_F(GenericPoolerTest, NewObjectJoinsLayersAndListsOnce) {
  GenericPooler pool;
  platform::Container battlefield;
  std::vector<SpriteBasic*> entities, side;
  std::vector<SpriteBitmap*> sortMe;
  const auto blue = platform::ColorTransform::solid(0x003FBD);
  auto* soldier = pool.recycleOld<Soldier>(nullptr, 1, blue, {&battlefield}, {&entities, &side}, {&sortMe});
  EXPECT_EQ(soldier->owner, 1u);
  EXPECT_EQ(soldier->clothes, blue);
  EXPECT_TRUE(soldier->recycleMe);
  EXPECT_EQ(battlefield.numChildren(), 1);
  EXPECT_EQ(entities, std::vector<SpriteBasic*>{soldier});
  EXPECT_EQ(side, std::vector<SpriteBasic*>{soldier});
  EXPECT_EQ(sortMe, std::vector<SpriteBitmap*>{soldier});

  // Reused, it is added nowhere again.
  EXPECT_EQ(pool.recycleOld<Soldier>(nullptr, 1, blue, {&battlefield}, {&entities, &side}, {&sortMe}), soldier);
  EXPECT_EQ(battlefield.numChildren(), 1);
  EXPECT_EQ(entities.size(), 1u);
}

TEST_F(GenericPoolerTest, RecycleSaysCreatedOncePerObject) {
  GenericPooler pool;
  const auto [created, text] = pool.recycle<Warrior>(nullptr, 2);
  EXPECT_TRUE(created);
  EXPECT_EQ(text->owner, 2u);
  const auto again = pool.recycle<Warrior>(nullptr, 2);
  EXPECT_FALSE(again.first);
  EXPECT_EQ(again.second, text);
  text->init();
  EXPECT_TRUE(pool.recycle<Warrior>(nullptr, 2).first);
  pool.destroy();
  EXPECT_EQ(pool.getLength(), 0);
}

}  // namespace
