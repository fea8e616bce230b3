#include "StartupWork.h"

#include "Engine/AssetArchive.h"
#include "Engine/ESound.h"
#include "Engine/ResourcePool.h"
#include "Platform/Services.h"

namespace {

std::size_t total() { return ResourcePool::pictures().size() + ResourcePool::sounds().size(); }

}  // namespace

void StartupWork::advance(double budgetMs) {
  platform::Clock* clock = platform::services().clock;
  const double until = clock->milliseconds() + budgetMs;
  const auto pictures = ResourcePool::pictures();
  const auto sounds = ResourcePool::sounds();
  do {
    if (done_ < pictures.size()) {
      assets::picture(*pictures[done_]);
    } else if (done_ < total()) {
      ESound::prepare(*sounds[done_ - pictures.size()]);
    }
    ++done_;
  } while (done_ < total() && clock->milliseconds() < until);
}

double StartupWork::loadedShare() const {
  return total() == 0 ? 1 : static_cast<double>(std::min(done_, total())) / static_cast<double>(total());
}

bool StartupWork::complete() const { return done_ >= total(); }
