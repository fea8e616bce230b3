#pragma once
// The machine behind every hero spell: one full-screen effect clip cut into
// named animations, played as a list of beats. The first beat shows the clip
// and sounds the spell; each later beat starts when the animation before it
// has finished, plays its own animation and may shake the world and apply the
// spell's effect in that frame; when the last animation has finished the clip
// hides and the spell is idle again. A spell's own file gives its animations,
// its beats and its effect.
//
// The computer's clip is the player's mirrored about x = 800 (placed there and
// turned to face left); the areas a spell hits do not turn with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/ResourcePool.h"
#include "Engine/SoundCollection.h"
#include "Spells/Spell.h"

class CustomMovieClip;
namespace platform {
class Clip;
}

class TimelineSpell : public Spell {
 public:
  // A vertical shake of the world layer: strength in pixels, first swing in
  // seconds. No strength, no shake.
  struct Shake {
    double strength = 0;
    double duration = 0;
  };
  struct Beat {
    std::string animation;
    Shake shake{};
    std::function<void()> effect;  // none: the beat only moves the clip on
  };
  // A part of the clip: indices counted from 0 (kLastFrame is the clip's last).
  struct Run {
    int first;
    int last;
    int times = 1;
  };
  struct Animation {
    std::string name;
    std::vector<Run> runs;
    double frameRate;
  };
  static constexpr int kLastFrame = -1;

  // The effect clip and how it plays: the asset, the spell's sound, its
  // animations, the one it rests on while hidden, and whether the computer's
  // is mirrored.
  struct EffectClip {
    const ClipAsset& asset;
    ESound SoundCollection::*sound;
    std::vector<Animation> animations;
    std::string idle = "standby";
    bool mirrored = true;
  };

  TimelineSpell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton,
                const PictureAsset& iconMini, CharacterId characterID, bool powerMagic, const EffectClip& clip);
  ~TimelineSpell() override;

  // The cut-in, then the clip advances, then one step of the beats.
  void update() override;
  void destroy() override;

 protected:
  // The step of the beats: starts the next one when the current animation has
  // finished, or finishes after the last.
  void advance();
  // The end of the pass: hides the clip and frees the spell.
  virtual void finish();
  // The clip on the stage, for frame scripts; null for a spell that is only read.
  platform::Clip* shownClip() const;
  void showClip(bool visible);

  std::unique_ptr<CustomMovieClip> effect;
  std::vector<Beat> beats;

 private:
  void startBeat(std::size_t index);

  ESound SoundCollection::*sound_;
};
