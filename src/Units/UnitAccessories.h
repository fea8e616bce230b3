#pragma once
// The pictures that travel with a unit: its health bar, the buff and debuff
// icons over it, the explosion and grave of its death, the ice block, the
// countdown skull, the resurrection pillar and the five auras. They are made
// once per pooled unit, put on the battlefield layer, and from then on only
// shown, hidden, replayed and moved.
#include "Engine/SpriteBitmap.h"
#include "GUI/HealthBar.h"
#include "GUI/SpriteText.h"

class UnitAccessories {
 public:
  // Made on the battlefield layer; the depth-sorted ones go into the sort list,
  // the grave last. A player's unit gets the blue bar, the computer's the red.
  UnitAccessories(platform::Container* mainMC, unsigned owner);

  // The start of a life: every picture at rest and hidden but the bar; the
  // explosion, grave and ice block face the unit's enemy.
  void reset(unsigned facing);
  // Steps the pictures that animate while the unit lives (not the explosion or
  // the grave, which the death sequence steps).
  void update();
  // Follow the unit's anchor; `top` is the top edge of the unit's picture.
  void placeX(double x);
  void placeY(double y, double top);
  // Hides the pillar and every aura (an instant recycle leaves nothing behind).
  void hideOverlays();
  void destroy();

  HealthBar healthBar;
  SpriteBitmap iconBuff;
  SpriteBitmap iconDebuff;
  SpriteBitmap explosion;
  SpriteBitmap iceDebuff;
  SpriteText countdownSkull;
  SpriteBitmap grave;
  SpriteBitmap resurrect;
  SpriteBitmap blueBuffAnim;
  SpriteBitmap greenBuffAnim;
  SpriteBitmap redBuffAnim;
  SpriteBitmap codBuffAnim;
  SpriteBitmap titanBuffAnim;
};

// Whether the sprite's current animation is `name` and has played to its end.
bool hasFinished(const SpriteBitmap& sprite, std::string_view name);
