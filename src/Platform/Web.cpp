// What only the browser build does: it fetches its asset archive while the
// loading screen shows (the loading screen's own pictures travel inside the
// program), keeps records in the page's localStorage, opens links in a new
// window without access to this one, loads the portal's client as a script, and
// lets the page's frames drive sixty game frames a second.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Archive.h"
#include "Platform/FrameLoop.h"
#include "Platform/Headless.h"
#include "Platform/Memory.h"
#include "Platform/Program.h"
#include "Platform/SdlMixer.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Platform/Window.h"

// What the page's scripts below hand back, as the numbers they write: the status
// of vornholm_storage_read, and the outcome of vornholm_load_client.
enum class StoredRead : int { Found = 0, Missing = 1, Blocked = 2 };
enum class ClientOutcome : int { Connected = 0, NotLoaded = 1, Refused = 2, NoConnection = 3 };

// clang-format off
EM_JS(char*, vornholm_storage_read, (const char* name, int* status), {
  try {
    // An absent record gives null, but an empty one gives an empty string, which counts as found.
    const value = window.localStorage.getItem(UTF8ToString(name));
    // The status pointer is a byte address while HEAP32 is indexed in four-byte integers, hence
    // the shift: address 1024 is index 256.
    if (value === null) { HEAP32[status >> 2] = 1; return 0; }
    HEAP32[status >> 2] = 0;
    // The copy is allocated on the program's heap and belongs to the caller, who frees it through
    // takeString().
    return allocateUTF8(value);
  } catch (e) {
    // A browser that blocks storage throws as soon as localStorage is touched, so this case is
    // told apart from a missing record.
    HEAP32[status >> 2] = 2;
    return 0;
  }
});

// Gives 0 when the browser refuses, for example when the quota is full; the old value then stays.
// Both strings end at their first zero byte, so a record must be UTF-8 text without one.
EM_JS(int, vornholm_storage_write, (const char* name, const char* data), {
  try { window.localStorage.setItem(UTF8ToString(name), UTF8ToString(data)); return 1; } catch (e) { return 0; }
});

EM_JS(void, vornholm_storage_remove, (const char* name), {
  try { window.localStorage.removeItem(UTF8ToString(name)); } catch (e) {}
});

// With noopener the new page gets no window.opener to reach back through, and noreferrer keeps
// this page's address out of the request.
EM_JS(void, vornholm_open_link, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// A parameter that is present but empty comes back as an empty string, and an absent one as null;
// pageParameter() keeps the two apart.
EM_JS(char*, vornholm_page_parameter, (const char* name), {
  const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  return value === null ? 0 : allocateUTF8(value);
});

// The page may leave its function undefined, and then nothing is shown.
EM_JS(void, vornholm_show_problem, (const char* text), {
  if (window.vornholmShowProblem) window.vornholmShowProblem(UTF8ToString(text));
});

// Loads the portal's client as a script and connects it. The outcome comes back
// once: 0 connected, 1 not loaded, 2 refused by the page's security, 3 loaded but
// its connect() failed or never answered.
EM_JS(void, vornholm_load_client, (int id, const char* urlText, const char* integrityText), {
  const url = UTF8ToString(urlText), integrity = UTF8ToString(integrityText);
  let done = false;
  const finish = (code, message) => {
    if (done) return;
    done = true;
    clearTimeout(timer);
    Module.ccall("vornholm_client_outcome", null, ["number", "number", "string"], [id, code, String(message)]);
  };
  const timer = setTimeout(() => finish(1, "the client did not arrive in time"), 10000);
  const script = document.createElement("script");
  script.src = url;
  script.async = true;
  if (integrity) { script.integrity = integrity; script.crossOrigin = "anonymous"; }
  script.onerror = () => finish(1, "the client could not be loaded from " + url);
  script.onload = () => {
    const client = window.ostravelle;
    if (!client || !client.services || typeof client.services.connect !== "function") {
      // The script has already run by the time onload fires, so a missing global means that it was
      // something else.
      finish(3, "the script holds no client");
      return;
    }
    try {
      const answer = client.services.connect();
      // connect() may answer at once or with a promise. A plain return of any value counts as
      // connected; failure at once is told by throwing.
      if (answer && typeof answer.then === "function") {
        // The first outcome wins, since finish() ignores the rest: an answer that comes after this
        // timeout changes nothing.
        const wait = setTimeout(() => finish(3, "connect() never answered"), 5000);
        answer.then(() => { clearTimeout(wait); finish(0, ""); },
                    (e) => { clearTimeout(wait); finish(3, e); });
      } else {
        finish(0, "");
      }
    } catch (e) {
      finish(3, e);
    }
  };
  document.head.appendChild(script);
});

// Returns null on success, or the text of what was thrown, which the caller must free.
EM_JS(char*, vornholm_client_submit, (const char* key, double value), {
  try {
    window.ostravelle.stats.submit(UTF8ToString(key), value);
    return 0;
  } catch (e) {
    return allocateUTF8(String(e));
  }
});
// clang-format on

namespace platform {
namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::byte> readFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
  return bytes;
}

// Read on first use and then kept unchanged, so spans of it stay valid for the whole run.
std::vector<std::byte>& bootBytes() {
  static std::vector<std::byte> bytes = readFile("/vornholm-boot.tar");
  return bytes;
}

// Empty until archiveLoaded() fills it. A span taken before that stays empty, so it has to be
// asked for again once the archive is complete.
std::vector<std::byte> fullBytes;
ArchiveArrival arrival;

// Takes over a string allocated by the page's scripts: copies it and frees the original. Null
// becomes an empty string, so a caller to whom null means something tests for it first.
std::string takeString(char* text) {
  if (!text) return {};
  std::string out(text);
  std::free(text);
  return out;
}

class PageStorage final : public Storage {
 public:
  ReadResult read(std::string_view name, std::string& out) override {
    int status = 0;
    char* text = vornholm_storage_read(std::string(name).c_str(), &status);
    if (status == static_cast<int>(StoredRead::Missing)) return ReadResult::Missing;
    if (status == static_cast<int>(StoredRead::Blocked)) {
      log("the page's storage cannot be read; progress is kept for this visit only");
      return ReadResult::Missing;
    }
    out = takeString(text);
    return ReadResult::Ok;
  }
  bool write(std::string_view name, std::string_view data) override {
    return vornholm_storage_write(std::string(name).c_str(), std::string(data).c_str()) != 0;
  }
  // The copy is written before the original is removed, so a failed write leaves the record where
  // it was. The page's clock in whole milliseconds makes the new name: "save" set aside at 1234.5
  // ms becomes "save.unreadable-1234".
  bool setAside(std::string_view name) override {
    std::string old;
    if (read(name, old) != ReadResult::Ok) return false;
    const std::string aside =
        std::string(name) + ".unreadable-" + std::to_string(static_cast<long long>(emscripten_get_now()));
    if (!write(aside, old)) return false;
    vornholm_storage_remove(std::string(name).c_str());
    return true;
  }
};

class PageLinks final : public Links {
 public:
  void open(std::string_view url) override { vornholm_open_link(std::string(url).c_str()); }
};

class PageClock final : public Clock {
 public:
  double milliseconds() override { return emscripten_get_now() - start_; }

 private:
  double start_ = emscripten_get_now();
};

// The page has already connected the client, or failed to, before this object exists, so connect()
// just repeats that outcome.
class PagePortalClient final : public PortalClient {
 public:
  PagePortalClient(bool connected, std::string error) : connected_(connected), error_(std::move(error)) {}
  bool connect(std::string& error) override {
    if (!connected_) error = error_;
    return connected_;
  }
  bool submit(std::string_view key, std::int64_t value, std::string& error) override {
    // A script number is a double, so values are exact up to 2^53 and rounded beyond that.
    error = takeString(vornholm_client_submit(std::string(key).c_str(), static_cast<double>(value)));
    return error.empty();
  }

 private:
  bool connected_;
  std::string error_;
};

// Outcomes arrive from the page's callbacks and are handed on at the next poll,
// between frames, as the game expects of every load.
class PageLoader final : public Loader {
 public:
  void load(std::string_view url, Callbacks<std::span<const std::byte>> callbacks) override {
    const int id = nextId_++;
    // Stored before the request starts, so the callback finds it. The id travels through the page
    // in place of a pointer, and an id that is no longer in the map is ignored.
    bytes_[id] = {std::move(callbacks), {}};
    emscripten_async_wget2_data(std::string(url).c_str(), "GET", "", reinterpret_cast<void*>(id), 1,
                                &PageLoader::loaded, &PageLoader::failed, nullptr);
  }
  void loadModule(std::string_view url, std::string_view integrity,
                  Callbacks<std::shared_ptr<PortalClient>> callbacks) override {
    const int id = nextId_++;
    modules_[id] = std::move(callbacks);
    vornholm_load_client(id, std::string(url).c_str(), std::string(integrity).c_str());
  }
  std::optional<std::string> pageParameter(std::string_view name) override {
    char* text = vornholm_page_parameter(std::string(name).c_str());
    if (!text) return std::nullopt;
    return takeString(text);
  }
  void poll() override {
    if (ready_.empty()) return;  // an empty deque still allocates, and this runs every frame
    std::deque<std::function<void()>> ready;
    // Swapped out before running, so an outcome queued by one of these callbacks waits for the
    // next poll and does not disturb the loop.
    ready.swap(ready_);
    for (auto& outcome : ready) outcome();
  }

  // The page's callbacks are plain functions without an object; they find the loader here, so
  // runProgram() sets it before any load can start.
  static PageLoader* current;

  void clientOutcome(int id, ClientOutcome outcome, std::string message) {
    const auto it = modules_.find(id);
    if (it == modules_.end()) return;
    auto callbacks = std::move(it->second);
    // Erased before the outcome is queued, so a second report for the same id finds nothing and
    // the caller hears once.
    modules_.erase(it);
    ready_.push_back([callbacks = std::move(callbacks), outcome, message = std::move(message)] {
      switch (outcome) {
        case ClientOutcome::NotLoaded:
          if (callbacks.ioError) callbacks.ioError(message);
          break;
        case ClientOutcome::Refused:
          if (callbacks.securityError) callbacks.securityError(message);
          break;
        case ClientOutcome::Connected:
        case ClientOutcome::NoConnection:
          // A client that loaded but did not connect still answers, as a disconnected one.
          if (callbacks.complete) {
            callbacks.complete(std::make_shared<PagePortalClient>(outcome == ClientOutcome::Connected, message));
          }
          break;
      }
    });
  }

 private:
  struct Pending {
    Callbacks<std::span<const std::byte>> callbacks;
    std::vector<std::byte> data;
  };
  static void loaded(unsigned, void* arg, void* data, unsigned size) {
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(arg));
    auto it = current->bytes_.find(id);
    if (it == current->bytes_.end()) return;
    auto pending = std::make_shared<Pending>(std::move(it->second));
    current->bytes_.erase(it);
    const auto* first = static_cast<const std::byte*>(data);
    // The request was made with the flag that frees the buffer when this function returns, so the
    // bytes must be copied now.
    pending->data.assign(first, first + size);
    // Shared, so that copying the queued function does not copy the bytes. They go when poll()
    // drops its queue, so a receiver must copy what it wants to keep.
    current->ready_.push_back([pending] {
      if (pending->callbacks.complete) pending->callbacks.complete(pending->data);
    });
  }
  static void failed(unsigned, void* arg, int code, const char* status) {
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(arg));
    auto it = current->bytes_.find(id);
    if (it == current->bytes_.end()) return;
    auto callbacks = std::move(it->second.callbacks);
    current->bytes_.erase(it);
    // Reads like "HTTP 404 Not Found"; the status text may be null.
    const std::string text = "HTTP " + std::to_string(code) + " " + (status ? status : "");
    current->ready_.push_back([callbacks = std::move(callbacks), text] {
      if (callbacks.ioError) callbacks.ioError(text);
    });
  }

  int nextId_ = 1;
  std::map<int, Pending> bytes_;
  std::map<int, Callbacks<std::shared_ptr<PortalClient>>> modules_;
  std::deque<std::function<void()>> ready_;
};

PageLoader* PageLoader::current = nullptr;

// Everything the page keeps alive: the browser never returns from the loop.
struct Page {
  PageClock clock;
  // The seed is the page's time in microseconds, so visits differ in their draws.
  SeededRandom random{static_cast<std::uint64_t>(emscripten_get_now() * 1000)};
  PageStorage storage;
  PageLinks links;
  PageLoader loader;
  std::unique_ptr<Window> window;
  std::unique_ptr<Mixer> mixer;
  std::unique_ptr<Program> program;
  std::unique_ptr<FrameLoop> loop;
  FrameHooks hooks;
  double last = 0;
  double owed = 0;          // milliseconds of game frames not yet run
  long long framesRun = 0;  // game frames since the page opened
};

Page* page = nullptr;

constexpr double kFrameMs = 1000.0 / FrameLoop::kFramesPerSecond;

// The page's frames come at the display's rate; the game's come sixty a second.
void pageFrame() {
  const double now = emscripten_get_now();
  // The cap forgets long gaps: after ten seconds in a hidden tab, four frames at most are owed,
  // not six hundred.
  page->owed = std::min(page->owed + now - page->last, 4 * kFrameMs);
  page->last = now;
  // The 2 ms of slack lets a page frame that comes slightly early still run its game frame; the
  // debt goes below zero and the next one pays it back. At 144 Hz about 6.9 ms are added each
  // time, so a step runs on the third page frame, at 20.8 ms, and about 4.2 ms carry over.
  for (int i = 0; i < 4 && page->owed >= kFrameMs - 2; ++i) {
    page->loop->step(page->hooks);
    page->owed -= kFrameMs;
    ++page->framesRun;
  }
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) {
    // This queues the release of a held button, which takes effect at the next applyInput().
    page->program->stage().focusLost();
    page->program->focusLost();
  } else {
    page->program->focusGained();
  }
  return EM_FALSE;
}

void archiveLoaded(unsigned, void*, void* data, unsigned size) {
  const auto* first = static_cast<const std::byte*>(data);
  fullBytes.assign(first, first + size);
  // Set after the bytes are in place, so whoever sees the archive complete can read it. The
  // fraction becomes 1 here even if no progress was ever reported.
  arrival = {.arrived = 1, .complete = true, .failed = false};
}

void archiveFailed(unsigned, void*, int code, const char* status) {
  arrival.failed = true;
  const std::string text = "The game's pictures and sounds could not be loaded (HTTP " + std::to_string(code) + " " +
                           (status ? status : "") + "). Please reload the page.";
  log(text);
  vornholm_show_problem(text.c_str());
}

void archiveProgress(unsigned, void*, int loaded, int total) {
  // The total is 0 when the server does not tell the length; the fraction then stays as it was.
  if (total > 0) arrival.arrived = static_cast<double>(loaded) / total;
}

}  // namespace

std::span<const std::byte> bootArchiveBytes() { return bootBytes(); }

// A view, not a copy: its bytes belong to the buffer that archiveLoaded() fills.
std::span<const std::byte> embeddedArchiveBytes() { return fullBytes; }

ArchiveArrival archiveArrival() { return arrival; }

// This is the whole heap the program has claimed from the browser, free blocks included.
std::int64_t memoryInUse() { return static_cast<std::int64_t>(emscripten_get_heap_size()); }

int runProgram(const ProgramFactory& make) {
  // On the heap, because the main loop leaves this function without a normal return while the
  // callbacks go on using the page.
  page = new Page();
  PageLoader::current = &page->loader;
  // The services are installed before the program is made, so that its construction can already
  // use them.
  Services& s = services();
  s.clock = &page->clock;
  s.random = &page->random;
  s.storage = &page->storage;
  s.links = &page->links;
  s.loader = &page->loader;
  std::string error;
  page->window = Window::open(Window::Mode::Screen, error);
  if (!page->window) {
    log("vornholm: " + error);
    vornholm_show_problem(("The game cannot draw in this browser: " + error).c_str());
    return 1;
  }
  // Browsers let sound start only after a click; the mixer waits for it.
  page->mixer = openMixerOrSilence();
  s.mixer = page->mixer.get();
  emscripten_async_wget2_data("vornholm-assets.tar", "GET", "", nullptr, 1, &archiveLoaded, &archiveFailed,
                              &archiveProgress);
  page->program = make();
  page->loop = std::make_unique<FrameLoop>(*page->window, page->program->stage(), Tweens::global());
  page->hooks = hooksOf(*page->program);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &visibilityChanged);
  // Taken last, so that the time spent starting up is not owed as game frames.
  page->last = emscripten_get_now();
  // A rate of 0 means the browser's own animation frames. The final 1 makes the call leave by a
  // thrown exception, so the return below is not reached.
  emscripten_set_main_loop(&pageFrame, 0, 1);
  return 0;
}

}  // namespace platform

#ifdef VORNHOLM_TEST_HOOKS
// A test build tells its tests how many game frames have run, to measure the
// rate against the page's own.
extern "C" EMSCRIPTEN_KEEPALIVE double vornholm_test_frames() {
  // Gives 0 until runProgram() has made the page.
  return platform::page ? static_cast<double>(platform::page->framesRun) : 0;
}
#endif

// The load script calls this by name through ccall, which is why it has C linkage and is kept
// alive. The message lasts only for the call, so it is copied into a string.
extern "C" EMSCRIPTEN_KEEPALIVE void vornholm_client_outcome(int id, int code, const char* message) {
  if (platform::PageLoader::current) {
    platform::PageLoader::current->clientOutcome(id, static_cast<ClientOutcome>(code), message ? message : "");
  }
}
