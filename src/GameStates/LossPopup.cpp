/*
 * Plays a chain in which each step's completion starts the next: the lettering drops for 2 s, the
 * shadow grows for 2 s, the buttons fade in for 1 s and are then enabled. The constructor makes
 * the parts, init() places them, and the first update() starts the chain. EXIT and RETRY leave
 * through the two callbacks, so what they do is up to the owner.
 */
#include "GameStates/LossPopup.h"

#include "Engine/Defines.h"
#include "GUI/Pictures.h"
#include "GUI/TitleButton.h"

namespace {

using platform::Ease;

constexpr double kLetteringX = 106;
constexpr float kLetteringRest = 172;
constexpr double kButtonsY = 314;
constexpr double kButtonGap = 10;
constexpr float kDropSeconds = 2, kShadowSeconds = 2, kFadeSeconds = 1;

}  // namespace

LossPopup::LossPopup(platform::Container* mainMC, platform::Container* layer, std::function<void()> cancel,
                     std::function<void()> retry)
    : SpriteBitmap(mainMC), cancelCallback(std::move(cancel)), retryCallback(std::move(retry)), mcToAdd(layer) {
  shadowSprite = makePicture(mcToAdd, ResourcePool::ImgYouLoseShadow, 0, 0);
  textSprite = makePicture(mcToAdd, ResourcePool::ImgYouLoseLetters, 0, 0);
  if (Defines::distributionMode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    ostravelleButton = makeTitleButton(mainMC, mcToAdd, "MORE GAMES", [this] { onOstravelleHandler(); });
  }
  // The callbacks are copied before the call: the battle may end this popup in it.
  cancelButton = makeTitleButton(mainMC, mcToAdd, "EXIT", [this] {
    if (const auto callback = cancelCallback) callback();
  });
  retryButton = makeTitleButton(mainMC, mcToAdd, "RETRY", [this] {
    if (const auto callback = retryCallback) callback();
  });
}

void LossPopup::init() {
  SpriteBitmap::init();
  textSprite->setX(kLetteringX);
  // The bottom edge is at y = 0, just out of sight; the drop ends at kLetteringRest.
  textSprite->setY(-textSprite->height());
  shadowSprite->setX(0);
  // The shadow's top edge sits where the lettering's bottom edge comes to rest.
  shadowSprite->setY(kLetteringRest + textSprite->height());
  shadowSprite->setVisible(false);
  const double centre = Defines::stageWidth / 2;
  // MORE GAMES, when there is one, takes the middle.
  const double middle = ostravelleButton ? ostravelleButton->width() / 2 : 0;
  // With a MORE GAMES button 200 wide, middle is 100: EXIT ends 110 left of the centre and RETRY
  // starts 110 right of it, 10 clear of the button on both sides. Without that button middle is 0
  // and the two are 20 apart.
  cancelButton->setX(centre - cancelButton->width() - middle - kButtonGap);
  retryButton->setX(centre + middle + kButtonGap);
  if (ostravelleButton) ostravelleButton->setX(centre - middle);
  for (SpriteHighlightTextButton* button : {ostravelleButton.get(), cancelButton.get(), retryButton.get()}) {
    if (button) button->setY(kButtonsY);
  }
  hideUntilFadeIn({ostravelleButton.get(), cancelButton.get(), retryButton.get()});
  state = LossStep::Placed;
}

void LossPopup::update() {
  for (SpriteBitmap* part :
       {static_cast<SpriteBitmap*>(ostravelleButton.get()), static_cast<SpriteBitmap*>(cancelButton.get()),
        static_cast<SpriteBitmap*>(retryButton.get()), textSprite.get(), shadowSprite.get()}) {
    if (part) part->update();
  }
  // Only init() goes back to Placed, so the drop starts once, however many updates follow.
  if (state != LossStep::Placed) return;
  textSprite->tweenTo(platform::kTweenY, kLetteringRest, kDropSeconds,
                      {.ease = Ease::BounceOut, .onComplete = [this] { textFinished(); }});
  shadowSprite->setVisible(false);
  // Scale 0 is the start value for the growth in textFinished(), which also makes the shadow
  // visible.
  shadowSprite->setScaleY(0);
  state = LossStep::Running;
}

// The shadow grows down from its top edge.
void LossPopup::textFinished() {
  shadowSprite->tweenTo(platform::kTweenScaleY, 1, kShadowSeconds,
                        {.ease = Ease::Linear, .onComplete = [this] { shadowFinished(); }});
  shadowSprite->setVisible(true);
}

void LossPopup::shadowFinished() {
  fadeIn({cancelButton.get(), retryButton.get(), ostravelleButton.get()}, kFadeSeconds, [this] { buttonFinished(); });
}

void LossPopup::buttonFinished() {
  for (SpriteHighlightTextButton* button : {cancelButton.get(), retryButton.get(), ostravelleButton.get()}) {
    // ostravelleButton is null unless the portal build made it, hence the test.
    if (button) button->setEnabled(true);
  }
}

void LossPopup::onOstravelleHandler() { Defines::goToMoreGames(); }

double LossPopup::width() const { return textSprite ? textSprite->width() : 0; }
double LossPopup::height() const { return textSprite ? textSprite->height() : 0; }

void LossPopup::destroy() {
  for (SpriteBitmap* part :
       {static_cast<SpriteBitmap*>(ostravelleButton.get()), static_cast<SpriteBitmap*>(cancelButton.get()),
        static_cast<SpriteBitmap*>(retryButton.get()), textSprite.get(), shadowSprite.get()}) {
    if (part) part->destroy();
  }
  cancelCallback = nullptr;
  retryCallback = nullptr;
  mcToAdd = nullptr;
  SpriteBitmap::destroy();
}
