// The castle's defence: the damage fires and the surrender flag, the castle
// archer, hits with their red numbers, death, and the Null Magic lock.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Buildings/CastleBuilding.h"
#include "Castles/Castle.h"
#include "Engine/Defines.h"
#include "Engine/Tick.h"
#include "Engine/UpMovingText.h"
#include "Platform/Services.h"
#include "Spells/NullMagic.h"

namespace {

using R = ResourcePool;

// Fires: the first six burn at half size.
constexpr int kSmallFires = 6;
constexpr double kSmallFireScale = 0.5;
constexpr double kFlagScale = 0.5;
constexpr double kFlagWidth = 60 * kFlagScale, kFlagHeight = 210 * kFlagScale;

// A hit's number: the damage as it is, cut to one decimal when it has more.
std::string damageText(double damage) {
  char text[32];
  const double rounded = std::round(damage);
  if (std::fabs(damage - rounded) < 1e-9) {
    std::snprintf(text, sizeof text, "%.0f", rounded);
  } else {
    std::snprintf(text, sizeof text, "%.1f", std::trunc(damage * 10) / 10);
  }
  return text;
}

}  // namespace

// Made once and reused all battle long: hidden fires at random points of the
// stage (the kind's layout places them), the flag behind the battlefield and
// its mask.
void Castle::makeFiresAndFlag() {
  for (int i = 0; i < FIRES; ++i) {
    auto fire = std::make_unique<SpriteBitmap>(mainMC);
    fire->init();
    fire->loadGraphic(R::ImgDeathFire, -15, -50, 29, 50);
    fire->addAnimation("standby", {0}, 60, false);
    fire->addAnimation("fire", {0, 1, 2, 3}, 12, true);
    fire->play("fire", false, true);
    if (i < kSmallFires) {
      fire->setScaleX(kSmallFireScale);
      fire->setScaleY(kSmallFireScale);
    }
    fire->setX(platform::random01() * Defines::stageWidth);
    fire->setY(platform::random01() * Defines::stageHeight);
    fire->setVisible(false);
    if (Defines::gameMC) Defines::gameMC->addChild(*fire->sprite);
    castleFires.push_back(std::move(fire));
  }
  surrenderFlag.init();
  surrenderFlag.loadGraphic(R::ImgFlag, 0, 0, 60, 210);
  surrenderFlag.addAnimation("normal", {0, 1, 2, 3}, 16, true);
  surrenderFlag.addAnimation("none", {0}, 60, true);
  surrenderFlag.play("normal");
  surrenderFlag.setScaleX(kFlagScale);
  surrenderFlag.setScaleY(kFlagScale);
  surrenderFlag.setVisible(false);
  if (Defines::backgroundMC) Defines::backgroundMC->addChild(*surrenderFlag.sprite);
  surrenderFlagMask.init();
  surrenderFlagMask.createBitmap(static_cast<int>(kFlagWidth), static_cast<int>(kFlagHeight), 0x000000, 0, 0, false);
  if (Defines::gameMC) Defines::gameMC->addChild(*surrenderFlagMask.sprite);
  surrenderFlag.sprite->setMask(surrenderFlagMask.sprite.get());
}

void Castle::placeFiresAndFlag(unsigned facing) {
  const double left = castle->topLeftCornerX(), top = castle->topLeftCornerY();
  const double w = castle->width(), h = castle->height();
  for (auto& fire : castleFires) {
    fire->setX(left + platform::random01() * w);
    fire->setY(top + h / 2 + platform::random01() * h / 2);
  }
  surrenderFlag.setX(castle->x());
  surrenderFlag.setY(castle->y());
  surrenderFlag.setFacing(facing);
  surrenderFlagMask.setX(castle->x());
  surrenderFlagMask.setY(castle->y() - kFlagHeight - FLAG_MASK_GAP);
  surrenderFlagMask.setFacing(facing);
}

void Castle::nullMagicStep() {
  if (!nullMagicEffect) return;
  nullMagicTimer += Tick::ftime;
  if (nullMagicTimer > NullMagic::DURATION) nullMagic(false);
}

double Castle::castleLine() const { return owner == ALLY ? Defines::LEFT_LIMIT_CASTLE : Defines::RIGHT_LIMIT_CASTLE; }

// The archer stands on the castle building's wall, facing the enemy.
ShotOrigin Castle::archerOrigin() const {
  const bool ally = owner == ALLY;
  return {castle->centerSpriteX() + (ally ? 4 : 2), castle->centerSpriteY() - 36, ally ? FACING_RIGHT : FACING_LEFT};
}

void Castle::searchTarget() { archer.searchTarget(owner, castleLine()); }

bool Castle::isTargetOnRange() const { return archer.isTargetOnRange(owner, castleLine()); }

void Castle::kill(bool) { alive = false; }

void Castle::nullMagic(bool enable) {
  nullMagicEffect = enable;
  if (enable) nullMagicTimer = 0;
}

void Castle::hurt(double damage, SpriteBasic* whoHurtMe, bool crit) {
  SpriteBitmap::hurt(damage, whoHurtMe, crit);
  if (UpMovingText* number = getRedText(damageText(damage))) {
    const double scale = crit ? 2 : 1;
    number->setScaleX(scale);
    number->setScaleY(scale);
    number->setX(castle->x() - number->width() / 2 + (-15 + platform::random01() * 30));
    number->setY(castle->topLeftCornerY());
  }
  setFires();
}

// The k-th fire burns once the castle has lost (k - 0.5) tenths of its health.
void Castle::setFires() {
  const double lost = FIRES - FIRES * health() / maxHealth();
  const int burning = std::min(FIRES, static_cast<int>(std::floor(lost + 0.5)));
  for (int i = 0; i < FIRES; ++i) {
    SpriteBitmap& fire = *castleFires[static_cast<std::size_t>(i)];
    if (i < burning && !fire.visible()) {
      fire.setVisible(true);
      if (owner == ALLY) Defines::quake(Defines::quakeMC, true, 3, 0.01, false);
    } else if (i >= burning && fire.visible()) {
      fire.setVisible(false);
    }
  }
}
