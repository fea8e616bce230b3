#pragma once
// The yardstick that the game's frames are measured against: a plain scene of
// the stage's size drawn with nothing but SDL, the way the game draws, so that a
// figure means the same on a fast machine as on a slow one. Each frame draws an
// opaque background, 600 translucent sprites of 33 x 26 at random places (every
// other one mirrored) and one translucent layer over the whole stage, then
// presents. Off screen it draws into a surface with SDL's software renderer;
// in a window it takes the renderer that the game's window would take.
#include <memory>
#include <random>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

class ReferenceScene {
 public:
  static constexpr int kWidth = 800, kHeight = 480;
  static constexpr int kSprites = 600, kSpriteWidth = 33, kSpriteHeight = 26;

  // Null with the reason in `error` when SDL cannot draw there.
  static std::unique_ptr<ReferenceScene> offscreen(std::string& error);
  static std::unique_ptr<ReferenceScene> inWindow(std::string& error);
  ~ReferenceScene();
  ReferenceScene(const ReferenceScene&) = delete;
  ReferenceScene& operator=(const ReferenceScene&) = delete;

  // Draws one frame and presents it; in a window it first takes the window's events.
  void drawFrame();

 private:
  ReferenceScene() = default;
  bool makeTextures(std::string& error);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* background_ = nullptr;
  SDL_Texture* sprite_ = nullptr;
  SDL_Texture* layer_ = nullptr;
  std::minstd_rand random_{1};
};
