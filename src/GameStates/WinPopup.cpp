/*
 * Plays the victory sequence as a small state machine over sprites that the popup owns but shows
 * in the caller's layer. After construction, init places the parts and settles the score; only
 * then may update run, once per frame. Tween callbacks drive part of the flow: textFinished opens
 * the celebration and buttonFinished enables the buttons. The battle clock is shared by reference
 * and gets counted down for show, so finalScore is computed before that tween starts.
 */
#include "GameStates/WinPopup.h"

#include <cstdint>
#include <string>

#include "Engine/Defines.h"
#include "Engine/GameState.h"
#include "Engine/SoundCollection.h"
#include "Engine/Tick.h"
#include "GUI/Pictures.h"
#include "GUI/TitleButton.h"
#include "LevelDatas/HeroTable.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/PersistentData.h"
#include "Platform/Services.h"
#include "Utils/Math/NumberUtils.h"

namespace {

using platform::Ease;

constexpr double kButtonsY = 325 + 40;
constexpr double kButtonGap = 10;
constexpr double kTimeAbove = 65, kPointsAbove = 35;
constexpr double kLetteringY = 180;
constexpr float kLeftRest = 142, kRightRest = 422;
constexpr float kLetteringSeconds = 2;
constexpr int kLineCells = 10;
constexpr double kLineScale = 2;
constexpr double kCheerDelay = 0.1;
constexpr double kFigurePeriod = 0.1, kFireworkPeriod = 0.2;
constexpr int kFadeInFromLeap = 15;  // the buttons fade in from the 17th leap on
constexpr float kFadeSeconds = 2, kExchangeSeconds = 1.9f;
constexpr double kFallenY = 800;
constexpr double kFireworkBand = 200;  // the fireworks keep this far above the bottom edge

// The popup's own numbers that tweens move.
constexpr int kClockProperty = platform::kUserProperty + 1;
// Both score tweens have the popup as their target; separate property numbers tell them apart.
constexpr int kPointsProperty = platform::kUserProperty + 2;

// The level of the battle on screen, if a battle is on screen.
const LevelData* battleLevel() {
  // Any link of this chain may be null; the result is then null and recordScore stores nothing.
  GameState* screen = Defines::host ? Defines::host->currentState() : nullptr;
  BattleScreen* battle = screen ? screen->battleScreen() : nullptr;
  return battle ? &battle->level() : nullptr;
}

}  // namespace

// The clock is held by reference and written to, so it must outlive the popup.
WinPopup::WinPopup(platform::Container* mainMC, platform::Container* layer, std::function<void()> ok, double& timeScore)
    : SpriteBitmap(mainMC), okCallback(std::move(ok)), mcToAdd(layer), timeScore_(timeScore) {
  // A negative clock would score above the maximum: -1.8 s would give 10,010,000.
  if (timeScore_ < 0) timeScore_ = 0;
  rightText = makePicture(mcToAdd, ResourcePool::ImgYouWinRight, 0, 0);
  leftText = makePicture(mcToAdd, ResourcePool::ImgYouWinLeft, 0, 0);
  for (int i = 0; i < FIREWORKS; ++i) {
    auto firework = std::make_unique<Firework>(mainMC);
    firework->init();
    firework->setX(-firework->width());
    mcToAdd->addChild(*firework->sprite);
    fireworks.push_back(std::move(firework));
  }
  for (int i = 0; i < FIGURES; ++i) {
    auto figure = makePicture(mcToAdd, ResourcePool::ImgYouWinChar, 0, Defines::stageHeight);
    // Starts anywhere from half a stage left of the left edge to mid-stage, less the figure's own
    // width, because each leap carries it to the right.
    figure->setX(-figure->width() - Defines::stageWidth / 2 + platform::random01() * Defines::stageWidth);
    jumpingNPCS.push_back(std::move(figure));
  }
  okButton = makeTitleButton(mainMC, mcToAdd, "CONTINUE", [this] {
    // Calls a local copy, because the callback may lead to destroy, which empties okCallback while
    // the function is still running.
    if (const auto callback = okCallback) callback();
  });
  if (Defines::distributionMode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    ostravelleButton = makeTitleButton(mainMC, mcToAdd, "MORE GAMES", [this] { onOstravelleHandler(); });
  }
  // At 1800 s or more both texts stay null, and later code tests timeText for the pair.
  if (timeScore_ < MAX_TIMER) {
    timeText = makeTextBox(mcToAdd, ResourcePool::ImgFontPressStart2PWhite, kLineCells, kLineScale, 0, 0);
    pointText = makeTextBox(mcToAdd, ResourcePool::ImgFontPressStart2PWhite, kLineCells, kLineScale, 0, 0);
  }
}

void WinPopup::init() {
  SpriteBitmap::init();
  hideUntilFadeIn({okButton.get(), ostravelleButton.get()});
  const double centre = Defines::stageWidth / 2;
  // With two buttons, CONTINUE starts 10 pixels right of the centre and MORE GAMES ends exactly at
  // the centre.
  okButton->setX(ostravelleButton ? centre + kButtonGap : centre - okButton->width() / 2);
  okButton->setY(kButtonsY);
  if (ostravelleButton) {
    ostravelleButton->setX(okButton->x() - ostravelleButton->width() - kButtonGap);
    ostravelleButton->setY(kButtonsY);
  }
  leftText->setX(-leftText->width());
  leftText->setY(kLetteringY);
  rightText->setX(Defines::stageWidth);
  rightText->setY(kLetteringY);
  if (timeText) {
    timeText->setX(centre - timeText->width() / 2);
    timeText->setY(kButtonsY - kTimeAbove);
    pointText->setX(centre - pointText->width() / 2);
    pointText->setY(kButtonsY - kPointsAbove);
  }
  state = WinStep::Placed;
  textReady = false;
  counter = counterF = 0;
  // Zero ticks let the first figure and the first firework start as soon as the celebration has
  // any time on its timers.
  timer = timerTick = timerF = timerTickF = 0;
  pointsScore = 0;
  if (timeText) {
    recordScore(timeScore_);
    updateScoreText();
  }
}

double WinPopup::scoreFor(double seconds) {
  // For example, 900 s gives 5,000,000 and 90 s gives 9,500,000.
  return NumberUtils::roundHalfUp(MAX_SCORE - MAX_SCORE * seconds / MAX_TIMER);
}

void WinPopup::recordScore(double seconds) {
  // Set before the early returns, since the points count up to it even when nothing is recorded.
  finalScore = scoreFor(seconds);
  const LevelData* level = battleLevel();
  if (!level || isTutorial(*level) || Defines::DEBUG_MODE) return;
  const unsigned enemy = level->enemyCharacter;
  // A record that was never reset has no entry for the enemy, and no best to beat.
  if (enemy >= PersistentData::scores.size() || !PersistentData::scores[enemy]) return;
  if (finalScore < *PersistentData::scores[enemy]) return;
  // Too quick a win skips only the upload; the best is still stored below. uploadScore reads
  // finalScore, so that must be set by now.
  if (seconds >= level->scoreHaxProtection) uploadScore(enemy);
  PersistentData::setBest(enemy, static_cast<int>(level->allyCharacter), finalScore);
  // Stored at once, so that quitting on this popup or on the map keeps it.
  PersistentData::saveData();
}

void WinPopup::uploadScore(unsigned characterID) {
  if (Defines::distributionMode != Defines::OSTRAVELLE_DISTRIBUTION_MODE || !Defines::ostravelle) return;
  const HeroTable::Row* row = HeroTable::find(characterID);
  if (!row || row->statisticsKey.empty()) return;
  std::string error;
  if (!Defines::ostravelle->submit(row->statisticsKey, static_cast<std::int64_t>(finalScore), error)) {
    platform::log("the score was not sent to the portal: " + error);
  }
}

void WinPopup::updateScoreText() {
  if (!timeText) return;
  timeText->setText(NumberUtils::clockText(timeScore_), SpriteSheetText::ALIGN_RIGHT);
  pointText->setText(NumberUtils::formatNumber(NumberUtils::roundHalfUp(pointsScore)), SpriteSheetText::ALIGN_RIGHT);
}

void WinPopup::update() {
  // Parts are updated in every state, so the buttons keep working after Done.
  for (auto& firework : fireworks) firework->update();
  for (auto& figure : jumpingNPCS) figure->update();
  for (SpriteBitmap* part :
       {static_cast<SpriteBitmap*>(ostravelleButton.get()), static_cast<SpriteBitmap*>(okButton.get()), leftText.get(),
        rightText.get(), static_cast<SpriteBitmap*>(timeText.get()), static_cast<SpriteBitmap*>(pointText.get())}) {
    if (part) part->update();
  }
  switch (state) {
    case WinStep::Placed:
      leftText->tweenTo(platform::kTweenX, kLeftRest, kLetteringSeconds, {.ease = Ease::BounceOut});
      // Both halves travel for the same two seconds, so one callback is enough to mark the end of
      // both.
      rightText->tweenTo(platform::kTweenX, kRightRest, kLetteringSeconds,
                         {.ease = Ease::BounceOut, .onComplete = [this] { textFinished(); }});
      state = WinStep::LetteringIn;
      break;
    case WinStep::LetteringIn:
      break;
    case WinStep::Celebrating:
      timer += Tick::ftime;
      if (timer > timerTick && counter < FIGURES) launchFigure();
      timerF += Tick::ftime;
      if (timerF > timerTickF) launchFirework();
      for (auto& figure : jumpingNPCS) {
        if (figure->alive && figure->y() > kFallenY) figure->kill();
      }
      // Leaving this state also stops new fireworks, so they burst until the last figure has
      // fallen.
      if (textReady && jumpersFinished()) state = WinStep::Passing;
      break;
    case WinStep::Passing:
      state = WinStep::Done;
      break;
    case WinStep::Done:
      break;
  }
}

void WinPopup::launchFigure() {
  timer = 0;
  timerTick = kFigurePeriod;
  SpriteBitmap& figure = *jumpingNPCS[static_cast<std::size_t>(counter)];
  // Negative y is up. The peak is v² / 2a, so a leap rises between about 141 pixels (750² / 4000)
  // and 781 pixels (1250² / 2000).
  figure.velocityX = 300 + platform::random01() * 500;
  figure.velocityY = -(750 + platform::random01() * 500);
  figure.accelerationY = 1000 + platform::random01() * 1000;
  // Once the button is visible, later launches start neither the fade nor the count again.
  if (counter > kFadeInFromLeap && !okButton->visible()) {
    fadeIn({okButton.get(), ostravelleButton.get()}, kFadeSeconds, [this] { buttonFinished(); });
    if (timeText) {
      auto& tweens = platform::Tweens::global();
      const SpriteBasic* self = this;
      tweens.to(
          self, kClockProperty, [this] { return static_cast<float>(timeScore_); }, [this](float v) { timeScore_ = v; },
          0, kExchangeSeconds, {.ease = Ease::Linear, .onUpdate = [this] { updateScoreText(); }});
      // A float holds whole numbers exactly up to 16,777,216, so a score of at most 10,000,000
      // arrives unchanged. Only the clock tween redraws the texts.
      tweens.to(
          self, kPointsProperty, [this] { return static_cast<float>(pointsScore); },
          [this](float v) { pointsScore = v; }, static_cast<float>(finalScore), kExchangeSeconds,
          {.ease = Ease::Linear});
    }
  }
  ++counter;
}

void WinPopup::launchFirework() {
  timerF = 0;
  timerTickF = kFireworkPeriod;
  Firework& firework = *fireworks[static_cast<std::size_t>(counterF)];
  firework.setX(platform::random01() * (Defines::stageWidth - firework.width()));
  // Runs from just above the stage down to where the firework's lower edge is 200 pixels over the
  // bottom.
  firework.setY(platform::random01() * (Defines::stageHeight - kFireworkBand) - firework.height());
  firework.startAnimation();
  // Wraps round the ten fireworks; with more than 0.2 s between launches, each has at least 2 s
  // before it is reused.
  counterF = (counterF + 1) % FIREWORKS;
}

void WinPopup::textFinished() {
  textReady = true;
  if (Defines::sc) Defines::sc->play(Defines::sc->yay, kCheerDelay);
  state = WinStep::Celebrating;
}

void WinPopup::buttonFinished() {
  // The count takes 1.9 s and the fade 2 s, so this draws the final values, which the last redraw
  // may have missed if the clock moved before the points.
  updateScoreText();
  okButton->setEnabled(true);
  if (ostravelleButton) ostravelleButton->setEnabled(true);
}

bool WinPopup::jumpersFinished() const {
  for (const auto& figure : jumpingNPCS) {
    if (figure->alive) return false;
  }
  return true;
}

void WinPopup::onOstravelleHandler() { Defines::goToMoreGames(); }

double WinPopup::width() const { return okButton ? okButton->width() : 0; }
double WinPopup::height() const { return okButton ? okButton->height() : 0; }

// Tween and button callbacks capture this, so the popup has to pass through here before it is
// deleted. Figures and fireworks are freed at once, while the other parts stay allocated until the
// popup goes.
void WinPopup::destroy() {
  for (SpriteBitmap* part : {static_cast<SpriteBitmap*>(okButton.get()), leftText.get(), rightText.get(),
                             static_cast<SpriteBitmap*>(ostravelleButton.get())}) {
    if (part) part->destroy();
  }
  for (auto& figure : jumpingNPCS) figure->destroy();
  for (auto& firework : fireworks) firework->destroy();
  jumpingNPCS.clear();
  fireworks.clear();
  for (SpriteSheetText* line : {timeText.get(), pointText.get()}) {
    if (line) line->destroy();
  }
  okCallback = nullptr;
  mcToAdd = nullptr;
  SpriteBitmap::destroy();
  // Every tween and delayed call ends here, uncompleted, the battle's own too.
  Defines::killAllTweens(false);
}
