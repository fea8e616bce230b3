/*
 * Plays the ending as a small state machine run by update(). init() builds two stacks, the scene
 * in allMC and the closing cover in topMC, and starts no movement. The first update starts the
 * tweens; their completion callbacks merely set the next step, and a later update carries it out.
 * After the scroll come the cover, the typed speech and a click, which replaces this screen with
 * MenuSelectStage.
 */
#include "GameStates/EndState.h"

#include "Engine/Defines.h"
#include "GUI/Pictures.h"
#include "GameStates/MenuSelectStage.h"
#include "Platform/Stage.h"

namespace {

using platform::Ease;

constexpr std::uint32_t kFirstHintTint = 0x000000;
constexpr std::uint32_t kFinishHintTint = 0x67F2C9;
constexpr double kBelow = 600;  // where the crowd waits, off the bottom edge
constexpr double kTextX = 171, kTextY = 175;
constexpr double kBandY = 26, kBandHeight = 115;  // the ending text shows only in y 26 to 141
constexpr double kSpeechX = 50, kSpeechY = 320;
constexpr int kSpeechCells = 39, kSpeechRows = 5;
constexpr double kTypingSeconds = 5, kHoldSeconds = 1;

// One rising picture: where it rests and when, in seconds of the tween clock.
struct Rise {
  // A pointer to a member, not to a sprite, so the table can be constant and the pictures are
  // looked up in the running screen when the tweens start.
  std::unique_ptr<SpriteBitmap> EndState::*part;
  platform::TweenProperty property;
  float end;
  float seconds;
  float delay;
};

// clang-format off
constexpr Rise kRises[] = {
    {&EndState::jocker, platform::kTweenAlpha,   1, 20, 40},
    {&EndState::back3,  platform::kTweenY,     363, 20, 40},
    {&EndState::back2,  platform::kTweenY,     343, 30, 30},
    {&EndState::back1,  platform::kTweenY,     290, 40, 20},
    {&EndState::lex,    platform::kTweenY,       0, 60,  0},
    {&EndState::rock,   platform::kTweenY,     370, 20,  0},
};
// clang-format on
constexpr float kKingAlexSeconds = 50, kKingAlexDelay = 10;
// The text moves from y 175 to -485, 660 pixels in 70 seconds or about 9.4 a second. Delay and
// duration add up to 60 for every riser except the rock, which rests after 20: back2 takes 30 +
// 30, and the king and Alexander 10 + 50. The scene is thus still for the last 10 seconds of the
// scroll.
constexpr float kTextTo = -485, kTextSeconds = 70;
constexpr float kCoverSeconds = 2, kCoverDelay = 3;

std::unique_ptr<SpriteBitmap> picture(platform::Container& layer, const PictureAsset& asset, double x, double y,
                                      double alpha = 1) {
  auto sprite = makePicture(&layer, asset, x, y);
  sprite->setAlpha(alpha);
  return sprite;
}

}  // namespace

EndState::EndState(platform::Container* mainMC) : GameState(mainMC) {}

void EndState::init() {
  if (Defines::stage) Defines::stage->setBackgroundColor(0x000000);
  Defines::playMenuTrack();
  allMC = std::make_unique<platform::Container>();
  topMC = std::make_unique<platform::Container>();
  kingAlexMC = std::make_unique<platform::Container>();
  mainMC->addChild(*allMC);
  mainMC->addChild(*topMC);

  background = picture(*allMC, ResourcePool::ImgEndBackground, 0, 0);
  // The Joker begins at alpha 0 because he fades in where he stands, while the three crowd
  // pictures wait below and move up.
  jocker = picture(*allMC, ResourcePool::ImgEndJocker, -15, 0, 0);
  back3 = picture(*allMC, ResourcePool::ImgEndBack3, 9, kBelow);
  back2 = picture(*allMC, ResourcePool::ImgEndBack2, 86, kBelow);
  back1 = picture(*allMC, ResourcePool::ImgEndBack1, 112, kBelow);
  // Added between back1 and lex, so the pair is drawn in front of the crowd and behind Lex. The
  // king and Alexander keep fixed places inside this container, and one tween of its y from the
  // stage height to 0 raises both.
  allMC->addChild(*kingAlexMC);
  kingAlexMC->setY(static_cast<float>(Defines::stageHeight));
  king = picture(*kingAlexMC, ResourcePool::ImgEndKing, 435, 245);
  alex = picture(*kingAlexMC, ResourcePool::ImgEndAlex, 112, 228);
  lex = picture(*allMC, ResourcePool::ImgEndLex, 305, Defines::stageHeight);
  rock = picture(*allMC, ResourcePool::ImgEndRock, 193, 440);
  endText = picture(*allMC, ResourcePool::ImgEndText, kTextX, kTextY);
  mask = std::make_unique<SpriteBitmap>(allMC.get());
  mask->init();
  mask->createBitmap(static_cast<int>(endText->width()), static_cast<int>(kBandHeight), 0, 0, 0, false);
  mask->setX(kTextX);
  mask->setY(kBandY);
  allMC->addChild(*mask->sprite);
  // The mask has the text's width and the band's height and does not move, so the text scrolls
  // through it and shows only where the two overlap.
  endText->sprite->setMask(mask->sprite.get());

  black = std::make_unique<SpriteBitmap>(topMC.get());
  black->init();
  black->createBitmap(static_cast<int>(Defines::stageWidth), static_cast<int>(Defines::stageHeight), 0, 0, 0, false);
  topMC->addChild(*black->sprite);
  jockerTop = picture(*topMC, ResourcePool::ImgEndJocker, -10, 0, 0.9);
  text = std::make_unique<TimedText>(topMC.get());
  text->init();
  text->loadGraphicText(ResourcePool::ImgFontPressStart2PWhite, kSpeechCells, SpriteSheetText::ALIGN_LEFT, 0, 0,
                        ResourcePool::ImgFontPressStart2PWhite.frameWidth,
                        ResourcePool::ImgFontPressStart2PWhite.frameHeight, kSpeechRows, 1);
  text->setScaleX(2);
  text->setScaleY(2);
  text->setX(kSpeechX);
  text->setY(kSpeechY);
  text->setText(" ");
  topMC->addChild(*text->sprite);
  // The cover is both hidden and at alpha 0: TextScrolled makes it visible first, and the tween
  // then brings up the alpha of the black, the face and the speech box together.
  topMC->setVisible(false);
  topMC->setAlpha(0);

  skipText = std::make_unique<SpeedUpHint>(mainMC, "Hold click to speed up", kFirstHintTint);
  mainMC->addChild(*skipText->sprite);
  state = EndStep::Start;
}

void EndState::update() {
  for (SpriteBitmap* s : {background.get(), endText.get(), lex.get(), rock.get(), king.get(), alex.get(),
                          static_cast<SpriteBitmap*>(text.get()), black.get(), jockerTop.get(),
                          static_cast<SpriteBitmap*>(skipText.get())}) {
    s->update();
  }
  auto& tweens = platform::Tweens::global();
  // Waiting serves two stretches, the scroll and the fade of the cover. It does nothing itself and
  // is left only when a tween's callback sets the state. Each case that starts something changes
  // the state at once, so that it is not started again on the next frame.
  switch (state) {
    case EndStep::Start:
      for (const Rise& m : kRises) {
        (this->*m.part)->tweenTo(m.property, m.end, m.seconds, {.delay = m.delay, .ease = Ease::Linear});
      }
      tweens.to(*kingAlexMC, platform::kTweenY, 0, kKingAlexSeconds, {.delay = kKingAlexDelay, .ease = Ease::Linear});
      endText->tweenTo(platform::kTweenY, kTextTo, kTextSeconds,
                       {.ease = Ease::Linear, .onComplete = [this] { completeHandler(); }});
      state = EndStep::Waiting;
      break;
    case EndStep::Waiting:
      break;
    case EndStep::TextScrolled:
      topMC->setVisible(true);
      // With the delay of 3 seconds and the fade of 2, CoverShown follows 5 tween seconds after
      // this step.
      tweens.to(*topMC, platform::kTweenAlpha, 1, kCoverSeconds,
                {.delay = kCoverDelay, .ease = Ease::Linear, .onComplete = [this] { completeBlackHandler(); }});
      state = EndStep::Waiting;
      break;
    case EndStep::CoverShown:
      text->startWritting(SPEECH, kTypingSeconds, kHoldSeconds);
      skipText->setVisible(false);
      state = EndStep::Speaking;
      break;
    case EndStep::Speaking:
      // The typing empties the box when its hold is over; the speech stays.
      if (text->textFinished) {
        text->setText(SPEECH, SpriteSheetText::ALIGN_LEFT);
        skipText->show("Click to finish", kFinishHintTint);
        skipText->setVisible(true);
        state = EndStep::ClickToFinish;
      }
      break;
    case EndStep::ClickToFinish:
      if (Defines::mouseJustClicked) {
        finishedHandler();
        return;  // the campaign map has replaced this screen
      }
      break;
  }
  SpeedUpHint::followMouse();
}

void EndState::finishedHandler() { Defines::setState(std::make_unique<MenuSelectStage>(mainMC)); }

void EndState::destroy() {
  // The text's sprite still refers to the mask's sprite, so the link is cut before either is
  // destroyed. The null checks here and below let destroy() run even if init() never did.
  if (endText && endText->sprite) endText->sprite->setMask(nullptr);
  for (SpriteBitmap* s : {background.get(), jocker.get(), back3.get(), back2.get(), back1.get(), king.get(), alex.get(),
                          lex.get(), rock.get(), endText.get(), mask.get(), black.get(), jockerTop.get(),
                          static_cast<SpriteBitmap*>(text.get()), static_cast<SpriteBitmap*>(skipText.get())}) {
    if (s) s->destroy();
  }
  // The inner container is emptied before allMC, which holds it. The containers are not sprites,
  // so the loop above does not cover them.
  for (platform::Container* c : {kingAlexMC.get(), topMC.get(), allMC.get()}) {
    if (c) c->removeChildren();
  }
  SpeedUpHint::endScene();
}
