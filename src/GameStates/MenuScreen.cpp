/*
 * Moves a list of sliders in and out and hands over to the next screen in steps. Derived screens
 * fill the list with addSlider() or addColumn() and then call slideIn(); leaveFor() only records a
 * choice, and update() acts on it. The sliders all take the same time, so one of them, the leader,
 * carries the completion callback for the whole column. On leaving, state goes from LeaveRequested
 * to Idle during the slide-out, then to SwitchNow.
 */
#include "GameStates/MenuScreen.h"

#include "Engine/Defines.h"
#include "GUI/Pictures.h"
#include "Platform/Stage.h"

namespace {

constexpr double kLogoX = 123, kLogoY = -10;
constexpr double kLinkMargin = 5;
constexpr int kOstravelleWidth = 98, kOstravelleHeight = 106;
constexpr int kMardovenWidth = 117, kMardovenHeight = 105;
constexpr int kAndroidWidth = 138, kAndroidHeight = 39;

}  // namespace

MenuScreen::MenuScreen(platform::Container* mainMC) : GameState(mainMC) {}

void MenuScreen::addBackdrop(bool withLogo) {
  if (Defines::stage) Defines::stage->setBackgroundColor(0x000000);
  background = makePicture(mainMC, ResourcePool::ImgBackgroundTitle, 0, 0);
  if (withLogo) logo = makePicture(mainMC, ResourcePool::ImgLogoTitle, kLogoX, kLogoY);
}

void MenuScreen::addSlider(SpriteBitmap& part, double startX, double restX, double endX, SpriteButton* button) {
  part.setX(startX);
  // The list holds plain pointers, so the derived screen must keep its parts alive until destroy()
  // has run.
  sliders_.push_back({&part, button, restX, endX});
}

void MenuScreen::addColumn(std::initializer_list<SpriteButton*> buttons, bool fromRight) {
  double y = FIRST_ROW_Y;
  for (SpriteButton* button : buttons) {
    // Visibility is read here once: a button hidden now gets no row, and showing it later would
    // not give it one.
    if (!button->visible()) continue;
    button->setY(y);
    y += ROW_STEP;
  }
  // Hidden buttons become sliders too. Left is off the stage by the button's own width and right
  // is the stage's right edge, so each one starts and ends out of sight.
  for (SpriteButton* button : buttons) {
    const double left = -button->width(), right = Defines::stageWidth;
    addSlider(*button, fromRight ? right : left, COLUMN_X, fromRight ? left : right, button);
  }
}

void MenuScreen::addLinkButtons() {
  const int mode = Defines::distributionMode;
  const double right = Defines::stageWidth - kLinkMargin;
  const double bottom = Defines::stageHeight - kLinkMargin;
  if (mode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    ostravelleButton =
        makeButton(mainMC, mainMC, ResourcePool::ImgLogoOstravelleButton, kOstravelleWidth, kOstravelleHeight,
                   right - kOstravelleWidth, bottom - kOstravelleHeight, [this] { onOstravelleHandler(); });
  }
  mardovenButton = makeButton(mainMC, mainMC, ResourcePool::ImgLogoMardovenButton, kMardovenWidth, kMardovenHeight,
                              kLinkMargin, bottom - kMardovenHeight, [this] { onMardovenHandler(); });
  // The phone build's emblem is no link: it shows its disabled look.
  mardovenButton->setEnabled(mode != Defines::ANDROID_DISTRIBUTION_MODE);
  if (mode != Defines::ANDROID_DISTRIBUTION_MODE) {
    androidButton = makeButton(mainMC, mainMC, ResourcePool::ImgUIAndroidButton, kAndroidWidth, kAndroidHeight,
                               kLinkMargin, kLinkMargin, [this] { onAndroidHandler(); });
  }
}

void MenuScreen::slideIn(const SpriteBitmap& leader) {
  // Kept because slideOut() needs the same leader. It must be one of the sliders: otherwise no
  // callback is attached and the screen could not leave.
  leader_ = &leader;
  for (const Slider& s : sliders_) {
    platform::TweenOptions options{.ease = platform::Ease::Linear};
    if (s.part == leader_) options.onComplete = [this] { finishedAnimation(); };
    s.part->tweenTo(platform::kTweenX, s.restX, Defines::MENU_BUTTONS_ANIMATION_SPEED, std::move(options));
  }
  state = MenuStep::Idle;
}

void MenuScreen::leaveFor(std::unique_ptr<GameState> next) {
  // leaving_ is not reset anywhere, so the first choice stands and a later `next` is simply
  // dropped.
  if (leaving_) return;
  leaving_ = true;
  nextState = std::move(next);
  state = MenuStep::LeaveRequested;
}

// A slide-out replaces a slide-in still under way, whose arrival then never comes.
void MenuScreen::slideOut() {
  for (const Slider& s : sliders_) {
    if (s.button) s.button->setEnabled(false);
  }
  for (const Slider& s : sliders_) {
    platform::TweenOptions options{.ease = platform::Ease::Linear};
    if (s.part == leader_) options.onComplete = [this] { finishedEndAnimation(); };
    s.part->tweenTo(platform::kTweenX, s.endX, Defines::MENU_BUTTONS_ANIMATION_SPEED, std::move(options));
  }
}

void MenuScreen::update() {
  for (SpriteBitmap* s : {background.get(), logo.get()}) {
    if (s) s->update();
  }
  for (const Slider& s : sliders_) s.part->update();
  for (SpriteHighlightButton* b : {ostravelleButton.get(), mardovenButton.get(), androidButton.get()}) {
    if (b) b->update();
  }
  switch (state) {
    case MenuStep::LeaveRequested:
      slideOut();
      state = MenuStep::Idle;
      break;
    case MenuStep::SwitchNow:
      // Written before setState(), since no member may be touched once the screen is gone.
      state = MenuStep::Idle;
      Defines::setState(std::move(nextState));  // this screen is destroyed here
      break;
    case MenuStep::Idle:
      break;
  }
}

void MenuScreen::destroy() {
  // The parts are destroyed but not freed here; clearing the list keeps a later loop from reaching
  // them.
  for (const Slider& s : sliders_) s.part->destroy();
  sliders_.clear();
  for (SpriteBitmap* s :
       {background.get(), logo.get(), static_cast<SpriteBitmap*>(ostravelleButton.get()),
        static_cast<SpriteBitmap*>(mardovenButton.get()), static_cast<SpriteBitmap*>(androidButton.get())}) {
    if (s) s->destroy();
  }
}

void MenuScreen::onOstravelleHandler() { Defines::goToOstravelle(); }
void MenuScreen::onMardovenHandler() { Defines::goToMardoven(); }
void MenuScreen::onAndroidHandler() { Defines::goToVornAndroid(); }
