#pragma once
// The hero chooser over the campaign map: a veil, a tile for each hero the
// player can ever lead (the portrait once the progress has unlocked the hero, a
// silhouette before), the title and CANCEL. A press on a live tile picks its
// hero at once, with no sound. Louis Looney Joker and Alexander Red Devil have
// tiles that never show: they are never playable.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/SpriteBitmap.h"
#include "GUI/SpriteHighlightTextButton.h"

class HeroChooser {
 public:
  struct Tile {
    unsigned hero;
    bool live;  // shows the portrait and takes presses
    std::unique_ptr<SpriteBitmap> picture;
  };

  // Brings the roster in line with the progress, then builds the layer. CANCEL
  // shows only once the tutorial is won, so until then the chooser closes only
  // by a pick.
  HeroChooser(platform::Container* mainMC, platform::Container* layer, std::function<void(unsigned hero)> pick,
              std::function<void()> cancel);

  void update();
  void destroy();

  std::unique_ptr<SpriteBitmap> selectOverlay;
  std::vector<Tile> tiles;
  std::unique_ptr<SpriteBitmap> selectYourCharacter;
  std::unique_ptr<SpriteHighlightTextButton> overlayCancelButton;
};
