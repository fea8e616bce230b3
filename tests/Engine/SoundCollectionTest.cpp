#include "Engine/SoundCollection.h"

#include <gtest/gtest.h>

#include <memory>

#include "Support/HubFixture.h"

namespace {

class SoundCollectionTest : public HubFixture {};

// A request waiting on its delay names a member of the collection: once the
// collection is gone, the request must be gone too, not played through a
// dangling member.
TEST_F(SoundCollectionTest, ADelayedRequestDiesWithTheCollection) {
  auto& tweens = platform::Tweens::global();
  auto sounds = std::make_unique<SoundCollection>();
  sounds->play(sounds->buttonClick, 0.5);
  sounds->play(sounds->yay, 1);
  EXPECT_EQ(tweens.count(), 2);
  sounds.reset();
  EXPECT_EQ(tweens.count(), 0);
  tweens.advance(2);
}

}  // namespace
