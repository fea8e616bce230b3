/*
 * Shows the story crawling over a slowly panning picture, then fades out into the tutorial battle.
 * init() builds the scene, and the first update() starts both tweens. From there the callbacks
 * lead on: the end of the crawl calls fadeStarter(), and the end of the fade calls
 * finishedHandler(), which replaces the screen. The states merely keep the tweens from being
 * started twice.
 */
#include "GameStates/IntroState.h"

#include "Engine/Defines.h"
#include "GUI/Pictures.h"
#include "GameStates/Battle.h"
#include "LevelDatas/Levels.h"
#include "Platform/Stage.h"

namespace {

constexpr double kFlagX = 49, kFlagY = 318;
constexpr int kFlagWidth = 303, kFlagHeight = 106;
constexpr double kTextX = 380;
constexpr double kBandTop = 48;  // the story shows only in y 48 to 432
constexpr float kPanTo = -187, kPanSeconds = 30;
// The pan ends after 30 seconds, 20 before the crawl, so the picture stands still under the last
// part of the story. With the fade the whole scene takes 53 seconds of tween time.
constexpr float kCrawlTo = -1294, kCrawlSeconds = 50;
constexpr float kFadeSeconds = 3;
constexpr std::uint32_t kHintTint = 0x67F2C9;

using platform::Ease;

}  // namespace

IntroState::IntroState(platform::Container* mainMC) : GameState(mainMC) {}

void IntroState::init() {
  // The closing fade takes the scene to alpha 0, and this black is the stage colour behind it.
  if (Defines::stage) Defines::stage->setBackgroundColor(0x000000);
  Defines::playMenuTrack();
  allMC = std::make_unique<platform::Container>();
  backgroundMC = std::make_unique<platform::Container>();
  mainMC->addChild(*allMC);
  // The picture and its flag share this container, so one tween pans them together and the flag
  // keeps its place. The text and the hint hang in allMC and are not panned.
  allMC->addChild(*backgroundMC);
  background = makePicture(backgroundMC.get(), ResourcePool::ImgIntroBackground, 0, 0);
  introFlag = makePicture(backgroundMC.get(), ResourcePool::ImgIntroFlag, kFlagX, kFlagY, kFlagWidth, kFlagHeight);
  introFlag->addAnimation("normal", {0, 1, 2, 3}, 16, true);
  introFlag->play("normal");
  // The text starts at the stage height, just below the bottom edge, and crawls up from there.
  introText = makePicture(allMC.get(), ResourcePool::ImgIntroText, kTextX, Defines::stageHeight);
  skipText = std::make_unique<SpeedUpHint>(allMC.get(), "hold click to speed up", kHintTint);
  allMC->addChild(*skipText->sprite);
  mask = std::make_unique<SpriteBitmap>(allMC.get());
  mask->init();
  mask->createBitmap(static_cast<int>(introText->width()), static_cast<int>(Defines::stageHeight - 2 * kBandTop), 0, 0,
                     0, false);
  mask->setX(introText->x());
  mask->setY(kBandTop);
  allMC->addChild(*mask->sprite);
  // The mask stays still while the text moves, so lines appear at the lower edge of the band and
  // vanish at the upper one.
  introText->sprite->setMask(mask->sprite.get());
  state = IntroStep::Start;
}

void IntroState::update() {
  for (SpriteBitmap* s :
       {background.get(), introText.get(), introFlag.get(), static_cast<SpriteBitmap*>(skipText.get()), mask.get()}) {
    s->update();
  }
  switch (state) {
    case IntroStep::Start: {
      auto& tweens = platform::Tweens::global();
      tweens.to(*backgroundMC, platform::kTweenY, kPanTo, kPanSeconds, {.ease = Ease::Linear});
      introText->tweenTo(platform::kTweenY, kCrawlTo, kCrawlSeconds,
                         {.ease = Ease::Linear, .onComplete = [this] { fadeStarter(); }});
      state = IntroStep::Crawling;
      break;
    }
    // This step lasts a single update and does nothing but move on to Waiting.
    case IntroStep::Crawling:
      state = IntroStep::Waiting;
      break;
    case IntroStep::Waiting:
      break;
  }
  SpeedUpHint::followMouse();
}

void IntroState::fadeStarter() {
  // Fading the outer container takes the picture, the story and the hint down together.
  platform::Tweens::global().to(*allMC, platform::kTweenAlpha, 0, kFadeSeconds,
                                {.ease = Ease::Linear, .onComplete = [this] { finishedHandler(); }});
}

void IntroState::finishedHandler() { Defines::setState(makeBattle(mainMC, std::make_shared<LevelDataTutorial>())); }

void IntroState::destroy() {
  // The mask is detached first, because the text's sprite still refers to the mask's sprite, which
  // is destroyed below.
  if (introText && introText->sprite) introText->sprite->setMask(nullptr);
  for (SpriteBitmap* s :
       {background.get(), introFlag.get(), introText.get(), static_cast<SpriteBitmap*>(skipText.get()), mask.get()}) {
    if (s) s->destroy();
  }
  if (backgroundMC) backgroundMC->removeChildren();
  if (allMC) allMC->removeChildren();
  SpeedUpHint::endScene();
}
