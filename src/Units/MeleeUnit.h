#pragma once
// The hand-to-hand fight, shared by the villager, the warrior, the horse rider,
// the elephant rider and the golem. Under the attack order the unit marches,
// chases and strikes the first enemy it is given, and strikes the castle when
// it stands at the march goal with nobody to fight; under the defend order it
// guards its home point, chases whatever it is given, and walks home once that
// enemy is dead. A blow lands when the attack animation has played to its end.
#include "Units/Unit.h"

class MeleeUnit : public Unit {
 public:
  MeleeUnit(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner, const UnitStats& stats);

 protected:
  void defendStep() override;
  // The blow on the castle lands when its animation ends.
  void castleStep() override;
  // The blow's sound comes with its start.
  void startStrike() override;
  // The blow lands when its animation ends.
  void weaponStep() override;
};
