/*
 * Guides the player through the scripted tutorial by pairing each step's begin call, which shows
 * the prompt, with a run call that returns true once the step is over. A lesson ends either when
 * its balloon text has run out or, for the waiting codes, when actionDone sees the requested
 * action. The begin call must come first, because it places the arrow and clears the remembered
 * spell press. The castle click lesson opens the build menu, locks its close button and raises the
 * shared skipPauseUpgrade_ flag; the farm step unlocks the button and the quit step lowers the
 * flag.
 */
#include "Castles/TutorialGuide.h"

#include "Buildings/ResourceBuilding.h"
#include "Castles/PlayerCastle.h"
#include "Engine/Defines.h"
#include "Spells/Spell.h"

namespace {

using L = LevelData;

constexpr int kArrowWidth = 51, kArrowHeight = 37;
constexpr double w = kArrowWidth;

// Where the arrow points for each lesson. A mirrored arrow points left and
// spans anchor - w to anchor.
struct Pointer {
  L::TutorialCode code;
  bool mirrored;
  // x is the anchor, which for a mirrored arrow is its right edge: TUTORIAL_HEALTH has 129 + 51 =
  // 180, so its arrow covers 129 to 180.
  double x, y;
};
constexpr Pointer kPointers[] = {
    {L::TUTORIAL_HEALTH, true, 129 + w, 95},       {L::TUTORIAL_MANA, true, 393 + w, 77},
    {L::TUTORIAL_SPELL_1, false, 68, 25},          {L::TUTORIAL_SPELL_2, true, 243 + w, 25},
    {L::TUTORIAL_ATTACK_BUTTON, false, 217, 26},   {L::TUTORIAL_DEFENCE_BUTTON, true, 392 + w, 26},
    {L::TUTORIAL_ENEMY_CASTLE, false, 579, 263},   {L::TUTORIAL_ENEMY_HEALTH, false, 624, 95},
    {L::TUTORIAL_ALLY_CASTLE, true, 174 + w, 292}, {L::TUTORIAL_WAIT_CASTLE_CLICK, true, 105 + w, 248},
    {L::TUTORIAL_RESOURCES, false, 388, 5},        {L::TUTORIAL_BUILD_VILLAGER, true, 164 + w, 434},
    {L::TUTORIAL_PRESS_ATTACK, false, 264, 26},    {L::TUTORIAL_PRESS_DEFENSE, true, 449 + w, 26},
    {L::TUTORIAL_PRESS_SPELL_1, false, 83, 25},    {L::TUTORIAL_PRESS_SPELL_2, true, 265 + w, 25},
};
// Kept apart from kPointers because beginLesson searches that table by tutorialCode(), while these
// two answer to upgradeStep().
constexpr Pointer kFarmPointer{L::TUTORIAL_UPGRADE_FARM, true, 250 + w, 375};
constexpr Pointer kQuitPointer{L::TUTORIAL_UPGRADE_QUIT, false, 679, 24};

// A click in this frame inside the object's displayed rectangle, edges included.
bool clickedInside(const SpriteBitmap& object) {
  if (!Defines::mouseJustClicked) return false;
  const double mx = Defines::mouseX, my = Defines::mouseY;
  return mx >= object.x() && mx <= object.x() + object.width() && my >= object.y() &&
         my <= object.y() + object.height();
}

}  // namespace

// The dialogue and the flag are held by reference, so both must outlive the guide.
TutorialGuide::TutorialGuide(platform::Container* mainMC, platform::Container* frontLayer, Dialogue& dialogue,
                             bool& skipPauseUpgrade)
    : arrowTutorial(mainMC), dialogue_(dialogue), skipPauseUpgrade_(skipPauseUpgrade) {
  arrowTutorial.init();
  arrowTutorial.loadGraphic(ResourcePool::ImgArrowTutorial, 0, 0, kArrowWidth, kArrowHeight);
  arrowTutorial.addAnimation("normal", {0, 1, 2, 3, 4, 5}, 12, true);
  arrowTutorial.play("normal");
  arrowTutorial.setVisible(false);
  if (frontLayer) frontLayer->addChild(*arrowTutorial.sprite);
}

void TutorialGuide::pointAt(bool mirrored, double anchorX, double anchorY) {
  arrowTutorial.setFacing(mirrored ? SpriteBitmap::FACING_LEFT : SpriteBitmap::FACING_RIGHT);
  arrowTutorial.setX(anchorX);
  arrowTutorial.setY(anchorY);
  arrowTutorial.setVisible(true);
}

void TutorialGuide::finish() {
  hideArrow();
  dialogue_.setDialogVisible(false);
}

// The range test relies on the codes from TUTORIAL_BUILD_VILLAGER to TUTORIAL_PRESS_SPELL_2 being
// consecutive. A code added between them also waits for an action, and without its own case in
// actionDone its lesson would never end.
bool TutorialGuide::waitsForAction(std::uint32_t code) const {
  return code == L::TUTORIAL_WAIT_CASTLE_CLICK ||
         (code >= L::TUTORIAL_BUILD_VILLAGER && code <= L::TUTORIAL_PRESS_SPELL_2);
}

void TutorialGuide::beginLesson(const ScriptCommand& command) {
  dialogue_.beginLesson(command);
  spell2Pressed_ = false;
  for (const Pointer& p : kPointers) {
    // A code without an entry leaves the arrow as it was, which is hidden if the previous step
    // ended through finish().
    if (p.code == command.tutorialCode()) pointAt(p.mirrored, p.x, p.y);
  }
}

bool TutorialGuide::actionDone(std::uint32_t code, PlayerCastle& player) {
  switch (code) {
    case L::TUTORIAL_WAIT_CASTLE_CLICK:
      return clickedInside(player);
    case L::TUTORIAL_BUILD_VILLAGER:
      return player.population > 2;
    case L::TUTORIAL_PRESS_ATTACK:
      return clickedInside(player.attackButton());
    case L::TUTORIAL_PRESS_DEFENSE:
      return clickedInside(player.defendButton());
    case L::TUTORIAL_PRESS_SPELL_1:
      return clickedInside(*player.spell1Button);
    case L::TUTORIAL_PRESS_SPELL_2: {
      // The spell is cast at the release that ends the press, so the press
      // that casts it also ends the lesson.
      const bool pressed = clickedInside(*player.spell2Button);
      // Remembers the press across calls. If the press is seen in one frame and the cast is
      // flagged in the next, pressed is false by then and only this field lets the lesson end.
      spell2Pressed_ = spell2Pressed_ || pressed;
      return player.spell2->spellFirstTimeCasted && (pressed || spell2Pressed_);
    }
    default:
      return false;
  }
}

bool TutorialGuide::runLesson(const ScriptCommand& command) {
  TimedText& text = dialogue_.textBallonText;
  const std::uint32_t code = command.tutorialCode();
  PlayerCastle* player = PlayerCastle::inBattle();
  if (waitsForAction(code)) {
    // There is no return here, so one click can both complete the text and count as the requested
    // action.
    if (text.writtingText && Defines::mouseJustClicked) text.finishText();
    if (!player || !actionDone(code, *player)) return false;
    finish();
    if (code == L::TUTORIAL_WAIT_CASTLE_CLICK) {
      player->showUpgradeMenu();
      // The menu cannot be closed before the farm is built: closing it now
      // would leave the castle, held by the battle, unable to open it again.
      player->closeUpgradeMenu().setEnabled(false);
      // The script has to go on while the menu is open, or the farm and quit steps could not run.
      skipPauseUpgrade_ = true;
    }
    return true;
  }
  if (command.clickable() && Defines::mouseJustClicked) {
    // One click does one thing: it completes text still being written, and a later click cuts the
    // wait that follows.
    if (text.writtingText) {
      text.finishText();
    } else if (text.waitingText) {
      text.skipWait();
    }
  }
  if (!text.textFinished) return false;
  finish();
  return true;
}

void TutorialGuide::beginUpgradeStep(const ScriptCommand& command) {
  dialogue_.setDialogVisible(false);
  PlayerCastle* player = PlayerCastle::inBattle();
  if (command.upgradeStep() == L::TUTORIAL_UPGRADE_FARM) {
    pointAt(kFarmPointer.mirrored, kFarmPointer.x, kFarmPointer.y);
    if (player) player->closeUpgradeMenu().setEnabled(false);
  } else if (command.upgradeStep() == L::TUTORIAL_UPGRADE_QUIT) {
    pointAt(kQuitPointer.mirrored, kQuitPointer.x, kQuitPointer.y);
  }
}

bool TutorialGuide::runUpgradeStep(const ScriptCommand& command) {
  PlayerCastle* player = PlayerCastle::inBattle();
  switch (command.upgradeStep()) {
    case L::TUTORIAL_UPGRADE_FARM:
      // Any farm level above 0 ends the step, also one reached before the step began. Without a
      // player castle the step keeps waiting.
      if (!player || player->farm->currentUpgrade() <= 0) return false;
      finish();
      // Must happen before the quit step, which waits for the player to close the menu with this
      // button.
      player->closeUpgradeMenu().setEnabled(true);
      return true;
    case L::TUTORIAL_UPGRADE_QUIT:
      if (Defines::pauseUpgrade) return false;
      finish();
      skipPauseUpgrade_ = false;
      return true;
    default:
      return false;  // a step the tutorial does not know never ends
  }
}
