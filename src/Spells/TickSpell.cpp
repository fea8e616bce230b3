#include "Spells/TickSpell.h"

#include <string>
#include <utility>

namespace {

constexpr double kEdgeRate = 60;  // "entering" and "leaving"

// Whole ticks between the entrance and the exit; frames left over go to neither.
unsigned tickCount(const TickSpell::Ticks& ticks) {
  return static_cast<unsigned>((ticks.frameEnd - ticks.frameStart) / ticks.ticksDivision);
}

// The clip with the ticks' animations added to the spell's own.
TimelineSpell::EffectClip withTicks(TimelineSpell::EffectClip clip, const TickSpell::Ticks& ticks) {
  const int start = static_cast<int>(ticks.frameStart);
  const int total = static_cast<int>(tickCount(ticks));
  const int division = static_cast<int>(ticks.ticksDivision);
  clip.animations.push_back({"entering", {{0, start - 1}}, kEdgeRate});
  for (int tick = 0; tick < total; ++tick) {
    clip.animations.push_back(
        {std::to_string(tick), {{start + 1 + division * tick, start + division * (tick + 1)}}, ticks.tickRate});
  }
  clip.animations.push_back({"leaving", {{static_cast<int>(ticks.frameEnd), TimelineSpell::kLastFrame}}, kEdgeRate});
  return clip;
}

}  // namespace

TickSpell::TickSpell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton,
                     const PictureAsset& iconMini, CharacterId characterID, bool powerMagic, EffectClip clip,
                     const Ticks& ticks, std::function<void()> tick)
    : TimelineSpell(mainMC, owner, iconButton, iconMini, characterID, powerMagic, withTicks(std::move(clip), ticks)),
      frameStart(ticks.frameStart),
      frameEnd(ticks.frameEnd),
      frameSize(ticks.frameEnd - ticks.frameStart),
      ticksDivision(ticks.ticksDivision),
      totalTicks(tickCount(ticks)) {
  // Tick "0" starts the count; every later beat, "leaving" included, lands
  // the tick that ended before it.
  auto landTick = [this, tick = std::move(tick)] {
    ++tickCounter;
    tick();
  };
  beats.push_back({"entering"});
  beats.push_back({"0", {}, [this] { tickCounter = 0; }});
  for (unsigned next = 1; next < totalTicks; ++next) beats.push_back({std::to_string(next), ticks.shake, landTick});
  beats.push_back({"leaving", ticks.shake, landTick});
}
