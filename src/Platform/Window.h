#pragma once
// Where the stage is shown: a real window (scaled by whole multiples when it can,
// with black bars, sharp at any size) or, for tests and screenshots, an off-screen
// picture drawn by SDL's software renderer, the same as without a GPU.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Pixels.h"

struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class Renderer;
class Stage;
enum class Cursor;

struct WindowEvents {
  bool closed = false;
  bool focusLost = false;
  bool focusGained = false;
};

class Window {
 public:
  enum class Mode { Screen, Offscreen };

  // Opens the window; null with the reason in `error` when there is no display.
  static std::unique_ptr<Window> open(Mode mode, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds the pointer and the button to the stage; reports closing and focus.
  WindowEvents pollEvents(Stage& stage);
  // Draws the stage and shows it; a minimised window draws nothing.
  void present(const Stage& stage);
  // The stage as last drawn.
  PixelBuffer screenshot() const;
  bool minimized() const;
  // Draws of the last frame drawn, and frames drawn since the window opened.
  int drawCalls() const;
  std::uint64_t framesDrawn() const;
  Mode mode() const { return mode_; }

 private:
  Window() = default;
  bool mapPointer(int windowX, int windowY, float& stageX, float& stageY) const;

  Mode mode_ = Mode::Offscreen;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // off screen: what the stage is drawn into
  SDL_Texture* stageTexture_ = nullptr;
  SDL_Texture* upscaled_ = nullptr;
  int upscaledFactor_ = 0;
  std::unique_ptr<Renderer> renderer_;
  std::array<SDL_Cursor*, 2> cursors_{};  // by Cursor: the arrow, then the hand
  std::optional<Cursor> shownCursor_;
};

}  // namespace platform
