/*
 * Turns a Status record into a two-beat timeline and applies the unit operation as the second beat
 * starts.
 */
#include "Spells/StatusSpell.h"

#include <functional>

#include "Units/Unit.h"

namespace {

TimelineSpell::EffectClip clipOf(const StatusSpell::Status& status) {
  // With enteringLast 20, "entering" covers frames 0 to 20 and "leaving" begins at 21, so the two
  // neither overlap nor leave a gap.
  return {.asset = status.clip,
          .sound = status.sound,
          .animations = {{"standby", {{0, 0}}, 60},
                         {"entering", {{0, status.enteringLast}}, 60},
                         {"leaving", {{status.enteringLast + 1, TimelineSpell::kLastFrame}}, 60}},
          .idle = status.idle};
}

}  // namespace

StatusSpell::StatusSpell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton,
                         const PictureAsset& iconMini, CharacterId characterID, bool powerMagic, const Status& status)
    : TimelineSpell(mainMC, owner, iconButton, iconMini, characterID, powerMagic, clipOf(status)),
      operation_(status.operation) {
  // The side is copied into the callback because `status` is a reference that may be gone by the
  // time the beat fires.
  const bool onOpponents = status.side == Side::Opponents;
  beats = {{"entering"}, {"leaving", {}, [this, onOpponents] { doEffect(onOpponents ? opponents() : ownSide()); }}};
}

void StatusSpell::doEffect(std::vector<SpriteBasic*>* units) {
  const Operation operation = operation_;
  forEachLiveUnit(units, [operation](Unit& unit) { std::invoke(operation, unit, true); });
}
