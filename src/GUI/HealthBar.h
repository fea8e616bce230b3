#pragma once
// A bar whose filled share is cut out of a "full" picture by a sliding mask,
// over an "empty" picture of the same size. setBarValue() shows value / maximum
// of the full picture from its left edge; the value is not clamped (the castles
// clamp theirs). The three pieces lie on `mcToAdd`, empty one first.
#include "Engine/ResourcePool.h"
#include "Engine/SpriteBitmap.h"

class HealthBar : public SpriteBitmap {
 public:
  HealthBar(platform::Container* mainMC, unsigned owner, const PictureAsset& imageFull, const PictureAsset& imageEmpty,
            double maxBarValue, platform::Container* mcToAdd);

  // Refills the bar.
  void init() override;
  void setBarValue(double value);
  // Takes effect at the next setBarValue().
  void setMaxBarValue(double value) { _maxBarValue = value; }
  double maxBarValue() const { return _maxBarValue; }

  // The three pieces move, scale and hide together.
  void setX(double value) override;
  void setY(double value) override;
  void setScaleX(double value) override;
  void setScaleY(double value) override;
  void setVisible(bool value) override;
  void update() override;
  void destroy() override;

  SpriteBitmap empty;
  SpriteBitmap mask;
  double barValue = 0;
  platform::Container* mcToAdd;

 private:
  double _maxBarValue;
};
