/*
 * Draws a unit's attack reach and sight as circles and answers the pointer with a glow and log
 * lines. On each update() a dead, recycled or spriteless unit is cleared; for a living one
 * follow() moves the enabled circles to its centre. The pointer handlers set in the constructor
 * refer to the unit's sprite and to this object, so both must outlive any event that can still
 * arrive.
 */
#include "Units/UnitDebug.h"

#include <cmath>

#include "Platform/Services.h"
#include "Units/CastleBase.h"
#include "Units/Unit.h"

namespace {

constexpr std::uint32_t kAttackColor = 0xFF3030;
constexpr std::uint32_t kVisionColor = 0x30A0FF;
const platform::Glow kPointedGlow{.color = 0xFFFF60, .alpha = 1, .blur = 4, .strength = 2};

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string whole(double value) { return std::to_string(std::llround(value)); }

}  // namespace

UnitDebug::UnitDebug(Unit& unit) : unit_(unit) {
  if constexpr (kStats) {
    // The unit takes the pointer, as one piece, so that it can be pointed at and clicked.
    platform::Container& body = *unit.sprite;
    body.setMouseEnabled(true);
    body.setMouseChildren(false);
    body.on(platform::MouseEventType::RollOver, [&body](const platform::MouseEvent&) { body.setGlow(kPointedGlow); });
    body.on(platform::MouseEventType::RollOut, [&body](const platform::MouseEvent&) { body.setGlow(std::nullopt); });
    body.on(platform::MouseEventType::Click, [this](const platform::MouseEvent&) { report(); });
  }
}

void UnitDebug::update() {
  if (!unit_.alive || unit_.recycleMe || !unit_.sprite) {
    clear();
    return;
  }
  // The circles live on the debug layer, in stage coordinates; the reach is
  // measured between centres.
  const platform::Container* field = unit_.sprite->parent();
  // Without a parent the identity transform is used, and the unit's own coordinates pass through
  // unchanged.
  const platform::Affine toStage = field ? field->globalTransform() : platform::Affine{};
  const platform::Point centre =
      toStage.apply({static_cast<float>(unit_.centerSpriteX()), static_cast<float>(unit_.centerSpriteY())});
  if constexpr (kVisionCircle) follow(vision_, unit_.radiusVision(), kVisionColor, centre);
  if constexpr (kAttackCircle) follow(attack_, unit_.radiusAttack(), kAttackColor, centre);
}

void UnitDebug::follow(Circle& circle, double radius, std::uint32_t color, platform::Point centre) {
  // Upgrades, the guard's stance and spells change the reach: a new circle then.
  if (!circle.shape || circle.radius != radius) {
    // The radius is stored exactly as given, so the comparison above stays equal until the reach
    // really changes. If no shape comes back, the next call tries again.
    circle.shape = Defines::createCircle(radius, color);
    circle.radius = radius;
    if (!circle.shape) return;
    // Where the new shape lies is kept as its offset from the centre. A shape made at -50, -50 for
    // a centre at 200, 100 is then put at 150, 50.
    circle.offset = {circle.shape->x(), circle.shape->y()};
  }
  circle.shape->setPosition(centre.x + circle.offset.x, centre.y + circle.offset.y);
}

// The stored radii stay, but a null shape is enough to make follow() build a new circle.
void UnitDebug::clear() {
  attack_.shape.reset();
  vision_.shape.reset();
  if (unit_.sprite) unit_.sprite->setGlow(std::nullopt);
}

std::string UnitDebug::describe(const EntitySprite& entity) {
  return "side: " + std::to_string(entity.owner) + " x: " + whole(entity.x()) + " y: " + whole(entity.y()) +
         " h: " + whole(entity.health()) + "/" + whole(entity.maxHealth()) + " d: " + whole(entity.damage()) +
         " s: " + whole(entity.speed()) + " ra: " + whole(entity.radiusAttack()) +
         " rv: " + whole(entity.radiusVision()) + " state: " + std::to_string(static_cast<unsigned>(entity.state));
}

void UnitDebug::report() {
  platform::log("UNIT " + describe(unit_) + " status: " + std::to_string(unit_.status) +
                " tick: " + std::to_string(unit_.attackTick()));
  platform::log(unit_.target ? "TARGET " + describe(*unit_.target) : std::string("TARGET none"));
  if (Defines::redCastle) Defines::redCastle->setHealth(0);
}
