/*
 * Builds the pictures that accompany one unit and handles them as a group. The constructor loads
 * each sheet and registers its named frame sequences, but plays none of them; reset() selects the
 * sequences and the visibility for a life. From then on update() steps the pictures, while
 * placeX() and placeY() hang the icons and the skull off the health bar, which is therefore placed
 * first. The explosion and the grave take no part in these three, so whoever runs the death has to
 * step and place them.
 */
#include "Units/UnitAccessories.h"

#include <initializer_list>
#include <vector>

#include "Engine/Defines.h"
#include "Engine/ResourcePool.h"
#include "Units/EntitySprite.h"
#include "Units/Missile.h"
#include "Units/UnitEffects.h"
#include "Units/UnitStats.h"

namespace {

// The parts are appended in argument order, so they play back to back as one sequence; an empty
// part adds nothing.
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> frames;
  for (const auto& part : parts) frames.insert(frames.end(), part.begin(), part.end());
  return frames;
}

// Holds one frame for several steps of a sequence. The count must not be negative, since the cast
// would turn it into a huge size.
std::vector<int> repeat(int frame, int times) { return std::vector<int>(static_cast<std::size_t>(times), frame); }

// A picture of its own on the battlefield layer, deaf to the mouse.
void setUp(SpriteBitmap& sprite, const PictureAsset& sheet, double offsetX, double offsetY, bool sorted) {
  sprite.init();
  sprite.loadGraphic(sheet, offsetX, offsetY, sheet.frameWidth, sheet.frameHeight);
  joinField(sprite, sorted);
}

void deafen(SpriteBitmap& sprite) {
  if (!sprite.sprite) return;
  sprite.sprite->setMouseEnabled(false);
  sprite.sprite->setMouseChildren(false);
}

// The three coloured auras share one timeline: rise, flicker twice, fade.
void addAuraAnimations(SpriteBitmap& aura) {
  // The run ends on cell 0, the same cell that "none" holds, so a finished aura looks like an idle
  // one.
  aura.addAnimation("play", join({frameSpan(1, 14), {12, 13, 14, 12, 13, 14}, frameSpan(15, 21), {0}}), 16, false);
  aura.addAnimation("none", {0}, 60, true);
}

}  // namespace

bool hasFinished(const SpriteBitmap& sprite, std::string_view name) {
  // The flag alone does not tell which animation ended, so the name is compared too. The pointer
  // is tested before the name is read through it.
  return sprite.animationFinished && sprite.currentAnimation && sprite.currentAnimation->name == name;
}

// An owner other than ALLY gets the enemy bar and the enemy cells of the grave. The order of the
// setUp() calls is the order in which the pictures join the field.
UnitAccessories::UnitAccessories(platform::Container* mainMC, unsigned owner)
    : healthBar(mainMC, owner,
                owner == EntitySprite::ALLY ? ResourcePool::ImgHpBarFullAlly : ResourcePool::ImgHpBarFullEnemy,
                ResourcePool::ImgHpBarEmpty, 10, Defines::gameMC),
      iconBuff(mainMC),
      iconDebuff(mainMC),
      explosion(mainMC),
      iceDebuff(mainMC),
      countdownSkull(mainMC),
      grave(mainMC),
      resurrect(mainMC),
      blueBuffAnim(mainMC),
      greenBuffAnim(mainMC),
      redBuffAnim(mainMC),
      codBuffAnim(mainMC),
      titanBuffAnim(mainMC) {
  // The bar consists of three sprites, and each has to be deafened. The cast gives the list a
  // single pointer type, which its deduction requires.
  for (SpriteBitmap* part : {static_cast<SpriteBitmap*>(&healthBar), &healthBar.empty, &healthBar.mask}) deafen(*part);

  setUp(iconBuff, ResourcePool::ImgIconsBuff, -6, -12, true);
  iconBuff.addAnimation("defense0", frameSpan(1, 5), 8, false);
  iconBuff.addAnimation("speed0", frameSpan(6, 10), 8, false);
  iconBuff.addAnimation("attack0", frameSpan(11, 15), 8, false);
  iconBuff.addAnimation("resurrected0", frameSpan(16, 20), 16, false);
  iconBuff.addAnimation("none", {0}, 64, true);

  setUp(iconDebuff, ResourcePool::ImgIconsDebuff, -6, -12, true);
  iconDebuff.addAnimation("turtle0", frameSpan(1, 5), 8, false);
  iconDebuff.addAnimation("none", {0}, 64, true);

  setUp(explosion, ResourcePool::ImgUnitExplosion, -25, -25, true);
  explosion.addAnimation("explode", frameSpan(0, 12), 16, false);
  explosion.addAnimation("standby", {12}, 64, true);

  setUp(iceDebuff, ResourcePool::ImgIceDebuff, -45, -60, true);
  // The two runs share the sheet without overlap: "normal" covers cells 0 to 3 and "destroy" goes
  // on from 4 to 7.
  iceDebuff.addAnimation("normal", frameSpan(0, 3), 16, false);
  iceDebuff.addAnimation("destroy", frameSpan(4, 7), 16, false);

  setUp(countdownSkull, ResourcePool::ImgCountdownSkull, -8, -16, true);
  countdownSkull.addAnimation("normal", {0, 1, 2}, 8, true);
  countdownSkull.textSettings("", 0x990000, 14, -6, -36);
  if (countdownSkull.textField) countdownSkull.textField->setGlow(platform::Glow{.blur = 4, .strength = 10});

  // The player's graves are the right half of the sheet.
  setUp(grave, ResourcePool::ImgUnitGrave, -14, -20, true);
  if (owner == EntitySprite::ALLY) {
    // Leaving is entering played backwards: frameSpan() counts down when its first number is the
    // larger.
    grave.addAnimation("leaving", frameSpan(11, 6), 16, false);
    grave.addAnimation("entering", frameSpan(6, 11), 16, false);
  } else {
    grave.addAnimation("entering", frameSpan(0, 5), 16, false);
    grave.addAnimation("leaving", frameSpan(5, 0), 16, false);
  }
  // Cell 0 lies in the enemy half of the sheet, for an ally too; reset() hides the grave as it
  // selects this animation.
  grave.addAnimation("standby", {0}, 60, false);

  setUp(resurrect, ResourcePool::ImgResurrect, -26, -112, false);
  resurrect.addAnimation("play", join({frameSpan(1, 21), {0}}), 24, false);
  resurrect.addAnimation("none", {0}, 60, true);

  setUp(blueBuffAnim, ResourcePool::ImgDefenseAura, -26, -112, false);
  addAuraAnimations(blueBuffAnim);
  setUp(greenBuffAnim, ResourcePool::ImgSpeedAura, -26, -112, false);
  addAuraAnimations(greenBuffAnim);
  setUp(redBuffAnim, ResourcePool::ImgAttackAura, -26, -112, false);
  addAuraAnimations(redBuffAnim);

  // The trumpets' call: a long swell on the first frames, then the burst.
  setUp(codBuffAnim, ResourcePool::ImgCodBuff, -26, -112, false);
  // Cells 1 to 4 are held for 8 + 6 + 7 + 6 = 27 steps, where the plain run of the resurrection
  // pillar gives them one step each.
  codBuffAnim.addAnimation(
      "play", join({repeat(1, 8), repeat(2, 6), repeat(3, 7), repeat(4, 6), frameSpan(5, 21), {0}}), 24, false);
  codBuffAnim.addAnimation("none", {0}, 60, true);

  setUp(titanBuffAnim, ResourcePool::ImgTitanBuff, -26, -112, false);
  // The scale comes from the effect's own constant, so a new growth size changes the aura as well.
  // It is set once here, and reset() leaves it alone.
  titanBuffAnim.setScaleX(UnitEffects::TitanicGrowth::GROWTH_SIZE);
  titanBuffAnim.setScaleY(UnitEffects::TitanicGrowth::GROWTH_SIZE);
  titanBuffAnim.addAnimation("play", join({frameSpan(1, 21), {0}}), 18, false);
  titanBuffAnim.addAnimation("none", {0}, 60, true);
}

// Ends with the pillar hidden and at rest, so a caller that wants it shown must do so afterwards,
// as Unit::resurect() does. Positions are not touched.
void UnitAccessories::reset(unsigned facing) {
  explosion.play("standby");
  grave.play("standby");
  resurrect.play("none");
  iconBuff.play("none");
  iconDebuff.play("none");
  iceDebuff.play("normal");
  for (SpriteBitmap* aura : {&blueBuffAnim, &greenBuffAnim, &redBuffAnim, &codBuffAnim, &titanBuffAnim}) {
    aura->play("none");
  }
  countdownSkull.play("normal");
  for (SpriteBitmap* part : {&iconBuff, &iconDebuff, &explosion, &grave, &iceDebuff}) part->setVisible(false);
  // The skull is a SpriteText, so its pointer would not match the type of the list above.
  countdownSkull.setVisible(false);
  hideOverlays();
  healthBar.setVisible(true);
  for (SpriteBitmap* part : {&explosion, &grave, &iceDebuff}) part->setFacing(facing);
}

void UnitAccessories::update() {
  healthBar.update();
  for (SpriteBitmap* part : {&iconBuff, &iconDebuff, &iceDebuff, &resurrect, &blueBuffAnim, &redBuffAnim,
                             &greenBuffAnim, &codBuffAnim, &titanBuffAnim}) {
    part->update();
  }
  countdownSkull.update();
}

void UnitAccessories::placeX(double x) {
  // Each line builds on the one before, so the order matters. With x = 100, a bar 20 wide and
  // icons 12 wide, the bar goes to 90, the buff icon to 90 + 6 = 96 and the debuff icon to 96 + 6
  // + 6 + 2 = 110.
  healthBar.setX(x - healthBar.width() / 2);
  iconBuff.setX(healthBar.x() + iconBuff.width() / 2);
  iconDebuff.setX(iconBuff.x() + iconBuff.width() / 2 + iconDebuff.width() / 2 + 2);
  for (SpriteBitmap* part :
       {&resurrect, &blueBuffAnim, &greenBuffAnim, &redBuffAnim, &codBuffAnim, &titanBuffAnim, &iceDebuff}) {
    part->setX(x);
  }
  countdownSkull.setX(x);
}

void UnitAccessories::placeY(double y, double top) {
  // The bar comes first because the icons and the skull read its new position. With top = 50 and a
  // bar 4 high, the bar goes to 44 and the others to 42.
  healthBar.setY(top - healthBar.height() - 2);
  iconBuff.setY(healthBar.y() - 2);
  iconDebuff.setY(healthBar.y() - 2);
  countdownSkull.setY(healthBar.y() - 2);
  for (SpriteBitmap* part : {&resurrect, &blueBuffAnim, &greenBuffAnim, &redBuffAnim, &codBuffAnim, &titanBuffAnim}) {
    part->setY(y);
  }
  iceDebuff.setY(y + 1);
}

// Changes visibility only; the animations stay where they are until they are played again.
void UnitAccessories::hideOverlays() {
  for (SpriteBitmap* part : {&resurrect, &blueBuffAnim, &greenBuffAnim, &redBuffAnim, &codBuffAnim, &titanBuffAnim}) {
    part->setVisible(false);
  }
}

// Has to name every picture the class holds, so a new member needs a line here as well as in
// reset().
void UnitAccessories::destroy() {
  healthBar.destroy();
  grave.destroy();
  explosion.destroy();
  iconBuff.destroy();
  iconDebuff.destroy();
  resurrect.destroy();
  iceDebuff.destroy();
  for (SpriteBitmap* aura : {&blueBuffAnim, &greenBuffAnim, &redBuffAnim, &codBuffAnim, &titanBuffAnim}) {
    aura->destroy();
  }
  countdownSkull.destroy();
}
