// Every test sees the game's real assets, as the program does.
#include <gtest/gtest.h>

#include "Engine/AssetArchive.h"
#include "Platform/Archive.h"

namespace {

class AssetsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { assets::open(platform::embeddedArchiveBytes()); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new AssetsEnvironment);

}  // namespace
