/*
 * Puts a picture and a CONTINUE button over the battle and remembers when the button was pressed.
 * begin loads the picture, clears the flag and shows the layer; the button's callback hides the
 * layer and sets the flag, which run() reports to the script.
 */
#include "Castles/HelpPopup.h"

namespace {

constexpr double kPictureX = 66, kPictureY = 47;
constexpr double kButtonX = 525, kButtonY = 382;
constexpr int kButtonWidth = 182, kButtonHeight = 32;
constexpr int kCaptionCells = 11, kGlyphWidth = 7, kGlyphHeight = 8;
constexpr double kCaptionScale = 2;

}  // namespace

HelpPopup::HelpPopup(platform::Container* mainMC, platform::Container* helpLayer)
    : tutorialPopupBackground(mainMC),
      tutorialPopupImage(mainMC),
      tutorialPopupButton(
          mainMC, [this] { tutorialPopupHandler(); }, ResourcePool::ImgUITitleButton, kButtonWidth, kButtonHeight,
          &tutorialPopup, ResourcePool::ImgFontPressStart2PNoSpaceWhite, kCaptionCells, 0, 0, kGlyphWidth,
          kGlyphHeight),
      helpLayer_(helpLayer) {
  if (helpLayer_) {
    helpLayer_->addChild(tutorialPopup);
    helpLayer_->setVisible(false);
  }
  tutorialPopupBackground.init();
  tutorialPopupBackground.loadGraphic(ResourcePool::ImgBackgroundSelectOverlay);
  // The fixed indexes keep the veil at the bottom and the picture just above it, under the button.
  tutorialPopup.addChildAt(*tutorialPopupBackground.sprite, 0);
  tutorialPopupImage.init();
  tutorialPopupImage.setX(kPictureX);
  tutorialPopupImage.setY(kPictureY);
  tutorialPopup.addChildAt(*tutorialPopupImage.sprite, 1);
  tutorialPopupButton.init();
  tutorialPopupButton.setTextScale(kCaptionScale, kCaptionScale);
  tutorialPopupButton.setText("CONTINUE");
  tutorialPopupButton.setX(kButtonX);
  tutorialPopupButton.setY(kButtonY);
  hideHelpMenu();
}

void HelpPopup::showHelpMenu() {
  if (helpLayer_) {
    helpLayer_->setMouseEnabled(true);
    helpLayer_->setMouseChildren(true);
    helpLayer_->setVisible(true);
  }
  tutorialPopupButton.setEnabled(true);
}

// Mouse input goes off along with the picture, so a hidden card takes no clicks meant for the
// battle.
void HelpPopup::hideHelpMenu() {
  if (helpLayer_) {
    helpLayer_->setMouseEnabled(false);
    helpLayer_->setMouseChildren(false);
    helpLayer_->setVisible(false);
  }
  tutorialPopupButton.setEnabled(false);
}

void HelpPopup::tutorialPopupHandler() {
  hideHelpMenu();
  tutorialHelpButtonPressed = true;
}

void HelpPopup::begin(const ScriptCommand& command) {
  // A command without a picture leaves the last loaded one on the card.
  if (const PictureAsset* picture = command.picture()) tutorialPopupImage.loadGraphic(*picture);
  // Without this reset, the CONTINUE of an earlier card would end this one at once.
  tutorialHelpButtonPressed = false;
  showHelpMenu();
}

void HelpPopup::update() {
  if (helpLayer_ && helpLayer_->visible()) tutorialPopupButton.update();
}

// With the layer pointer cleared, a later show, hide or update leaves the layer alone.
void HelpPopup::destroy() {
  tutorialPopupButton.destroy();
  tutorialPopupImage.destroy();
  tutorialPopupBackground.destroy();
  helpLayer_ = nullptr;
}
