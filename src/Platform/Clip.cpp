#include "Platform/Clip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/ClipData.h"

namespace platform {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.0f;
// Offsets and cells beyond this many frames or cells mean nothing; keeping
// them in range keeps the conversions to int defined.
constexpr float kFarthest = 1.0e6f;

// Where a layer stands in its clip's space. A group hands all of it down; the
// scales stay along each layer's own axes, so a group never shears.
struct Pose {
  float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

int floorMod(int a, int b) {
  const int m = a % b;
  return m < 0 ? m + b : m;
}

int wholeFrames(float v) { return static_cast<int>(std::floor(std::clamp(v, -kFarthest, kFarthest))); }

ColorTransform multiplying(std::uint32_t rgb) {
  ColorTransform t;
  t.redMultiplier = static_cast<float>((rgb >> 16) & 0xFF) / 255.0f;
  t.greenMultiplier = static_cast<float>((rgb >> 8) & 0xFF) / 255.0f;
  t.blueMultiplier = static_cast<float>(rgb & 0xFF) / 255.0f;
  return t;
}

// One white pixel: a wash stretches and colours it, so no wash costs more than
// one tiny texture, however much of the stage it covers.
const std::shared_ptr<const PixelBuffer>& whitePixel() {
  static const auto pixel = std::make_shared<const PixelBuffer>(1, 1, 0xFFFFFFFF);
  return pixel;
}

// Every clip alive, in the order made, so that a parent advances before the
// child clips it made. Never freed: a clip may die during static destruction.
std::vector<Clip*>& liveClips() {
  static auto* clips = new std::vector<Clip*>;
  return *clips;
}

// Counts the passes of advancePlaying, to know which pass a clip that code has
// just moved must sit out.
std::int64_t passes = 0;
bool inPass = false;

// Out of its life a layer is gone: not drawn, not hit, and no part of the bounds.
void hide(Image& image) {
  image.setVisible(false);
  image.setSource(IntRect{});
}

const std::vector<ClipLayer>& noLayers() {
  static const std::vector<ClipLayer> none;
  return none;
}

}  // namespace

struct Clip::Impl {
  struct Named {
    std::string_view name;
    std::unique_ptr<Container> holder;  // code's to hide; the timeline never touches it
    std::optional<int> pin;
  };
  struct Child {
    std::string_view name;
    std::unique_ptr<Clip> clip;
  };

  Impl(Clip& owner, std::shared_ptr<const ClipData> clipData, const ClipLayer* timeline)
      : self(owner), data(std::move(clipData)) {
    if (timeline) {
      layers = timeline->group;
      frames = timeline->frames;
    } else if (data) {
      layers = &data->layers;
      frames = data->frames;
    }
    scripts.resize(static_cast<std::size_t>(frames) + 1);
  }

  void show(int frame) {
    nextImage = nextNamed = nextChild = 0;
    walk(*layers, frame, Pose{}, 0, true, self, std::nullopt);
  }

  void walk(const std::vector<ClipLayer>& group, int now, const Pose& parent, std::int64_t family, bool active,
            Container& into, std::optional<int> pin);
  Pose poseOf(const ClipLayer& layer, int i, std::int64_t serial, float t, const Pose& parent) const;
  Image& leaf(const ClipLayer& layer, Container& into);
  void placePicture(const ClipLayer& layer, const Pose* pose, float t, std::optional<int> pin, Container& into);
  void placeWash(const ClipLayer& layer, const Pose* pose, Container& into);
  void placeChild(const ClipLayer& layer, const Pose* pose, Container& into);

  Clip& self;
  std::shared_ptr<const ClipData> data;
  const std::vector<ClipLayer>* layers = &noLayers();
  int frames = 1;
  std::vector<Named> named;
  std::vector<Child> children;
  std::vector<std::unique_ptr<Image>> images;
  std::vector<std::shared_ptr<std::function<void()>>> scripts;  // by frame; [0] unused
  // The first show builds the tree as it walks, so building and showing always
  // meet the layers in one order; later shows take the objects back in turn.
  bool building = false;
  std::size_t nextImage = 0, nextNamed = 0, nextChild = 0;
};

void Clip::Impl::walk(const std::vector<ClipLayer>& group, int now, const Pose& parent, std::int64_t family,
                      bool active, Container& into, std::optional<int> pin) {
  for (const ClipLayer& layer : group) {
    Container* here = &into;
    std::optional<int> pinned = pin;
    if (!layer.name.empty()) {
      if (building) {
        Named& made = named.emplace_back();
        made.name = layer.name;
        made.holder = std::make_unique<Container>();
        into.addChild(*made.holder);
      }
      Named& n = named[nextNamed++];
      here = n.holder.get();
      if (n.pin) pinned = n.pin;
    }
    for (int i = 0; i < layer.repeat; ++i) {
      const std::int64_t serial = family * layer.repeat + i;
      int t = now - layer.start - wholeFrames(layer.offset(CopyField::Start, i, serial));
      const bool on = active && t >= 0 && (!layer.life || t < *layer.life);
      if (on && layer.loop) t = floorMod(t, *layer.loop);
      const float ft = static_cast<float>(t);
      const Pose pose = on ? poseOf(layer, i, serial, ft, parent) : Pose{};
      const Pose* shown = on ? &pose : nullptr;
      switch (layer.kind) {
        case LayerKind::Picture:
          placePicture(layer, shown, ft, pinned, *here);
          break;
        case LayerKind::Wash:
          placeWash(layer, shown, *here);
          break;
        case LayerKind::Group:
          walk(*layer.group, t, pose, serial, on, *here, pinned);
          break;
        case LayerKind::ChildClip:
          placeChild(layer, shown, *here);
          break;
      }
    }
  }
}

Pose Clip::Impl::poseOf(const ClipLayer& layer, int i, std::int64_t serial, float t, const Pose& parent) const {
  const auto offset = [&](CopyField field) { return layer.offset(field, i, serial); };
  const float turn = parent.rotation * kRadians;
  const float cs = std::cos(turn), sn = std::sin(turn);
  const float x = (layer.x.at(t) * offset(CopyField::ReachX) + offset(CopyField::X)) * parent.scaleX;
  const float y = (layer.y.at(t) * offset(CopyField::ReachY) + offset(CopyField::Y)) * parent.scaleY;
  const float size = layer.scale.at(t) * offset(CopyField::Scale);
  // Under a mirror a turn runs the other way.
  const float spin = parent.scaleX * parent.scaleY < 0 ? -1.0f : 1.0f;
  Pose pose;
  pose.x = parent.x + x * cs - y * sn;
  pose.y = parent.y + x * sn + y * cs;
  pose.scaleX = parent.scaleX * size * layer.scaleX.at(t);
  pose.scaleY = parent.scaleY * size * layer.scaleY.at(t);
  pose.rotation = parent.rotation + (layer.rotation.at(t) + offset(CopyField::Rotation)) * spin;
  // A transparent layer stays in place (it is still hit and measured) but hides what it holds.
  pose.alpha = std::max(0.0f, parent.alpha * layer.alpha.at(t));
  return pose;
}

Image& Clip::Impl::leaf(const ClipLayer& layer, Container& into) {
  if (building) {
    auto& image = images.emplace_back(std::make_unique<Image>());
    image->setPixels(layer.kind == LayerKind::Wash ? whitePixel() : layer.picture.pixels);
    if (layer.tint) image->setColorTransform(multiplying(*layer.tint));
    if (layer.add) image->setBlendMode(BlendMode::Add);
    into.addChild(*image);
  }
  return *images[nextImage++];
}

void Clip::Impl::placePicture(const ClipLayer& layer, const Pose* pose, float t, std::optional<int> pin,
                              Container& into) {
  Image& image = leaf(layer, into);
  if (!pose) return hide(image);
  const ClipPicture& picture = layer.picture;
  const int cellWidth = picture.pixels->width() / picture.cells;
  const float cells = static_cast<float>(picture.cells);
  float cell = pin ? static_cast<float>(*pin) : std::floor(std::clamp(layer.cell.at(t), -kFarthest, kFarthest));
  cell = std::fmod(cell, cells);
  if (cell < 0) cell += cells;
  image.setSource(IntRect{static_cast<int>(cell) * cellWidth, 0, cellWidth, picture.pixels->height()});
  // The image's origin is its top-left corner: put the pivot on the pose.
  const float ox = -picture.pivotX * pose->scaleX, oy = -picture.pivotY * pose->scaleY;
  const float turn = pose->rotation * kRadians;
  const float cs = std::cos(turn), sn = std::sin(turn);
  image.setPosition(pose->x + ox * cs - oy * sn, pose->y + ox * sn + oy * cs);
  image.setScaleX(pose->scaleX);
  image.setScaleY(pose->scaleY);
  image.setRotation(pose->rotation);
  image.setAlpha(pose->alpha);
  image.setVisible(true);
}

void Clip::Impl::placeWash(const ClipLayer& layer, const Pose* pose, Container& into) {
  Image& image = leaf(layer, into);
  if (!pose) return hide(image);
  const Rect& r = layer.rect;
  image.setSource(IntRect{0, 0, 1, 1});
  // A wash follows its group's position and scale but never turns.
  image.setPosition(pose->x + r.x * pose->scaleX, pose->y + r.y * pose->scaleY);
  image.setScaleX(r.w * pose->scaleX);
  image.setScaleY(r.h * pose->scaleY);
  image.setRotation(0);
  image.setAlpha(pose->alpha);
  image.setVisible(true);
}

void Clip::Impl::placeChild(const ClipLayer& layer, const Pose* pose, Container& into) {
  if (building) {
    Child& made = children.emplace_back();
    made.name = layer.name;
    made.clip.reset(new Clip(data, &layer));
    into.addChild(*made.clip);
  }
  Clip& child = *children[nextChild++].clip;
  if (!pose) {
    // A container keeps its bounds while hidden; at scale 0 it has none.
    child.setVisible(false);
    child.setScaleX(0);
    child.setScaleY(0);
    return;
  }
  child.setPosition(pose->x, pose->y);
  child.setScaleX(pose->scaleX);
  child.setScaleY(pose->scaleY);
  child.setRotation(pose->rotation);
  child.setAlpha(pose->alpha);
  child.setVisible(true);
}

Clip::Clip(std::shared_ptr<const ClipData> data) : Clip(std::move(data), nullptr) {}

Clip::Clip(std::shared_ptr<const ClipData> data, const ClipLayer* timeline)
    : impl_(std::make_unique<Impl>(*this, std::move(data), timeline)) {
  liveClips().push_back(this);
  impl_->building = true;
  impl_->show(1);
  impl_->building = false;
  frame_ = 1;
}

Clip::~Clip() {
  auto& clips = liveClips();
  clips.erase(std::remove(clips.begin(), clips.end(), this), clips.end());
}

int Clip::totalFrames() const { return impl_->frames; }

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  enter(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  holdForOneFrame();
  enter(frame);
}

void Clip::play() {
  if (playing_) return;
  playing_ = true;
  holdForOneFrame();
}

void Clip::stop() { playing_ = false; }

void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (frame < 1 || frame > totalFrames()) return;
  auto& slot = impl_->scripts[static_cast<std::size_t>(frame)];
  slot = script ? std::make_shared<std::function<void()>>(std::move(script)) : nullptr;
}

Clip* Clip::childClip(std::string_view name) {
  for (const Impl::Child& child : impl_->children) {
    if (child.name == name) return child.clip.get();
  }
  return nullptr;
}

DisplayObject* Clip::layer(std::string_view name) {
  for (const Impl::Named& n : impl_->named) {
    if (n.name == name) return n.holder.get();
  }
  return nullptr;
}

void Clip::pinCell(std::string_view name, std::optional<int> cell) {
  for (Impl::Named& n : impl_->named) {
    if (n.name == name) n.pin = cell;
  }
  impl_->show(frame_);
}

void Clip::enter(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_) return;
  frame_ = frame;
  impl_->show(frame);
  // The script goes last and runs from a copy: it may replace itself, move the
  // clip again or destroy it.
  if (const auto script = impl_->scripts[static_cast<std::size_t>(frame)]) (*script)();
}

// Code that sends a clip to a frame, or starts it, sees that frame drawn once
// before the clip moves on, whether or not this frame's pass has run yet.
void Clip::holdForOneFrame() { heldUntilPass_ = inPass ? passes : passes + 1; }

void Clip::advancePlaying() {
  // Scripts may make, destroy, start or stop clips: walk a list of handles taken
  // first. It keeps its capacity, so a steady scene allocates nothing here.
  static std::vector<std::weak_ptr<DisplayObject*>> due;
  due.clear();
  for (Clip* clip : liveClips()) {
    if (clip->playing_) due.push_back(clip->handle());
  }
  ++passes;
  inPass = true;
  for (const auto& handle : due) {
    const auto alive = handle.lock();
    if (!alive || !*alive) continue;
    auto* clip = static_cast<Clip*>(*alive);
    if (!clip->playing_ || clip->heldUntilPass_ == passes) continue;
    clip->enter(clip->frame_ >= clip->totalFrames() ? 1 : clip->frame_ + 1);
  }
  inPass = false;
}

}  // namespace platform
