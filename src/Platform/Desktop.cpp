// What only the desktop program does: it carries its asset archive inside its own
// image (so it runs from any folder), keeps records as files in the user's data
// folder, opens links in the user's browser, and paces its frames by sleeping.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <thread>

#include "Platform/Archive.h"
#include "Platform/Desktop.h"
#include "Platform/FrameLoop.h"
#include "Platform/Headless.h"
#include "Platform/Memory.h"
#include "Platform/Program.h"
#include "Platform/SdlMixer.h"
#include "Platform/Services.h"
#include "Platform/Tween.h"
#include "Platform/Window.h"

#define VORNHOLM_STR2(x) #x
#define VORNHOLM_STR(x) VORNHOLM_STR2(x)

// Places the archive's bytes in read-only data between two labels. The path macro must be a string
// literal, since it is joined to the text around it. The closing zero lies after the end label and
// so is not part of the archive, and .previous returns to the section that was in use before.
__asm__(
    ".section .rodata\n"
    ".balign 16\n"
    ".global vornholm_archive_begin\n"
    "vornholm_archive_begin:\n"
    ".incbin \"" VORNHOLM_ARCHIVE_PATH
    "\"\n"
    ".global vornholm_archive_end\n"
    "vornholm_archive_end:\n"
    ".byte 0\n"
    ".previous\n");

// Declared as arrays so that each name stands for the label's address; a pointer would read the
// archive's first bytes as an address. extern "C" keeps the names as the assembler text spells
// them.
extern "C" const std::byte vornholm_archive_begin[];
extern "C" const std::byte vornholm_archive_end[];

namespace platform {

std::span<const std::byte> embeddedArchiveBytes() {
  return {vornholm_archive_begin, static_cast<std::size_t>(vornholm_archive_end - vornholm_archive_begin)};
}

std::span<const std::byte> bootArchiveBytes() { return embeddedArchiveBytes(); }

// The archive is part of the running image, so it is complete at the first question.
ArchiveArrival archiveArrival() { return {.arrived = 1, .complete = true, .failed = false}; }

// The kernel counts the program's resident pages; its second figure is that.
std::int64_t memoryInUse() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  const long pageSize = sysconf(_SC_PAGESIZE);
  // The figures are in pages: 2500 resident pages of 4096 bytes make 10,240,000 bytes. Zero means
  // that the number could not be had.
  return pageSize > 0 ? resident * pageSize : 0;
}

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {}

// Nothing is put between folder and name, so the folder must end in a separator, as SDL's path and
// the "./" fallback both do.
std::string FileStorage::pathOf(std::string_view name) const { return folder_ + std::string(name) + ".json"; }

Storage::ReadResult FileStorage::read(std::string_view name, std::string& out) {
  std::ifstream file(pathOf(name), std::ios::binary);
  // Tells a record that was never written from one that exists but cannot be opened. The caller's
  // string changes only when the result is Ok.
  if (!file) return access(pathOf(name).c_str(), F_OK) == 0 ? ReadResult::Unreadable : ReadResult::Missing;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return ReadResult::Unreadable;
  out = text.str();
  return ReadResult::Ok;
}

bool FileStorage::write(std::string_view name, std::string_view data) {
  // Written beside the record, flushed to the disk, then renamed over it: a crash
  // or a full disk leaves the old record whole.
  const std::string path = pathOf(name), temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < data.size()) {
    // A write may take only part of the data, so the loop goes on from where it stopped. An error
    // leaves the count short, and the size check below catches it.
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The flush comes before the rename; otherwise a crash could leave the new name on a file whose
  // contents had not reached the disk.
  const bool ok = written == data.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool FileStorage::setAside(std::string_view name) {
  const std::string path = pathOf(name);
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string aside = path + ".unreadable-" + std::to_string(stamp);
  // The record keeps its bytes under the new name, and its old name becomes free, so the next read
  // finds it Missing.
  return std::rename(path.c_str(), aside.c_str()) == 0;
}

namespace {

class SteadyClock final : public Clock {
 public:
  double milliseconds() override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class BrowserLinks final : public Links {
 public:
  void open(std::string_view url) override {
    // Copied because SDL needs a terminating zero, which a string_view does not promise.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) log("cannot open the link " + address + ": " + SDL_GetError());
  }
};

// The desktop has no page to load modules from: every load reports an
// input/output error, one frame later, as a failed download would.
class NoNetworkLoader final : public Loader {
 public:
  void load(std::string_view url, Callbacks<std::span<const std::byte>> callbacks) override {
    fail(url, std::move(callbacks.ioError));
  }
  void loadModule(std::string_view url, std::string_view, Callbacks<std::shared_ptr<PortalClient>> callbacks) override {
    fail(url, std::move(callbacks.ioError));
  }
  std::optional<std::string> pageParameter(std::string_view) override { return std::nullopt; }
  void poll() override {
    if (pending_.empty()) return;  // an empty deque still allocates, and this runs every frame
    std::deque<std::pair<std::string, std::function<void(std::string_view)>>> ready;
    // The queue is emptied before any callback runs. A callback that starts another load then adds
    // to pending_ and waits for the next poll, instead of changing the deque while it is being
    // walked.
    ready.swap(pending_);
    for (auto& [url, ioError] : ready) {
      if (ioError) ioError("Error #2035: the desktop game loads nothing by address (" + url + ")");
    }
  }

 private:
  void fail(std::string_view url, std::function<void(std::string_view)> ioError) {
    pending_.emplace_back(std::string(url), std::move(ioError));
  }
  std::deque<std::pair<std::string, std::function<void(std::string_view)>>> pending_;
};

}  // namespace

DesktopServices::DesktopServices() {
  char* folder = SDL_GetPrefPath("Mardoven", "Vornholm");
  // SDL gives null when it has no folder, and records then go to the current one. FileStorage has
  // its own copy of the text before SDL's is freed.
  storage_ = std::make_unique<FileStorage>(folder ? folder : "./");
  SDL_free(folder);
  clock_ = std::make_unique<SteadyClock>();
  links_ = std::make_unique<BrowserLinks>();
  loader_ = std::make_unique<NoNetworkLoader>();
  Services& s = services();
  // The services hold plain pointers to objects owned here, so this object must outlive everything
  // that uses them.
  s.clock = clock_.get();
  s.storage = storage_.get();
  s.links = links_.get();
  s.loader = loader_.get();
}

DesktopServices::~DesktopServices() = default;

int runProgram(const ProgramFactory& make) {
  DesktopServices desktop;
  SeededRandom random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  services().random = &random;
  std::string error;
  auto window = Window::open(Window::Mode::Screen, error);
  if (!window) {
    std::fprintf(stderr, "vornholm: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<Mixer> mixer = openMixerOrSilence();
  services().mixer = mixer.get();
  {
    // The inner block destroys the loop and the program while mixer and window still exist. The
    // mixer and the window then go before SDL_Quit shuts down the library under them.
    std::unique_ptr<Program> program = make();
    FrameLoop loop(*window, program->stage(), Tweens::global());
    loop.run(hooksOf(*program));
  }
  services().mixer = nullptr;
  mixer.reset();
  window.reset();
  SDL_Quit();
  return 0;
}

void FrameLoop::run(const FrameHooks& hooks) {
  using namespace std::chrono;
  const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / kFramesPerSecond));
  auto next = steady_clock::now();
  while (step(hooks)) {
    // Counted from the last due time and not from now, so a sleep that runs long does not add up
    // over many frames.
    next += period;
    const auto now = steady_clock::now();
    // Small delays are made up, because sleep_until returns at once for a time gone by. With a
    // period of 20 ms, being 60 ms late is caught up, while more than 100 ms is written off.
    if (next < now - period * 5) next = now;  // after a stall, do not race to catch up
    std::this_thread::sleep_until(next);
  }
}

}  // namespace platform
