#include "StartupWork.h"

#include <chrono>

#include "Engine/AssetArchive.h"
#include "Engine/ESound.h"
#include "Engine/ResourcePool.h"
#include "Platform/Archive.h"
#include "Platform/Program.h"

namespace {

// Of the bar, the share that the download takes when there is one.
constexpr double kDownloadShare = 0.9;

std::size_t total() { return ResourcePool::pictures().size() + ResourcePool::sounds().size(); }

}  // namespace

StartupWork::StartupWork() : downloads_(!platform::archiveArrival().complete) {}

void StartupWork::advance(double budgetMs) {
  if (!opened_) {
    if (!platform::archiveArrival().complete) return;
    assets::open(platform::embeddedArchiveBytes());
    opened_ = true;
  }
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
  const platform::ArchiveArrival arrival = platform::archiveArrival();
  const double decoded =
      total() == 0 ? 1 : static_cast<double>(std::min(done_, total())) / static_cast<double>(total());
  // On the desktop the archive is there at once and the bar is all decoding.
  if (!downloads_) return decoded;
  return kDownloadShare * arrival.arrived + (1 - kDownloadShare) * decoded;
}

bool StartupWork::complete() const { return opened_ && done_ >= total(); }
