// The desktop program: a window, the machine's services, and the game's frames
// sixty times a second until the window is closed.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "Engine/AssetArchive.h"
#include "Launcher.h"
#include "Platform/Archive.h"
#include "Platform/Desktop.h"
#include "Platform/FrameLoop.h"
#include "Platform/Headless.h"
#include "Platform/SdlMixer.h"
#include "Platform/Tween.h"
#include "Platform/Window.h"
#include "StartupWork.h"

int main(int, char**) {
  platform::DesktopServices desktop;
  platform::SeededRandom random(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  platform::services().random = &random;

  std::string error;
  auto window = platform::Window::open(platform::Window::Mode::Screen, error);
  if (!window) {
    std::fprintf(stderr, "vornholm: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<platform::Mixer> mixer = platform::openSdlMixer();
  if (!mixer) mixer = platform::makeSilentMixer();
  platform::services().mixer = mixer.get();
  assets::open(platform::embeddedArchiveBytes());

  {
    StartupWork work;
    Launcher launcher(work);
    platform::FrameLoop loop(*window, launcher.stage(), platform::Tweens::global());
    loop.run({.frame = [&] { launcher.frame(); },
              .focusLost = [&] { launcher.focusLost(); },
              .focusGained = [&] { launcher.focusGained(); }});
  }
  platform::services().mixer = nullptr;
  mixer.reset();
  window.reset();
  platform::shutdown();
  return 0;
}
