#pragma once
// A real battle for spell tests: the whole game off screen on Magnus's level,
// with his plan silenced, each castle holding the spells a test gives it. The
// sound effects play on a mixer that records what starts, each shake of the
// world is measured as it starts, and time counts from the cast.
//
// The castles make no mana of their own here, so a test sets what they hold.
// Units are trained by the real castles and then put where a test wants them,
// with that spot as their home; they stand there unless a spell moves them.
// Tests keep them out of sight of each other, and out of reach of the castle
// archers (hostile units between x 210 and 590).
#include <memory>
#include <vector>

#include "Castles/IACastle.h"
#include "Castles/PlayerCastle.h"
#include "Engine/ESound.h"
#include "GameStates/PlayFixture.h"
#include "LevelDatas/Identifiers.h"
#include "Spells/Spell.h"
#include "Support/ScriptedRandom.h"
#include "Units/Unit.h"

// Remembers which sounds were started.
class RecordingMixer final : public platform::Mixer {
 public:
  SoundId load(std::span<const std::byte>, bool) override { return next_++; }
  ChannelId play(SoundId sound, double, int) override {
    played.push_back(sound);
    return ++channel_;
  }
  void stop(ChannelId) override {}
  void setVolume(ChannelId, double) override {}
  void setMasterVolume(double) override {}

  std::vector<SoundId> played;

 private:
  SoundId next_ = 0;
  ChannelId channel_ = 0;
};

class SpellBattle : public PlayFixture {
 protected:
  using Id = LevelIdentifiers;
  static constexpr unsigned ALLY = EntitySprite::ALLY;
  static constexpr unsigned ENEMY = EntitySprite::ENEMY;

  // A shake of the world layer: when it started, how far and how fast its
  // first swing went.
  struct RecordedShake {
    double time;
    double strength;
    double duration;
  };

  void SetUp() override {
    PlayFixture::SetUp();
    platform::services().mixer = &mixer;
    platform::services().random = &draws;
    h.afterGameFrame = [this] {
      if (recordShakes) measureShake();
    };
  }
  // The recording mixer and the draws go before the game does: the game's
  // sounds and units must not reach them while it is taken down.
  void TearDown() override {
    h.afterGameFrame = nullptr;
    platform::services().mixer = nullptr;
    platform::services().random = &h.random;
    PlayFixture::TearDown();
  }

  // Starts the battle with the spell as the side's normal (or power) spell,
  // cast by the hero, and gives the spell.
  Spell& battleWith(unsigned side, Id::SpellId id, bool power = false,
                    Id::CharacterId hero = Id::CHARACTER_LEX_PALADIN) {
    auto quiet = std::make_shared<Quiet<LevelDataMagnus>>();
    const bool ally = side == ALLY;
    (ally ? (power ? quiet->allySpell2 : quiet->allySpell1) : (power ? quiet->enemySpell2 : quiet->enemySpell1)) = id;
    (ally ? quiet->allyCharacter : quiet->enemyCharacter) = hero;
    quiet->castleDefinition.upgradeLimit = 5;  // so that a test may raise a castle
    level = quiet;
    start(Defines::WEB_DISTRIBUTION_MODE);
    Defines::bitmapCache[std::string(ResourcePool::ImgTransparentButton.name)] =
        std::make_shared<platform::PixelBuffer>(Defines::stageWidth, Defines::stageHeight);
    PlayState& b = show<PlayState>(level);
    EXPECT_TRUE(runUntil([&] { return b.state == MatchState::Running; }, 1));
    for (Castle* castle : {static_cast<Castle*>(&blue()), static_cast<Castle*>(&red())}) {
      castle->manaIncrement = 0;
      castle->mana = 0;
    }
    frames = 0;
    return *(power ? castleOf(side).spell2 : castleOf(side).spell1);
  }

  Castle& castleOf(unsigned side) { return side == ALLY ? static_cast<Castle&>(blue()) : static_cast<Castle&>(red()); }
  static unsigned otherSide(unsigned side) { return side == ALLY ? ENEMY : ALLY; }

  // A unit of the side standing at (x, y), which is also its home.
  Unit* unitAt(unsigned side, unsigned unitId, double x, double y = 350) {
    Unit* unit = castleOf(side).addUnit(unitId, false);
    EXPECT_NE(unit, nullptr);
    unit->setX(x);
    unit->setY(y);
    unit->setStartingPosition(x, y);
    return unit;
  }

  // One frame of the program, as the frame loop runs it but not drawn, with any
  // shake that starts in it measured.
  void frame() {
    ++frames;
    h.update();
  }
  double now() const { return frames * kFrame; }
  // Frames until the condition holds; false when it never does within `limit` seconds.
  template <class Condition>
  bool runUntil(Condition done, double limit = 20) {
    for (int n = static_cast<int>(limit / kFrame); n > 0; --n) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  void run(double seconds) {
    for (int n = static_cast<int>(seconds / kFrame + 0.5); n > 0; --n) frame();
  }

  // Whether the sound of the asset has been started.
  bool played(const SoundAsset& asset) const {
    const platform::Mixer::SoundId id = ESound::prepare(asset);
    for (const auto sound : mixer.played) {
      if (sound == id) return true;
    }
    return false;
  }

  // What shows on the spells layer now, bottom first.
  static std::vector<platform::DisplayObject*> shownClips() {
    std::vector<platform::DisplayObject*> shown;
    for (platform::DisplayObject* child : Defines::spellsMC->children()) {
      if (child->visible()) shown.push_back(child);
    }
    return shown;
  }

  RecordingMixer mixer;
  ScriptedRandom draws{5};
  bool recordShakes = true;
  int frames = 0;
  std::vector<RecordedShake> shakes;

 private:
  // A shake starts with a linear swing from where the layer is to its
  // strength: walk the tween clock in small steps until the swing turns, then
  // put the layer back at rest for the next one. Before the battle there is
  // no world to shake.
  void measureShake() {
    if (!Defines::quakeMC) return;
    auto& tweens = platform::Tweens::global();
    platform::Container& world = *Defines::quakeMC;
    if (!tweens.isTweening(&world, platform::kTweenY)) return;
    constexpr double kStep = 0.0001;
    double peak = world.y(), peakTime = 0;
    for (double t = kStep; t < 0.2; t += kStep) {
      tweens.advance(static_cast<float>(kStep));
      if (world.y() <= peak) break;
      peak = world.y();
      peakTime = t;
    }
    shakes.push_back({now(), peak, peakTime});
    tweens.killTweensOf(&world, platform::kTweenY);
    world.setY(0);
  }
};
