/*
 * Builds a fixed scene once and then draws it over and over with plain SDL calls. The two
 * factories differ in where the renderer comes from, a surface in memory or a real window, and
 * share makeTextures for the pictures. Each returns a scene only when all of it could be made, so
 * drawFrame uses the renderer and textures without checking them. The scene owns every SDL object
 * it holds and frees them in its destructor, dependants first.
 */
#include "ReferenceScene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A picture of the given size whose pixels (ARGB) come from `pixel(x, y)`.
template <class Pixel>
SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h, SDL_BlendMode blend, Pixel pixel) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y * w + x)] = pixel(x, y);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  // The pitch is in bytes: four for each ARGB pixel with no padding between rows, so 3200 for the
  // 800 pixel wide background.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

Uint32 argb(double a, double r, double g, double b) {
  // Callers pass values outside 0 to 255 on purpose. They are clamped before the cast, because
  // converting a negative double to an unsigned type is undefined.
  auto channel = [](double v) { return static_cast<Uint32>(std::clamp(v, 0.0, 255.0)); };
  return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// A round body like a unit's: clear outside, a soft rim of a few pixels, opaque inside.
Uint32 spritePixel(int x, int y) {
  // Measured from the pixel's centre and scaled so that the edges of the picture lie at -1 and 1,
  // which turns the oval into a unit circle.
  const double dx = (x + 0.5 - ReferenceScene::kSpriteWidth / 2.0) / (ReferenceScene::kSpriteWidth / 2.0);
  const double dy = (y + 0.5 - ReferenceScene::kSpriteHeight / 2.0) / (ReferenceScene::kSpriteHeight / 2.0);
  // 1 in the middle, 0 on the rim and negative in the corners. Times 1200 as alpha, it is opaque
  // from 255 / 1200 = 0.21 inwards, a rim of about 3.5 pixels at the sides and 2.8 at top and
  // bottom.
  const double inside = 1 - std::sqrt(dx * dx + dy * dy);
  return argb(inside * 1200, 90 + x * 5, 60 + y * 6, 40);
}

}  // namespace

std::unique_ptr<ReferenceScene> ReferenceScene::offscreen(std::string& error) {
  // The constructor is private, so make_unique cannot reach it. From here on an early return frees
  // whatever was already made.
  std::unique_ptr<ReferenceScene> scene(new ReferenceScene());
  scene->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scene->surface_) scene->renderer_ = SDL_CreateSoftwareRenderer(scene->surface_);
  // Covers both failures, since renderer_ also stays null when there is no surface to draw into.
  if (!scene->renderer_) {
    error = std::string("cannot draw off screen: ") + SDL_GetError();
    return nullptr;
  }
  if (!scene->makeTextures(error)) return nullptr;
  return scene;
}

std::unique_ptr<ReferenceScene> ReferenceScene::inWindow(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<ReferenceScene> scene(new ReferenceScene());
  scene->window_ = SDL_CreateWindow("reference scene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                    SDL_WINDOW_RESIZABLE);
  if (!scene->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // As the game's window does: a GPU renderer when there is one, else SDL's own.
  scene->renderer_ = SDL_CreateRenderer(scene->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!scene->renderer_) scene->renderer_ = SDL_CreateRenderer(scene->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!scene->renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  if (!scene->makeTextures(error)) return nullptr;
  return scene;
}

bool ReferenceScene::makeTextures(std::string& error) {
  background_ = makeTexture(renderer_, kWidth, kHeight, SDL_BLENDMODE_NONE,
                            [](int x, int y) { return argb(255, x % 256, y % 256, 64); });
  sprite_ = makeTexture(renderer_, kSpriteWidth, kSpriteHeight, SDL_BLENDMODE_BLEND, spritePixel);
  // The veil thickens towards the bottom right: alpha runs from 40 at the top left to 40 + 1278 /
  // 20 = 103 in the opposite corner.
  layer_ = makeTexture(renderer_, kWidth, kHeight, SDL_BLENDMODE_BLEND,
                       [](int x, int y) { return argb(40 + (x + y) / 20, 20, 30, 70); });
  if (background_ && sprite_ && layer_) return true;
  error = std::string("cannot make the scene's pictures: ") + SDL_GetError();
  return false;
}

ReferenceScene::~ReferenceScene() {
  // Textures belong to their renderer, and the renderer draws into the surface or window, so they
  // must go in this order.
  for (SDL_Texture* texture : {background_, sprite_, layer_}) {
    if (texture) SDL_DestroyTexture(texture);
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) {
    SDL_DestroyWindow(window_);
    // SDL counts the starts of a subsystem, so this gives back the one that inWindow() took.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void ReferenceScene::drawFrame() {
  if (window_) {
    SDL_Event event;
    // The events are dropped; taking them keeps the desktop from treating the window as hung.
    while (SDL_PollEvent(&event)) {
    }
  }
  SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
  for (int i = 0; i < kSprites; ++i) {
    // The remainder keeps the whole sprite on the stage: x is at most 766, and 766 + 33 = 799. The
    // generator has a fixed seed, so every new scene goes through the same places.
    const SDL_Rect to{static_cast<int>(random_() % (kWidth - kSpriteWidth)),
                      static_cast<int>(random_() % (kHeight - kSpriteHeight)), kSpriteWidth, kSpriteHeight};
    const auto flip = i % 2 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_RenderCopyEx(renderer_, sprite_, nullptr, &to, 0, nullptr, flip);
  }
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}
