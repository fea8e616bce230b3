#pragma once
// A hover button with a bitmap-font caption centred on it: one row of
// `cellNumber` cells. The caption takes no mouse input, so a click on it
// reaches the button. It is centred when x or y is set, on its whole cell box
// and at its scale then, so an owner that scales the caption does so before
// placing the button.
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightButton.h"

class SpriteHighlightTextButton : public SpriteHighlightButton {
 public:
  // Adds the button and then its caption to `mcToAdd`.
  SpriteHighlightTextButton(platform::Container* mainMC, std::function<void()> callbackClicked,
                            const PictureAsset& image, int frameWidth, int frameHeight, platform::Container* mcToAdd,
                            const PictureAsset& imageText, int cellNumber, double offsetX = 0, double offsetY = 0,
                            int frameWidthText = 0, int frameHeightText = 0);

  void setX(double value) override;
  void setY(double value) override;
  void setAlpha(double value) override;
  void setVisible(bool value) override;
  void setText(std::string_view value) { textSprite.setText(value, SpriteSheetText::ALIGN_CENTER); }
  // Leaves the caption where it is until x or y is next set.
  void setTextScale(double scaleX, double scaleY);
  void update() override;
  void destroy() override;

  SpriteSheetText textSprite;
  platform::Container* mcToAdd;
};
