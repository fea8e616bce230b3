/*
 * Shows the stage and feeds it pointer input, in one of two modes. On screen, a frame is drawn at
 * stage size into a texture, which is then scaled into the window between black bars; off screen,
 * it is drawn straight into a memory surface. The same fitting rule places the picture and turns
 * pointer positions back into stage coordinates, so the two must keep using it together. Opening
 * comes first: the other methods rely on the SDL objects it creates.
 */
#include "Platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Platform/Renderer.h"
#include "Platform/Stage.h"

namespace platform {
namespace {

constexpr int kW = Stage::kWidth;
constexpr int kH = Stage::kHeight;

// Where the stage sits in a drawable of this size.
SDL_Rect fitStage(int drawableW, int drawableH) {
  // The smaller ratio wins, so the whole stage fits and the spare room becomes bars. The floor of
  // 0.01 keeps the scale above zero for an empty drawable, because mapPointer divides by the
  // resulting width and height.
  const double scale = std::max(0.01, std::min(drawableW / double(kW), drawableH / double(kH)));
  const int w = static_cast<int>(std::lround(kW * scale)), h = static_cast<int>(std::lround(kH * scale));
  // Integer division puts an odd spare pixel on the right or bottom: of 5 spare columns, 2 go left
  // and 3 right.
  return {(drawableW - w) / 2, (drawableH - h) / 2, w, h};
}

}  // namespace

std::unique_ptr<Window> Window::open(Mode mode, std::string& error) {
  // The constructor is private, so make_unique cannot be used. From here each early return
  // destroys a half-built window, which is why the destructor tests each SDL pointer.
  std::unique_ptr<Window> w(new Window());
  w->mode_ = mode;
  if (mode == Mode::Offscreen) {
    w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (w->surface_) w->sdlRenderer_ = SDL_CreateSoftwareRenderer(w->surface_);
    // Catches both failures, since without a surface no renderer was attempted and the pointer is
    // still null.
    if (!w->sdlRenderer_) {
      error = std::string("cannot draw off screen: ") + SDL_GetError();
      return nullptr;
    }
    w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_);
    return w;
  }
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
#endif
  // Auto-capture keeps mouse events coming while a button is held outside the window, so the stage
  // still learns of the release.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a player who
  // started the game would see nothing happen, so say so instead, unless such a
  // driver was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
    return nullptr;
  }
  // The largest whole multiple of the stage that fits the display.
  int factor = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Leaves at least 16 pixels across and 64 down free whenever the factor exceeds 1. The
    // division drops fractions, and a display too small for one full stage still gets factor 1.
    factor = std::max(1, std::min((usable.w - 16) / kW, (usable.h - 64) / kH));
  }
  w->window_ = SDL_CreateWindow("Vornholm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW * factor, kH * factor,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, kW / 2, kH / 2);
  w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  // Software drawing is the fallback when no accelerated renderer can be had.
  if (!w->sdlRenderer_) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->sdlRenderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  // A render target of fixed stage size: drawing never depends on the window's size, and
  // screenshot can read the unscaled picture back.
  w->stageTexture_ = SDL_CreateTexture(w->sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
  if (!w->stageTexture_) {
    error = std::string("cannot make the stage picture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureScaleMode(w->stageTexture_, SDL_ScaleModeNearest);
  w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_);
  // The index is the Cursor value, so the array must grow with that enum. A shape that could not
  // be created stays null, and pollEvents then leaves the pointer as it is.
  w->cursors_[static_cast<std::size_t>(Cursor::Arrow)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  w->cursors_[static_cast<std::size_t>(Cursor::Hand)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return w;
}

// Order matters: the Renderer goes before the SDL renderer it was built on, textures before the
// SDL renderer that owns them, and that renderer before the surface or window it draws into.
Window::~Window() {
  renderer_.reset();
  for (SDL_Cursor* c : cursors_) {
    if (c) SDL_FreeCursor(c);
  }
  if (upscaled_) SDL_DestroyTexture(upscaled_);
  if (stageTexture_) SDL_DestroyTexture(stageTexture_);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// Goes from window units to drawable pixels, then removes the bars and the scale. With a window
// 1000 wide and a drawable 2000 wide, x 100 becomes pixel 200; a left bar of 50 leaves 150 to
// divide by the scale. Outside the stage the result is false but the coordinates are still
// written; only a window without size leaves them untouched.
bool Window::mapPointer(int windowX, int windowY, float& stageX, float& stageY) const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
  if (ww <= 0 || wh <= 0) return false;
  const SDL_Rect fit = fitStage(dw, dh);
  const float px = windowX * float(dw) / float(ww), py = windowY * float(dh) / float(wh);
  stageX = (px - float(fit.x)) * kW / float(fit.w);
  stageY = (py - float(fit.y)) * kH / float(fit.h);
  return stageX >= 0 && stageY >= 0 && stageX < kW && stageY < kH;
}

WindowEvents Window::pollEvents(Stage& stage) {
  WindowEvents out;
  if (mode_ == Mode::Offscreen) return out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    float sx = 0, sy = 0;
    switch (e.type) {
      case SDL_QUIT:
        out.closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          out.focusLost = true;
          stage.focusLost();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          out.focusGained = true;
        } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
          // Keeps the last position and only marks the pointer as outside.
          stage.pointerMoved(stage.pointer(), false);
        }
        break;
      case SDL_MOUSEMOTION: {
        const bool inside = mapPointer(e.motion.x, e.motion.y, sx, sy);
        stage.pointerMoved({sx, sy}, inside);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT) break;
        const bool inside = mapPointer(e.button.x, e.button.y, sx, sy);
        // The position goes first, so that the press or release acts where this event happened,
        // even if no motion event came before it.
        stage.pointerMoved({sx, sy}, inside);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          stage.buttonPressed();
        } else {
          stage.buttonReleased();
        }
        break;
      }
      default:
        break;
    }
  }
  const Cursor wanted = stage.cursor();
  SDL_Cursor* shape = cursors_[static_cast<std::size_t>(wanted)];
  // Checked once the queue is empty, so the shape changes at most once per call. shownCursor_
  // starts empty and differs from any value, so the first call sets the shape too.
  if (wanted != shownCursor_ && shape) {
    SDL_SetCursor(shape);
    shownCursor_ = wanted;
  }
  return out;
}

bool Window::minimized() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Window::drawCalls() const { return renderer_->drawCalls(); }

std::uint64_t Window::framesDrawn() const { return renderer_->framesDrawn(); }

void Window::present(const Stage& stage) {
  if (mode_ == Mode::Offscreen) {
    renderer_->draw(stage);
    return;
  }
  if (minimized()) return;
  SDL_SetRenderTarget(sdlRenderer_, stageTexture_);
  renderer_->draw(stage);
  SDL_SetRenderTarget(sdlRenderer_, nullptr);
  // The clear paints with the current draw colour, so black has to be set first to colour the
  // bars.
  SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(sdlRenderer_, nullptr);
  SDL_RenderClear(sdlRenderer_);
  int dw = 0, dh = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
  const SDL_Rect fit = fitStage(dw, dh);
  const double scale = fit.w / double(kW);
  // The small tolerance absorbs rounding: 2.0000001 counts as 2, not 3. A scale of 1.5 gives 2, so
  // the stage is doubled and then reduced to three quarters.
  const int whole = static_cast<int>(std::ceil(scale - 1e-6));
  if (std::fabs(scale - std::round(scale)) < 1e-6 || whole <= 1) {
    // A whole multiple (or smaller than the stage): plain nearest-neighbour.
    SDL_RenderCopy(sdlRenderer_, stageTexture_, nullptr, &fit);
  } else {
    // In between: blow up by the next whole multiple, then ease down smoothly, so
    // every pixel stays crisp and equally wide.
    if (upscaledFactor_ != whole) {
      // Rebuilt only when the factor changes; resizing from 1.2 to 1.8 keeps the same doubled
      // texture.
      if (upscaled_) SDL_DestroyTexture(upscaled_);
      upscaled_ =
          SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW * whole, kH * whole);
      if (upscaled_) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
      // Recorded even if the texture could not be made, so creation is not tried again each frame;
      // until the factor changes, the stage is stretched directly.
      upscaledFactor_ = whole;
    }
    if (upscaled_) {
      SDL_SetRenderTarget(sdlRenderer_, upscaled_);
      SDL_RenderCopy(sdlRenderer_, stageTexture_, nullptr, nullptr);
      SDL_SetRenderTarget(sdlRenderer_, nullptr);
      SDL_RenderCopy(sdlRenderer_, upscaled_, nullptr, &fit);
    } else {
      SDL_RenderCopy(sdlRenderer_, stageTexture_, nullptr, &fit);
    }
  }
  SDL_RenderPresent(sdlRenderer_);
}

PixelBuffer Window::screenshot() const {
  PixelBuffer out(kW, kH);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kW * kH));
  if (mode_ == Mode::Offscreen) {
    SDL_LockSurface(surface_);
    for (int y = 0; y < kH; ++y) {
      // Rows are copied one by one because the pitch is in bytes and may be larger than the pixels
      // of a row need.
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                               y * surface_->pitch);
      std::copy(row, row + kW, pixels.begin() + y * kW);
    }
    SDL_UnlockSurface(surface_);
  } else {
    // SDL reads from the current render target, so the stage texture is selected for the read and
    // the window restored afterwards.
    SDL_SetRenderTarget(sdlRenderer_, stageTexture_);
    SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
    SDL_SetRenderTarget(sdlRenderer_, nullptr);
  }
  for (int y = 0; y < kH; ++y) {
    // Forces full opacity: 0x00123456 becomes 0xFF123456.
    for (int x = 0; x < kW; ++x) out.setPixel(x, y, pixels[static_cast<std::size_t>(y * kW + x)] | 0xFF000000u);
  }
  return out;
}

}  // namespace platform
