#pragma once
// A button with a hover look: frame 2 of its strip shows while the pointer is
// over it and it is enabled. A button enabled under a resting pointer shows its
// enabled look until the pointer leaves and comes back.
#include "GUI/SpriteButton.h"

class SpriteHighlightButton : public SpriteButton {
 public:
  SpriteHighlightButton(platform::Container* mainMC, std::function<void()> callbackClicked, const PictureAsset& image,
                        int frameWidth, int frameHeight);

  void onMouseOverHandler(const platform::MouseEvent& event);
  void onMouseOutHandler(const platform::MouseEvent& event);
};
