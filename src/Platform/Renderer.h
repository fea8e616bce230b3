#pragma once
// Draws the display tree with SDL's renderer, at the stage's own 800 x 480, on
// whole pixels. Pictures are uploaded once and again only when they change;
// tinted and glowing copies are made once per look and kept while in use.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Platform/Color.h"
#include "Platform/Geometry.h"
#include "Platform/Pixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class DisplayObject;
class Image;
class Stage;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the stage into the renderer's current target.
  void draw(const Stage& stage);
  // Draws of the last frame, and frames drawn so far.
  int drawCalls() const { return drawCalls_; }
  std::uint64_t framesDrawn() const { return frame_; }

 private:
  struct State {
    Affine transform;
    float alpha = 1;
    ColorTransform color;
    BlendMode blend = BlendMode::Normal;
    Rect clip{0, 0, 800, 480};
  };
  struct Cached {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::uint64_t lastFrame = 0;
    bool opaque = false;  // no pixel lets anything through
  };

  void drawObject(const DisplayObject& object, const State& parent);
  void drawImage(const Image& image, const State& state);
  void fill(std::uint32_t argb, const State& state);
  // `opaque`: the pixels cover what lies below whole, so they are copied, not blended.
  void copy(SDL_Texture* texture, const IntRect& source, const State& state, Rect local, bool opaque = false);
  // The picture on the renderer, uploaded again when it changed; `opaque` tells
  // whether every pixel of it is.
  SDL_Texture* texture(const PixelBuffer& pixels, std::uint64_t key, const ColorTransform* transform,
                       bool* opaque = nullptr);
  SDL_Texture* glowTexture(const PixelBuffer& pixels, const IntRect& source, const Glow& glow, int& margin);
  void evictUnused();

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Cached> textures_;
  std::uint64_t frame_ = 0;
  int drawCalls_ = 0;
};

}  // namespace platform
