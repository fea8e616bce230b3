/*
 * Plays the cut-in as a state machine whose state number lives in the caller: update() takes the
 * number, advances the band's clip and gives back the next one. The constructor loads the three
 * pieces hidden, and START reveals and places them for each cast. After that the steps wait in
 * turn on the clip's animationFinished, on the flags that the two slide-in tweens set, and on
 * waitTimer.
 */
#include "Spells/PowerIntro.h"

#include <optional>

#include "Engine/CustomMovieClip.h"
#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Engine/SpriteSheetText.h"
#include "Engine/Tick.h"
#include "Spells/ClipFrames.h"
#include "Spells/Spell.h"
#include "Units/EntitySprite.h"

namespace {

using Id = LevelIdentifiers;

constexpr int kPortraitWidth = 274;
constexpr int kPortraitHeight = 277;
constexpr double kPortraitY = 103;
constexpr double kNameY = 250;
constexpr int kNameCells = 20;
constexpr double kNameScale = 4;

// Where each side's portrait and name come to rest after the sweep, and where
// they settle for the hold.
struct Marks {
  double portraitSwept, portraitSettled, nameSwept, nameSettled;
};
// Each sweep stops ten pixels short of its settling place, so the hold drifts on slowly in the
// same direction: the ally portrait stops at -10 and creeps to 0.
constexpr Marks kEnemyMarks{810, 800, 0, 10};
constexpr Marks kAllyMarks{-10, 0, 80, 70};

// The portraits' sheet holds the nine heroes that can cast; any other hero
// keeps whatever the sheet showed last.
std::optional<int> portraitFrame(Id::CharacterId hero) {
  switch (hero) {
    case Id::CHARACTER_LEX_PALADIN:
      return 0;
    case Id::CHARACTER_MAGNUS_STEELBLADE:
      return 1;
    case Id::CHARACTER_PETER_ELF_GREEN:
      return 2;
    case Id::CHARACTER_DARK_BLOOD_III:
      return 3;
    case Id::CHARACTER_ROSE_MAGMA_HEART:
      return 4;
    case Id::CHARACTER_ANAKYN_ROCK:
      return 5;
    case Id::CHARACTER_SHARK_WATERFALLS_STUART:
      return 6;
    case Id::CHARACTER_LOUIS_LOONY_JOCKER:
      return 7;
    case Id::CHARACTER_ALEXANDER_RED_DEVIL:
      return 8;
    default:
      return std::nullopt;
  }
}

// Null is allowed and passed over.
void hide(platform::DisplayObject* object, bool hidden = true) {
  if (object) object->setVisible(!hidden);
}

}  // namespace

PowerIntro::PowerIntro(platform::Container* mainMC, platform::Container& spellsLayer, unsigned owner,
                       LevelIdentifiers::CharacterId characterID)
    : owner_(owner),
      characterID_(characterID),
      intro(std::make_unique<CustomMovieClip>(mainMC)),
      chars(std::make_unique<SpriteBitmap>(mainMC)),
      nameText(std::make_unique<SpriteSheetText>(mainMC)) {
  const ClipAsset& band = ResourcePool::SpellCasting;
  intro->addAnimation("standby", {0}, 60, false);
  // The band joins the layer before the portrait and the name, so both are drawn over it.
  spells::loadClip(*intro, band, spellsLayer);
  // Frame 9 ends this run and begins the next, so the switch shows no jump. Entering and ending
  // must not repeat, because update() waits for them to finish.
  intro->addAnimation("entering", spells::frameRun(0, 9), 60, false);
  intro->addAnimation("loop", spells::frameRun(9, 96), 60, true);
  intro->addAnimation("ending", spells::frameRun(96, band.frames - 1), 30, false);

  chars->init();
  chars->loadGraphic(ResourcePool::ImgCharacterPortraits, 0, 0, kPortraitWidth, kPortraitHeight);
  chars->sprite->setMouseEnabled(false);
  chars->sprite->setMouseChildren(false);
  chars->setVisible(false);
  spellsLayer.addChild(*chars->sprite);

  const bool enemy = owner == EntitySprite::ENEMY;
  nameText->init();
  nameText->loadGraphicText(ResourcePool::ImgFontPressStart2PBlack, kNameCells,
                            enemy ? SpriteSheetText::ALIGN_LEFT : SpriteSheetText::ALIGN_RIGHT, 0, 0,
                            ResourcePool::ImgFontPressStart2PBlack.frameWidth,
                            ResourcePool::ImgFontPressStart2PBlack.frameHeight);
  nameText->setScaleX(kNameScale);
  nameText->setScaleY(kNameScale);
  nameText->setVisible(false);
  spellsLayer.addChild(*nameText->sprite);

  // The enemy's portrait comes in from the right, so it is turned to face the field.
  if (enemy) chars->setFacing(SpriteBasic::FACING_LEFT);
  placeAtStart();
}

PowerIntro::~PowerIntro() {
  intro->destroy();
  chars->destroy();
  nameText->destroy();
}

// Both start off the stage: the portrait beyond the caster's edge, the name
// beyond the other.
void PowerIntro::placeAtStart() {
  // Three of the four starts lie one stage width from the settled mark: the enemy's name starts at
  // 10 - stage and settles at 10. The ally portrait is placed by its own width instead.
  const double stage = Defines::stageWidth;
  if (owner_ == EntitySprite::ENEMY) {
    nameText->setX(10 - stage);
    chars->setX(800 + stage);
  } else {
    nameText->setX(70 + stage);
    chars->setX(10 - chars->width());
  }
  nameText->setY(kNameY);
  chars->setY(kPortraitY);
}

unsigned PowerIntro::update(unsigned state, std::string_view spellName) {
  // The clip moves first, so the tests below see an animation that ended in this very frame.
  intro->update();
  const bool enemy = owner_ == EntitySprite::ENEMY;
  const Marks& marks = enemy ? kEnemyMarks : kAllyMarks;
  switch (state) {
    case START:
      hide(intro->movieClip.get(), false);
      chars->setVisible(true);
      nameText->setVisible(true);
      intro->play("standby");
      if (const auto frame = portraitFrame(characterID_)) chars->setFrame(*frame);
      // An earlier cast left both pieces at their settled marks, so they go back to the start each
      // time.
      placeAtStart();
      nameText->setText(spellName, enemy ? SpriteSheetText::ALIGN_LEFT : SpriteSheetText::ALIGN_RIGHT);
      return STANDBY;
    case STANDBY:
      if (!intro->animationFinished) return state;
      intro->play("entering");
      return ENTERING;
    case ENTERING:
      if (!intro->animationFinished) return state;
      intro->play("loop");
      // Cleared before the tweens start; flags left true by an earlier cast would let SLIDING_IN
      // pass at once.
      tweenCharFinished = tweenTextFinished = false;
      if (Defines::sc) Defines::sc->play(Defines::sc->spellCharging);
      chars->tweenTo(platform::kTweenX, marks.portraitSwept, 1,
                     {.ease = platform::Ease::CircOut, .onComplete = [this] { charFinished(); }});
      nameText->tweenTo(platform::kTweenX, marks.nameSwept, 1,
                        {.ease = platform::Ease::CircOut, .onComplete = [this] { textFinished(); }});
      return SLIDING_IN;
    case SLIDING_IN:
      // The two tweens may end in either order, so both flags are needed.
      if (!tweenCharFinished || !tweenTextFinished) return state;
      waitTimer = 0;
      // These take as long as WAIT_TICK and run during the hold, so they need no completion
      // callback.
      chars->tweenTo(platform::kTweenX, marks.portraitSettled, 0.5, {.ease = platform::Ease::Linear});
      nameText->tweenTo(platform::kTweenX, marks.nameSettled, 0.5, {.ease = platform::Ease::Linear});
      return HOLDING;
    case HOLDING:
      waitTimer += Tick::ftime;
      if (waitTimer < WAIT_TICK) return state;
      chars->setVisible(false);
      nameText->setVisible(false);
      // The settling tweens may not be quite done when the hold ends; stopping them keeps them
      // from moving the hidden pieces.
      platform::Tweens::global().killTweensOf(static_cast<const SpriteBasic*>(chars.get()));
      platform::Tweens::global().killTweensOf(static_cast<const SpriteBasic*>(nameText.get()));
      intro->play("ending");
      return ENDING;
    case ENDING:
      if (!intro->animationFinished) return state;
      hide(intro->movieClip.get());
      return Spell::EFFECT_START;
    default:
      // Numbers outside the cut-in, such as IDLE or those of a running effect, come back
      // unchanged, so the spell can call this in every frame.
      return state;
  }
}
