#include "StartupWork.h"

#include <chrono>

#include "Engine/AssetArchive.h"
#include "Engine/ESound.h"
#include "Engine/ResourcePool.h"

namespace {

std::size_t total() { return ResourcePool::pictures().size() + ResourcePool::sounds().size(); }

}  // namespace

void StartupWork::advance(double budgetMs) {
  // The budget is real time on this machine, whatever clock the game runs on.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
  const auto pictures = ResourcePool::pictures();
  const auto sounds = ResourcePool::sounds();
  do {
    if (done_ < pictures.size()) {
      assets::picture(*pictures[done_]);
    } else if (done_ < total()) {
      ESound::prepare(*sounds[done_ - pictures.size()]);
    }
    ++done_;
  } while (done_ < total() && std::chrono::steady_clock::now() < until);
}

double StartupWork::loadedShare() const {
  return total() == 0 ? 1 : static_cast<double>(std::min(done_, total())) / static_cast<double>(total());
}

bool StartupWork::complete() const { return done_ >= total(); }
