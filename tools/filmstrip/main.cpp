// vornholm-filmstrip: draws chosen frames of a clip with the game's own player
// and renderer, off screen, into one picture, so that a clip is judged as the
// game shows it. It also runs the asset check on the clip and says which frame
// draws the most.
//
//   vornholm-filmstrip CLIP.json [FRAME ...] [--out STRIP.png] [--mirror] [--full] [--backdrop PICTURE.png]
//                      [--play CHILD@FRAME] [--hold CHILD=FRAME] [--centred] [--time] [--no-hud]
//
// The clip's pictures are read from parts.json and parts/ beside it. Without
// frames it shows the clip's own "filmstrip" frames, or eight spread over it.
// Frames are tiles of 400 x 240 (800 x 480 with --full), two to a row, over a
// neutral field with the lane marked, or over a backdrop picture of the stage's
// size. The clip plays on the spells layer of a real battle, under the battle's
// own HUD, as a player sees it; --no-hud leaves the HUD out. --mirror plays it
// as the enemy casts it: flipped about x 400, under the same HUD.
// Child clips are code's to drive: --play starts one from its frame 1 when the
// clip enters the given frame, --hold keeps one on a frame. With either, the
// clip is played from frame 1 as the game plays it, one frame per frame.
// --centred places a clip drawn about its middle at half its size, as the
// sponsor's screen places its logo; that screen has no HUD. --time draws every
// frame of the clip three times more, without the HUD, and says how long the
// slowest took and the mean, with the renderer the window has (off screen, the
// software one, which draws on this thread). It counts processor time, and each
// frame by its fastest draw, so that a busy machine does not blur the figure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HudBattle.h"
#include "Platform/Clip.h"
#include "Platform/ClipCheck.h"
#include "Platform/ClipPictures.h"
#include "Platform/Stage.h"
#include "Platform/Window.h"

namespace {

using platform::PixelBuffer;

constexpr std::uint32_t kField = 0xFF8A8F86;
constexpr std::uint32_t kLane = 0xFF767A70;
constexpr int kLaneTop = 260, kLaneBottom = 440;
constexpr int kDefaultFrames = 8;
constexpr int kColumns = 2;
constexpr int kTimedDraws = 3;  // --time counts each frame by the fastest of these

// Digits of 3 x 5 dots, top row first, for the frame numbers.
constexpr int kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// What code does to a child clip while the clip plays.
struct ChildCue {
  std::string name;
  int frame = 1;
  bool play = false;  // start it from its frame 1 on `frame`, or else hold it on `frame`
};

struct Options {
  std::string clip;
  std::vector<ChildCue> cues;
  std::vector<int> frames;
  std::string out;
  std::string backdrop;
  bool mirror = false;
  bool full = false;
  bool centred = false;
  bool time = false;
  bool hud = true;
};

std::optional<std::vector<std::byte>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
  return bytes;
}

std::shared_ptr<const PixelBuffer> readPicture(const std::string& path) {
  const auto bytes = readFile(path);
  if (!bytes) return nullptr;
  auto picture = PixelBuffer::decodePng(*bytes);
  return picture ? std::make_shared<const PixelBuffer>(std::move(*picture)) : nullptr;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string stemOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// "NAME@FRAME" or "NAME=FRAME".
std::optional<ChildCue> parseCue(const std::string& arg, char mark) {
  const auto at = arg.find(mark);
  if (at == 0 || at == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const long frame = std::strtol(arg.c_str() + at + 1, &end, 10);
  if (*end != '\0' || frame < 1 || frame > 1000000) return std::nullopt;
  return ChildCue{arg.substr(0, at), static_cast<int>(frame), mark == '@'};
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--out" || arg == "--backdrop") && i + 1 < argc) {
      (arg == "--out" ? options.out : options.backdrop) = argv[++i];
    } else if ((arg == "--play" || arg == "--hold") && i + 1 < argc) {
      const auto cue = parseCue(argv[++i], arg == "--play" ? '@' : '=');
      if (!cue) return false;
      options.cues.push_back(*cue);
    } else if (arg == "--mirror") {
      options.mirror = true;
    } else if (arg == "--full") {
      options.full = true;
    } else if (arg == "--centred") {
      options.centred = true;
    } else if (arg == "--time") {
      options.time = true;
    } else if (arg == "--no-hud") {
      options.hud = false;
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else if (options.clip.empty()) {
      options.clip = arg;
    } else {
      char* end = nullptr;
      const long frame = std::strtol(arg.c_str(), &end, 10);
      if (*end != '\0' || frame < 0 || frame > 1000000) return false;
      options.frames.push_back(static_cast<int>(frame));
    }
  }
  if (options.out.empty()) options.out = stemOf(options.clip) + ".png";
  return !options.clip.empty();
}

// Halves a picture, each pixel the mean of four.
PixelBuffer halved(const PixelBuffer& full) {
  PixelBuffer half(full.width() / 2, full.height() / 2);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      std::uint32_t sum[3] = {0, 0, 0};
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const std::uint32_t p = full.pixel(2 * x + dx, 2 * y + dy);
        for (int c = 0; c < 3; ++c) sum[c] += (p >> (16 - 8 * c)) & 0xFF;
      }
      half.setPixel(x, y, 0xFF000000 | (sum[0] + 2) / 4 << 16 | (sum[1] + 2) / 4 << 8 | (sum[2] + 2) / 4);
    }
  }
  return half;
}

// The frame's number in white on a black box, bottom left of the tile.
void label(PixelBuffer& tile, int frame) {
  const std::string digits = std::to_string(frame);
  constexpr int kDot = 2, kAdvance = 4 * kDot, kPad = 3;
  const int boxW = static_cast<int>(digits.size()) * kAdvance + 2 * kPad - kDot, boxH = 5 * kDot + 2 * kPad;
  const int left = 0, top = tile.height() - boxH;
  tile.fillRect({left, top, boxW, boxH}, 0xFF000000);
  for (std::size_t d = 0; d < digits.size(); ++d) {
    const int glyph = kDigits[digits[d] - '0'];
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        if (!(glyph >> (14 - row * 3 - col) & 1)) continue;
        tile.fillRect({left + kPad + static_cast<int>(d) * kAdvance + col * kDot, top + kPad + row * kDot, kDot, kDot},
                      0xFFFFFFFF);
      }
    }
  }
}

std::vector<int> spread(int total) {
  std::vector<int> frames;
  for (int i = 0; i < kDefaultFrames; ++i) frames.push_back(1 + (total - 1) * (2 * i + 1) / (2 * kDefaultFrames));
  return frames;
}

int run(const Options& options) {
  const std::string folder = folderOf(options.clip);
  const auto table = readFile(folder + "/parts.json");
  if (!table) return std::fprintf(stderr, "%s/parts.json: missing\n", folder.c_str()), 2;
  const platform::PictureTable pictures = platform::readPictureTable(
      *table, [&folder](std::string_view path) { return readPicture(folder + "/" + std::string(path)); });
  if (!pictures.resolver) return std::fprintf(stderr, "%s/parts.json: %s\n", folder.c_str(), pictures.error.c_str()), 2;
  const auto json = readFile(options.clip);
  if (!json) return std::fprintf(stderr, "%s: missing\n", options.clip.c_str()), 2;
  const platform::ClipParseResult parsed = platform::parseClip(*json, pictures.resolver);
  if (!parsed.data) return std::fprintf(stderr, "%s: %s\n", options.clip.c_str(), parsed.error.c_str()), 1;

  // The sponsor's screen, where a centred clip plays, has no battle around it.
  std::unique_ptr<HudBattle> battle;
  std::unique_ptr<platform::Window> ownWindow;
  platform::Stage ownStage;
  if (options.hud && !options.centred) {
    try {
      battle = std::make_unique<HudBattle>();
    } catch (const std::runtime_error& e) {
      return std::fprintf(stderr, "the battle HUD: %s\n", e.what()), 2;
    }
  } else {
    std::string error;
    ownWindow = platform::Window::open(platform::Window::Mode::Offscreen, error);
    if (!ownWindow) return std::fprintf(stderr, "%s\n", error.c_str()), 2;
  }
  platform::Stage& stage = battle ? battle->stage() : ownStage;
  platform::Window* window = battle ? &battle->window() : ownWindow.get();
  platform::Container& scene = battle ? battle->spellsLayer() : ownStage.root();
  stage.setBackgroundColor(kField & 0xFFFFFF);
  auto lane = std::make_shared<PixelBuffer>(platform::Stage::kWidth, kLaneBottom - kLaneTop, kLane);
  platform::Image ground(lane);
  ground.setY(kLaneTop);
  std::shared_ptr<const PixelBuffer> backdrop;
  if (!options.backdrop.empty()) {
    backdrop = readPicture(options.backdrop);
    if (!backdrop) return std::fprintf(stderr, "%s: missing or not a PNG\n", options.backdrop.c_str()), 2;
    ground.setPixels(backdrop);
    ground.setY(0);
  }
  scene.addChild(ground);
  platform::Clip clip(parsed.data);
  if (options.mirror) {
    clip.setX(platform::Stage::kWidth);
    clip.setScaleX(-1);
  }
  if (options.centred) clip.setPosition(clip.width() / 2, clip.height() / 2);
  scene.addChild(clip);
  for (const ChildCue& cue : options.cues) {
    platform::Clip* child = clip.childClip(cue.name);
    if (!child) return std::fprintf(stderr, "%s: no child clip %s\n", options.clip.c_str(), cue.name.c_str()), 2;
    if (cue.play) {
      clip.addFrameScript(cue.frame, [child] { child->gotoAndPlay(1); });
    } else {
      child->gotoAndStop(cue.frame);
    }
  }

  const std::vector<int> frames = !options.frames.empty()           ? options.frames
                                  : !parsed.data->filmstrip.empty() ? parsed.data->filmstrip
                                                                    : spread(clip.totalFrames());
  const int tileW = options.full ? platform::Stage::kWidth : platform::Stage::kWidth / 2;
  const int tileH = options.full ? platform::Stage::kHeight : platform::Stage::kHeight / 2;
  const int rows = (static_cast<int>(frames.size()) + kColumns - 1) / kColumns;
  PixelBuffer sheet(kColumns * tileW, rows * tileH, 0xFF000000);
  const auto shoot = [&](std::size_t i) {
    window->present(stage);
    PixelBuffer tile = options.full ? window->screenshot() : halved(window->screenshot());
    label(tile, frames[i]);
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    sheet.copyPixels(tile, {0, 0, tileW, tileH}, column * tileW, row * tileH);
  };
  if (options.cues.empty()) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      clip.gotoAndStop(frames[i]);
      shoot(i);
    }
  } else {
    // As the game does it: each frame code moves the clip, then playing child clips advance, then the frame is drawn.
    const int last = *std::max_element(frames.begin(), frames.end());
    for (int frame = 1; frame <= last; ++frame) {
      clip.gotoAndStop(frame);
      platform::Clip::advancePlaying();
      for (std::size_t i = 0; i < frames.size(); ++i) {
        if (std::max(frames[i], 1) == frame) shoot(i);
      }
    }
  }
  if (!sheet.savePng(options.out)) return std::fprintf(stderr, "%s: cannot write\n", options.out.c_str()), 2;

  if (options.time) {
    if (battle) battle->hideHud();
    double slowest = 0, total = 0;
    int slowestFrame = 1;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
      clip.gotoAndStop(frame);
      double ms = 0;
      for (int draw = 0; draw < kTimedDraws; ++draw) {
        const std::clock_t start = std::clock();
        window->present(stage);
        const double took = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        ms = draw == 0 ? took : std::min(ms, took);
      }
      total += ms;
      if (ms > slowest) slowest = ms, slowestFrame = frame;
    }
    std::printf("%s: slowest frame %d took %.2f ms, the mean %.2f ms\n", stemOf(options.clip).c_str(), slowestFrame,
                slowest, total / clip.totalFrames());
  }

  const platform::ClipReport report = platform::checkClip(parsed.data);
  std::printf("%s: %d draws at frame %d; wrote %s\n", stemOf(options.clip).c_str(), report.mostDraws,
              report.busiestFrame, options.out.c_str());
  for (const std::string& fault : report.faults) std::fprintf(stderr, "%s: %s\n", options.clip.c_str(), fault.c_str());
  return report.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(
        stderr,
        "usage: vornholm-filmstrip CLIP.json [FRAME ...] [--out STRIP.png] [--mirror] [--full] "
        "[--backdrop PICTURE.png] [--play CHILD@FRAME] [--hold CHILD=FRAME] [--centred] [--time] [--no-hud]\n");
    return 2;
  }
  return run(options);
}
