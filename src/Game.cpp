/*
 * Runs the game one frame at a time and ties the shared Defines hub to this object. Each frame
 * frees replaced screens, advances the clock, updates the current screen unless paused, and only
 * then turns a waiting press into a click for the next update; the pause menu and the sound toggle
 * follow. setState can be called from inside a screen's update, as the old screen is kept until
 * the next frame.
 */
#include "Game.h"

#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Engine/SpriteBitmap.h"
#include "Engine/Tick.h"
#include "GUI/SpriteHighlightButton.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "GUI/TitleButton.h"
#include "LevelDatas/HeroRoster.h"
#include "LevelDatas/PersistentData.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"

namespace {

// The pause menu: four title buttons in a column, 15 pixels apart.
constexpr double kMenuX = 300;
constexpr double kMenuTop = 211;
constexpr double kMenuGap = 15;
constexpr int kButtonHeight = 32;
constexpr int kAndroidWidth = 138, kAndroidHeight = 39;
constexpr int kSoundWidth = 47, kSoundHeight = 23;

}  // namespace

Game::Game(platform::Container* layer, std::unique_ptr<GameState> state) {
  PersistentData::loadData();
  // Needs the saved level, so it has to follow loadData().
  heroDefinitions = std::make_unique<HeroRoster>(static_cast<int>(PersistentData::currentLevel));
  if (Defines::DEBUG_MODE && Defines::DEBUG_HAX) {
    heroDefinitions->updateAvailability(8);
    PersistentData::currentLevel = 8;
    PersistentData::tutorialFinished = true;
    PersistentData::created = true;
  }
  // The hub has to point here before setState(), because the first screen's init() may already
  // look these up.
  Defines::heroDefinitions = heroDefinitions.get();
  Defines::game = this;
  Defines::host = this;
  // The first screen's init() runs now, before the sound effects, the pause menu
  // and the sound toggle exist.
  setState(std::move(state));
  mouseLock = false;
  mainMC = layer;
  pressListener_ = mainMC->on(platform::MouseEventType::Down, [this](const platform::MouseEvent&) { clickHandler(); });
  // Releases are taken wherever they happen, so no press is left held for good.
  if (Defines::stage) {
    releaseListener_ = Defines::stage->root().on(platform::MouseEventType::Up,
                                                 [this](const platform::MouseEvent&) { mouseUpHandler(); });
  }
  states = PressState::Idle;
  sounds_ = std::make_unique<SoundCollection>();
  Defines::sc = sounds_.get();
  mouseProtection = false;
  createPauseMenu();
  createSoundToggle();
}

Game::~Game() {
  // The screen goes first, while the hub pointers and sounds it may use still exist. Retired
  // screens had their destroy() in setState() and only need freeing.
  if (currentState_) currentState_->destroy();
  currentState_.reset();
  retired_.clear();
  if (mainMC) mainMC->off(pressListener_);
  if (Defines::stage) Defines::stage->root().off(releaseListener_);
  for (auto* button : {moreGames.get(), resume.get(), sound.get(), surrender.get()}) {
    if (button) button->destroy();
  }
  if (androidButton) androidButton->destroy();
  if (soundButton) soundButton->destroy();
  Defines::sc = nullptr;
  // Cleared only if still ours, so that another Game registered since then keeps its place.
  if (Defines::game == this) Defines::game = nullptr;
  if (Defines::host == this) Defines::host = nullptr;
  Defines::heroDefinitions = nullptr;
}

void Game::setState(std::unique_ptr<GameState> state) {
  if (currentState_) {
    if (mainMC) Defines::cleanMovieClip(mainMC);
    currentState_->destroy();
    retired_.push_back(std::move(currentState_));
    // Undoes a fade the old screen may have left on the shared layer.
    if (mainMC) mainMC->setAlpha(1);
  }
  // Has to be read before the flag is cleared below: a button still held now belongs to the old
  // screen, so presses are ignored until mouseUpHandler() sees the release.
  if (Defines::mouseClicked) mouseLock = true;
  currentState_ = std::move(state);
  if (currentState_) {
    currentState_->init();
    currentState_->initiated = true;
  }
  Defines::mouseJustClicked = false;
  Defines::mouseClicked = false;
  states = PressState::Idle;
}

void Game::clickHandler() {
  if (mouseLock) return;
  Defines::mouseClicked = true;
  // While protected, a press still counts as held but arms no second click.
  if (!mouseProtection) states = PressState::Pending;
}

void Game::mouseUpHandler() {
  if (mouseLock) {
    // The press that was swallowed across a screen switch ends here, and
    // leaves nothing behind that could swallow the next one.
    mouseLock = false;
    mouseProtection = false;
    return;
  }
  Defines::mouseClicked = false;
  mouseProtection = false;
  states = PressState::Idle;
}

// After the screen's update: a click edge lasts exactly one update, however
// soon the button is released.
void Game::mouseFrameStep() {
  // Clearing comes before arming. A press ahead of step 1 sets mouseJustClicked in that step,
  // update 2 sees it, and step 2 clears it. With the button held the state is still Pending, but
  // mouseProtection keeps it from firing again until the release.
  if (justClickedShown_) {
    Defines::mouseJustClicked = false;
    justClickedShown_ = false;
  }
  if (states == PressState::Pending && !mouseLock && !mouseProtection) {
    Defines::mouseJustClicked = true;
    justClickedShown_ = true;
    mouseProtection = true;
  }
}

void Game::onEnterFrame() {
  retired_.clear();
  Tick::updateFtime();
  // Sampled once, so an update that pauses the game still gets its mouse step; the second
  // getPause() below sees the new pause and refreshes the menu in the same frame.
  const bool paused = Defines::getPause();
  if (currentState_ && currentState_->initiated && !paused) {
    currentState_->update();
    mouseFrameStep();
    if (Defines::stage) {
      // Stored after the update, so the screen works with this position in its next one.
      Defines::mouseX = Defines::stage->pointer().x;
      Defines::mouseY = Defines::stage->pointer().y;
    }
  }
  if (Defines::getPause()) updatePauseMenu();
  updateSoundToggle();
}

void Game::updatePauseMenu() {
  if (BattleScreen* battle = currentState_ ? currentState_->battleScreen() : nullptr) {
    surrender->setEnabled(battle->surrenderAllowed());
  }
  // Read on every paused frame, as the mute can be switched elsewhere too; this also replaces the
  // fixed caption given at creation.
  sound->setText(ESound::mute() ? "Sound: OFF" : "Sound: ON");
  for (auto* button : {moreGames.get(), resume.get(), sound.get(), surrender.get()}) button->update();
  if (androidButton) androidButton->update();
}

void Game::updateSoundToggle() {
  const bool show = currentState_ && !currentState_->battleScreen();
  if (show) {
    // Visibility and mouse input change only when the toggle appears or goes; the picture is
    // refreshed on every frame that shows it, 1 for muted and 0 for sounding.
    if (!soundToggleShown_) {
      soundButton->setVisible(true);
      soundButton->sprite->setMouseEnabled(true);
      soundToggleShown_ = true;
    }
    soundButton->setFrame(ESound::mute() ? 1 : 0);
    soundButton->update();
  } else if (soundToggleShown_) {
    soundButton->setVisible(false);
    soundButton->sprite->setMouseEnabled(false);
    soundToggleShown_ = false;
  }
}

void Game::createPauseMenu() {
  struct Entry {
    std::unique_ptr<SpriteHighlightTextButton>& button;
    const char* caption;
    void (Game::*action)();
  };
  const Entry entries[] = {{moreGames, "MORE GAMES", &Game::moreGamesHandler},
                           {resume, "RESUME", &Game::resumeHandler},
                           {sound, "Sound: OFF", &Game::onSoundHandler},
                           {surrender, "SURRENDER", &Game::surrenderHandler}};
  // Rows start 32 + 15 = 47 pixels apart: y = 211, 258, 305 and 352.
  double y = kMenuTop;
  for (const Entry& e : entries) {
    // The member pointer is copied into the callback, since the entry is gone when this function
    // returns.
    e.button = makeTitleButton(Defines::pauseMC, Defines::pauseMC, e.caption,
                               [this, action = e.action] { (this->*action)(); });
    e.button->setX(kMenuX);
    e.button->setY(y);
    y += kButtonHeight + kMenuGap;
  }
  if (Defines::distributionMode != Defines::ANDROID_DISTRIBUTION_MODE) {
    androidButton = std::make_unique<SpriteHighlightButton>(
        Defines::pauseMC, [this] { onAndroidHandler(); }, ResourcePool::ImgUIAndroidButton, kAndroidWidth,
        kAndroidHeight);
    androidButton->init();
    androidButton->setEnabled(true);
    androidButton->setX(Defines::stageWidth / 2 - androidButton->width() / 2 - 13);
    androidButton->setY(surrender->y() + surrender->height() + 10);
    Defines::pauseMC->addChild(*androidButton->sprite);
  } else {
    // The button still has to exist: updatePauseMenu() uses all four without a null check.
    moreGames->setVisible(false);
    moreGames->setEnabled(false);
  }
}

void Game::createSoundToggle() {
  soundButton = std::make_unique<SpriteBitmap>(Defines::menuPermanentMC);
  soundButton->init();
  soundButton->loadGraphic(ResourcePool::ImgSoundButton, 0, 0, kSoundWidth, kSoundHeight);
  soundButton->setX(Defines::stageWidth - soundButton->width() - 5);
  soundButton->setY(5);
  soundButton->setFrame(ESound::mute() ? 1 : 0, true);
  // Matches soundToggleShown_, which starts false; updateSoundToggle() does the first showing.
  soundButton->setVisible(false);
  soundButton->sprite->setMouseEnabled(false);
  auto& toggle = *soundButton->sprite;
  toggle.on(platform::MouseEventType::Click, [](const platform::MouseEvent&) { Defines::muteSound(); });
  Defines::handCursorOver(toggle);
  if (Defines::menuPermanentMC) Defines::menuPermanentMC->addChild(toggle);
}

void Game::resumeHandler() {
  Defines::setPause(false);
  platform::Tweens::global().resumeAll();
}

void Game::moreGamesHandler() { Defines::goToMoreGames(); }

void Game::onSoundHandler() { Defines::muteSound(); }

void Game::surrenderHandler() {
  BattleScreen* battle = currentState_ ? currentState_->battleScreen() : nullptr;
  // The button's state is only as fresh as the last paused frame, so the battle is asked again.
  if (!battle || !battle->surrenderAllowed()) return;
  battle->surrender();
  resumeHandler();
}

void Game::onAndroidHandler() { Defines::goToVornAndroid(); }
