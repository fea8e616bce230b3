/*
 * Paints the display tree back to front by walking it depth first, handing each child a state
 * combined from its ancestors' transform, alpha, colour, blend mode and clip. An image ends as a
 * plain filled rectangle or as a texture copy, with its glow drawn beneath it. Textures for
 * pictures, tinted copies and glows share one map, keyed by hashes of the buffer's id and the
 * look. Each entry remembers the picture version it was made from and the frame it was last used
 * in. The frame counter advanced by each draw is what ages entries out of the map.
 */
#include "Platform/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Platform/Display.h"
#include "Platform/Stage.h"

namespace platform {
namespace {

// The sweep runs every 60 frames, so an unused texture goes 301 to 360 frames after its last use.
constexpr std::uint64_t kEvictAfterFrames = 300;

// Depends on the order of the values: mixing 1 then 2 gives another key than 2 then 1, so a
// swapped x and y do not look alike.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// Hashes the bit pattern, not the number, so 0.0 and -0.0 give different keys. The cost is at most
// a second copy of the same texture.
std::uint64_t hashFloat(float f) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof f);
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

std::uint64_t hashTransform(const ColorTransform& t) {
  std::uint64_t h = 0;
  for (float f : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset, t.greenOffset,
                  t.blueOffset, t.alphaOffset}) {
    h = mix(h, hashFloat(f));
  }
  return h;
}

SDL_Rect toSdl(const Rect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.right())), y1 = static_cast<int>(std::lround(r.bottom()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// The SDL renderer is not owned here but must outlive this object, because destroying it also
// frees its textures.
Renderer::~Renderer() {
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

void Renderer::draw(const Stage& stage) {
  ++frame_;
  drawCalls_ = 0;
  const std::uint32_t bg = stage.backgroundColor();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, (bg >> 16) & 0xFF, (bg >> 8) & 0xFF, bg & 0xFF, 255);
  SDL_RenderClear(renderer_);
  State state;
  state.clip = {0, 0, static_cast<float>(Stage::kWidth), static_cast<float>(Stage::kHeight)};
  // The walk starts at the root's children, so a transform, alpha or mask set on the root itself
  // has no effect.
  for (const DisplayObject* child : stage.root().children()) drawObject(*child, state);
  // Otherwise the clip of the last object drawn would still bind whatever is drawn to this target
  // next.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % 60 == 0) evictUnused();
}

void Renderer::drawObject(const DisplayObject& object, const State& parent) {
  // Skips the whole subtree. An object serving as a mask is not painted; it only lends its
  // rectangle to the object it masks.
  if (!object.visible() || object.isMask() || object.alpha() <= 0) return;
  // A copy, so what one child changes never reaches its siblings.
  State state = parent;
  state.transform = parent.transform * object.localTransform();
  state.alpha = parent.alpha * object.alpha();
  state.color = parent.color.concat(object.colorTransform());
  // Normal means "as the parent": a Normal child inside an Add container is drawn with Add.
  if (object.blendMode() != BlendMode::Normal) state.blend = object.blendMode();
  if (const DisplayObject* mask = object.mask()) {
    // Masks only narrow the clip, so nested ones leave the area common to them all.
    state.clip = state.clip.intersected(Stage::maskRect(*mask));
    if (state.clip.empty()) return;
  }
  if (const Container* container = object.asContainer()) {
    for (const DisplayObject* child : container->children()) drawObject(*child, state);
  } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
    drawImage(*image, state);
  }
}

void Renderer::drawImage(const Image& image, const State& state) {
  const auto& pixels = image.pixels();
  if (!pixels) return;
  const IntRect source = image.sourceRect();
  if (source.w <= 0 || source.h <= 0) return;
  const float alpha = state.alpha * state.color.alphaMultiplier;
  if (alpha <= 0) return;
  // A filled rectangle cannot be turned and has no room for a glow, so those cases take the
  // texture path.
  if (source.w == 1 && source.h == 1 && !image.glow() && !state.transform.rotates()) {
    // transformPixel already applies the colour's alpha multiplier, so the state goes on with its
    // own alpha alone; passing `alpha` as well would count the multiplier twice.
    return fill(transformPixel(pixels->pixel(source.x, source.y), state.color), state);
  }

  if (const auto& glow = image.glow()) {
    int margin = 0;
    if (SDL_Texture* g = glowTexture(*pixels, source, *glow, margin)) {
      // The glow's colour is already in its texture, so the tint of the state is left out and only
      // alpha is modulated.
      SDL_SetTextureColorMod(g, 255, 255, 255);
      SDL_SetTextureAlphaMod(g, static_cast<Uint8>(std::clamp(alpha * glow->alpha, 0.0f, 1.0f) * 255));
      const float m = static_cast<float>(margin);
      // The glow reaches past the picture on every side: a 20 x 10 source with margin 4 is drawn
      // as 28 x 18 from (-4, -4).
      copy(g, {0, 0, source.w + 2 * margin, source.h + 2 * margin}, state,
           {-m, -m, static_cast<float>(source.w) + 2 * m, static_cast<float>(source.h) + 2 * m});
    }
  }

  const ColorTransform& c = state.color;
  SDL_Texture* tex = nullptr;
  bool opaque = false;
  Uint8 r = 255, g = 255, b = 255;
  // Plain multipliers go to SDL as a modulation, so one texture serves every such tint. The casts
  // to a byte need multipliers from 0 to 1.
  if (c.isPlainModulation()) {
    tex = texture(*pixels, pixels->id(), nullptr, &opaque);
    r = static_cast<Uint8>(c.redMultiplier * 255);
    g = static_cast<Uint8>(c.greenMultiplier * 255);
    b = static_cast<Uint8>(c.blueMultiplier * 255);
  } else {
    ColorTransform colourOnly = c;
    // Alpha is applied through alphaMod below. Left in, it would count twice, and each step of a
    // fade would make a new texture.
    colourOnly.alphaMultiplier = 1;
    tex = texture(*pixels, mix(pixels->id(), hashTransform(colourOnly)), &colourOnly, &opaque);
  }
  if (!tex) return;
  const auto alphaMod = static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
  SDL_SetTextureColorMod(tex, r, g, b);
  SDL_SetTextureAlphaMod(tex, alphaMod);
  // Even an opaque picture must be blended once it is faded, hence the test on the alpha actually
  // sent.
  copy(tex, source, state, {0, 0, static_cast<float>(source.w), static_cast<float>(source.h)},
       opaque && alphaMod == 255);
}

// A one-pixel picture stretched over a rectangle (a wash, a bar) is a filled
// rectangle: software renderers stretch a blended texture many times slower.
void Renderer::fill(std::uint32_t argb, const State& state) {
  const SDL_Rect dst = toSdl(state.transform.mapRect({0, 0, 1, 1}));
  const float alpha = static_cast<float>(argb >> 24) / 255.0f * state.alpha;
  if (dst.w <= 0 || dst.h <= 0 || alpha <= 0) return;
  const SDL_Rect clip = toSdl(state.clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, state.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF,
                         static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f));
  ++drawCalls_;
  SDL_RenderFillRect(renderer_, &dst);
}

// Draws `source` of the texture over `local` (in the object's space).
void Renderer::copy(SDL_Texture* tex, const IntRect& source, const State& state, Rect local, bool opaque) {
  // Blending an opaque picture gives the same pixels as copying it, at several
  // times the cost on a software renderer: the backdrops cover the whole stage.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // Add comes before the opaque shortcut, since a plain copy would replace what lies below instead
  // of adding to it.
  if (state.blend == BlendMode::Add) {
    blend = SDL_BLENDMODE_ADD;
  } else if (opaque) {
    blend = SDL_BLENDMODE_NONE;
  }
  SDL_SetTextureBlendMode(tex, blend);
  const SDL_Rect clip = toSdl(state.clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  const SDL_Rect src{source.x, source.y, source.w, source.h};
  const Affine& t = state.transform;
  ++drawCalls_;
  if (!t.rotates()) {
    const Rect dest = t.mapRect(local);
    const SDL_Rect dst = toSdl(dest);
    if (dst.w <= 0 || dst.h <= 0) return;
    // The destination size is never negative, so mirroring has to be passed as flip flags taken
    // from the signs of the scales.
    const int flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Rotation with a uniform or mirrored scale: find the angle and the two scales.
  const float sy = std::hypot(t.c, t.d);
  // (c, d) is where the local y axis lands. For a quarter turn with a = 0, b = 1, c = -1, d = 0
  // this gives 90 degrees and both scales 1. The length sy cannot be negative, so any mirroring
  // shows up in sx.
  const float angle = std::atan2(-t.c, t.d);
  const float sx = t.a * std::cos(angle) + t.b * std::sin(angle);
  const Point origin = t.apply({local.x, local.y});
  const float w = std::fabs(sx) * local.w, h = sy * local.h;
  SDL_FRect dst{origin.x, origin.y, w, h};
  SDL_FPoint pivot{0, 0};
  int flip = SDL_FLIP_NONE;
  // A mirrored picture extends to the other side of its origin. The rectangle moves left by its
  // width and the pivot to its right corner, so the turn still happens around the origin.
  if (sx < 0) {
    dst.x -= w;
    pivot.x = w;
    flip = SDL_FLIP_HORIZONTAL;
  }
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle * 180.0 / M_PI, &pivot, static_cast<SDL_RendererFlip>(flip));
}

// Entries store the version plus one, so 0 means never uploaded, even though a buffer's own
// versions start at 0. A changed picture refills its existing texture instead of getting a new
// one.
SDL_Texture* Renderer::texture(const PixelBuffer& pixels, std::uint64_t key, const ColorTransform* transform,
                               bool* opaque) {
  Cached& cached = textures_[key];
  cached.lastFrame = frame_;
  if (cached.texture && cached.version == pixels.version() + 1) {
    if (opaque) *opaque = cached.opaque;
    return cached.texture;
  }
  if (!cached.texture) {
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                       pixels.height());
    if (!cached.texture) {
      // The entry was made by the lookup above; removing it lets the next draw try again.
      textures_.erase(key);
      return nullptr;
    }
  }
  const std::size_t count = static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height());
  std::vector<std::uint32_t> scratch;
  const std::uint32_t* uploaded = pixels.argb(scratch);
  if (transform) {
    // For an indexed picture argb() has already filled `scratch`. A plain one is copied first, so
    // the transform never touches the picture itself.
    if (!pixels.indexed()) scratch.assign(uploaded, uploaded + count);
    for (std::uint32_t& p : scratch) p = transformPixel(p, *transform);
    uploaded = scratch.data();
  }
  SDL_UpdateTexture(cached.texture, nullptr, uploaded, pixels.width() * 4);
  // Judged after the transform, which can change alpha as well.
  cached.opaque = std::all_of(uploaded, uploaded + count, [](std::uint32_t p) { return p >> 24 == 0xFF; });
  cached.version = pixels.version() + 1;
  if (opaque) *opaque = cached.opaque;
  return cached.texture;
}

// Everything that shapes the ring is in the key. The glow's alpha is not: drawImage applies it
// while drawing, so a pulsing glow keeps its texture.
SDL_Texture* Renderer::glowTexture(const PixelBuffer& pixels, const IntRect& source, const Glow& glow, int& margin) {
  // Set before the cache lookup, because the caller needs the margin on a hit too. At least 1,
  // even without blur.
  margin = std::max(1, glow.blur);
  std::uint64_t key = mix(pixels.id(), 0x61F0);
  for (std::uint64_t v :
       {std::uint64_t(source.x), std::uint64_t(source.y), std::uint64_t(source.w), std::uint64_t(source.h),
        std::uint64_t(glow.color), std::uint64_t(glow.blur), hashFloat(glow.strength)}) {
    key = mix(key, v);
  }
  const auto found = textures_.find(key);
  if (found != textures_.end() && found->second.version == pixels.version() + 1) {
    found->second.lastFrame = frame_;
    return found->second.texture;
  }
  // A soft ring: the shape's alpha spread by a box blur, then made stronger.
  const int w = source.w + 2 * margin, h = source.h + 2 * margin;
  std::vector<float> a(static_cast<std::size_t>(w * h), 0), tmp(a.size(), 0);
  for (int y = 0; y < source.h; ++y) {
    for (int x = 0; x < source.w; ++x) {
      a[static_cast<std::size_t>((y + margin) * w + x + margin)] =
          static_cast<float>(pixels.pixel(source.x + x, source.y + y) >> 24) / 255.0f;
    }
  }
  const int r = margin;
  // Each pass averages 2r + 1 cells along rows into `tmp`, then along columns back into `a`. The
  // second pass turns the flat box into a slope: with r = 1, a lone 1 on a wide row becomes
  // thirds, then 1, 2, 3, 2, 1 ninths.
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -r; k <= r; ++k) sum += a[static_cast<std::size_t>(y * w + std::clamp(x + k, 0, w - 1))];
        tmp[static_cast<std::size_t>(y * w + x)] = sum / static_cast<float>(2 * r + 1);
      }
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -r; k <= r; ++k) sum += tmp[static_cast<std::size_t>(std::clamp(y + k, 0, h - 1) * w + x)];
        a[static_cast<std::size_t>(y * w + x)] = sum / static_cast<float>(2 * r + 1);
      }
    }
  }
  PixelBuffer out(w, h);
  const std::uint32_t rgb = glow.color & 0xFFFFFF;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float v = std::min(1.0f, a[static_cast<std::size_t>(y * w + x)] * glow.strength);
      out.setPixel(x, y, static_cast<std::uint32_t>(v * 255) << 24 | rgb);
    }
  }
  Cached& cached = textures_[key];
  if (cached.texture) SDL_DestroyTexture(cached.texture);
  // Forces a new upload: `out` counts its own versions, and one of them could match the number
  // stored for the old ring.
  cached.texture = nullptr;
  SDL_Texture* tex = texture(out, key, nullptr);
  // texture() recorded the version of the temporary `out`. The lookup above compares with the
  // source picture, so its version is put in instead.
  textures_[key].version = pixels.version() + 1;
  return tex;
}

void Renderer::evictUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // lastFrame is never ahead of frame_, so the unsigned difference cannot wrap.
    if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
