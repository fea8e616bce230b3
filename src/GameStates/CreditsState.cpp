/*
 * Creates the credits picture and the BACK button and hands both to MenuScreen as sliders, which
 * does the moving. BACK starts disabled and is enabled by finishedAnimation(), so it takes no
 * click before then. Its handler leaves for the main menu.
 */
#include "GameStates/CreditsState.h"

#include "Engine/Defines.h"
#include "GameStates/MenuState.h"

namespace {

constexpr double kTextX = 79, kTextY = 38;
constexpr double kBackY = 434;
constexpr int kBackWidth = 182, kBackHeight = 32;

}  // namespace

CreditsState::CreditsState(platform::Container* mainMC) : MenuScreen(mainMC) {}

void CreditsState::init() {
  addBackdrop(false);
  text = std::make_unique<SpriteBitmap>(mainMC);
  text->init();
  text->loadGraphic(ResourcePool::ImgCreditText);
  text->setY(kTextY);
  mainMC->addChild(*text->sprite);
  backButton = std::make_unique<SpriteHighlightButton>(
      mainMC, [this] { backHandler(); }, ResourcePool::ImgUITitleBack, kBackWidth, kBackHeight);
  backButton->init();
  backButton->setEnabled(false);
  backButton->setY(kBackY);
  mainMC->addChild(*backButton->sprite);
  // The three positions are the start at the right edge, the resting place, and the exit at minus
  // the button's own width, just past the left edge.
  addSlider(*backButton, Defines::stageWidth, COLUMN_X, -backButton->width(), backButton.get());
  addSlider(*text, Defines::stageWidth, kTextX, -text->width());
  addLinkButtons();
  slideIn(*backButton);
}

void CreditsState::destroy() {
  // The sliders were given references to both objects, so the base class shuts down while they
  // still exist.
  MenuScreen::destroy();
  text.reset();
  backButton.reset();
}

void CreditsState::backHandler() { leaveFor(std::make_unique<MenuState>(mainMC, MenuState::TYPE_BACK)); }
