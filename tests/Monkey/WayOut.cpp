/*
 * Works out where a mouse press would move the current screen along, and clicks there until the
 * screen changes. waysOn picks a helper or a button list by the screen's type; the lists pass
 * through addButtons and addIfReachable, which keep the middle of an enabled button that a press
 * would really hit. leaveByMouse asks for the points afresh on each frame, since popups, fades and
 * pauses change them, and lets the Monkey choose among them. describeScreen reports the same state
 * as text.
 */
#include "Monkey/WayOut.h"

#include <initializer_list>

#include "Castles/IACastle.h"
#include "Castles/PlayerCastle.h"
#include "Engine/Defines.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "Game.h"
#include "GameStates/BattleHud.h"
#include "GameStates/CreditsState.h"
#include "GameStates/EndState.h"
#include "GameStates/HeroChooser.h"
#include "GameStates/LossPopup.h"
#include "GameStates/MenuPlayState.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "GameStates/PlayState.h"
#include "GameStates/SpellCard.h"
#include "GameStates/WinPopup.h"
#include "LevelDatas/Levels.h"
#include "LoadingScreen.h"
#include "Monkey/Monkey.h"
#include "Platform/Stage.h"
#include "Support/GameHarness.h"

namespace {

// Frames between two clicks of the way out, so a fade or a slide can start.
constexpr int kClickSpacing = 20;

// Climbs to the topmost ancestor, so a hidden parent hides the object too, and a tree not attached
// to this stage fails the last comparison. The root's own visible flag is not looked at.
bool shownOnStage(const platform::DisplayObject& object, const platform::Stage& stage) {
  const platform::DisplayObject* o = &object;
  for (; o->parent(); o = o->parent()) {
    if (!o->visible()) return false;
  }
  return o == &stage.root();
}

// The middle of what an object shows, when a press there would reach it.
void addIfReachable(std::vector<platform::Point>& points, GameHarness& h, const platform::DisplayObject* object) {
  platform::Stage& stage = h.launcher().stage();
  if (!object || !shownOnStage(*object, stage)) return;
  const platform::Rect r = object->globalTransform().mapRect(object->contentBounds());
  const platform::Point middle{r.x + r.w / 2, r.y + r.h / 2};
  // The hit may be a child of the object, such as a label on a button, so its ancestors are
  // searched as well. If something else covers the middle, the climb never meets the object and no
  // point is added.
  for (const platform::DisplayObject* hit = stage.hitTest(middle); hit; hit = hit->parent()) {
    if (hit == object) {
      points.push_back(middle);
      return;
    }
  }
}

// Null entries are allowed, so callers can list buttons that may not have been created yet.
void addButtons(std::vector<platform::Point>& points, GameHarness& h,
                std::initializer_list<const SpriteButton*> buttons) {
  for (const SpriteButton* button : buttons) {
    if (button && button->enabled()) addIfReachable(points, h, button->sprite.get());
  }
}

// The order of the branches matters: a pause comes before a popup, a popup before the build menu,
// and that before the pause button. Only the first case that holds adds points, even if its
// buttons turn out to be unreachable.
void battleWaysOn(std::vector<platform::Point>& points, GameHarness& h, PlayState& battle) {
  Game& game = *h.game();
  if (Defines::getPause()) {
    // SURRENDER when the battle allows it, else back to the battle to wait.
    addButtons(points, h, {game.surrender.get()});
    // Relies on the list being empty on entry, as waysOn passes it: empty here means that
    // SURRENDER could not be pressed.
    if (points.empty()) addButtons(points, h, {game.resume.get()});
    return;
  }
  if (battle.lossPopup) {
    addButtons(points, h, {battle.lossPopup->cancelButton.get(), battle.lossPopup->retryButton.get()});
  } else if (battle.winPopup) {
    addButtons(points, h, {battle.winPopup->okButton.get()});
  } else if (battle.castleBlue && battle.castleBlue->buildingMode) {
    addButtons(points, h, {&battle.castleBlue->closeUpgradeMenu()});
  } else if (battle.surrenderAllowed()) {
    // Pausing is a way on only where surrender is allowed; elsewhere it would lead just to the
    // resume button and back.
    addButtons(points, h, {&battle.hud->pauseButton});
  } else if (battle.castleRed && battle.castleRed->help.tutorialPopupButton.enabled()) {
    addButtons(points, h, {&battle.castleRed->help.tutorialPopupButton});  // the level's help card
  } else if (battle.castleRed && battle.castleRed->dialogue.textBallonText.waitingText) {
    // A fixed point, added without a reachability test because no button is meant.
    points.push_back({400, 300});  // the computer waits for its words to be read
  }
}

// Lists the buttons of the overlays and of the map beneath them together. The hit test sorts them
// out: a map button under something that takes the press is dropped.
void mapWaysOn(std::vector<platform::Point>& points, GameHarness& h, MenuSelectStage& map) {
  addButtons(points, h, {map.spellCard ? map.spellCard->overlaySpellBackButton.get() : nullptr});
  if (map.chooser) {
    addButtons(points, h, {map.chooser->overlayCancelButton.get()});
    // Before the tutorial is won the chooser closes only by a pick.
    for (const HeroChooser::Tile& tile : map.chooser->tiles) {
      if (tile.live) addIfReachable(points, h, tile.picture->sprite.get());
    }
  }
  addButtons(points, h, {map.playButton.get(), map.backButton.get()});
}

}  // namespace

// False on other screens, and also for a battle whose level data is not set.
bool inTutorial(GameHarness& h) {
  auto* battle = dynamic_cast<PlayState*>(h.screen());
  return battle && battle->levelData && battle->levelData->LEVEL_ID == 0;
}

// Before the game exists there is just the preloader's play button to offer. Afterwards a screen
// of an unlisted type, or no screen at all, fails all the casts and gives an empty list, which
// callers read as "wait".
std::vector<platform::Point> waysOn(GameHarness& h) {
  std::vector<platform::Point> points;
  if (!h.game()) {
    if (TPreloader* loading = h.launcher().preloader(); loading && loading->playButton()) {
      addIfReachable(points, h, loading->playButton());
    }
    return points;
  }
  GameState* screen = h.screen();
  if (auto* battle = dynamic_cast<PlayState*>(screen)) {
    battleWaysOn(points, h, *battle);
  } else if (auto* map = dynamic_cast<MenuSelectStage*>(screen)) {
    mapWaysOn(points, h, *map);
  } else if (auto* menu = dynamic_cast<MenuState*>(screen)) {
    addButtons(points, h, {menu->playButton.get(), menu->creditButton.get()});
  } else if (auto* playMenu = dynamic_cast<MenuPlayState*>(screen)) {
    addButtons(points, h,
               {playMenu->newGameButton.get(), playMenu->loadGameButton.get(), playMenu->tutorialButton.get(),
                playMenu->backButton.get()});
  } else if (auto* credits = dynamic_cast<CreditsState*>(screen)) {
    addButtons(points, h, {credits->backButton.get()});
  } else if (auto* ending = dynamic_cast<EndState*>(screen)) {
    if (ending->state == EndState::EndStep::ClickToFinish) points.push_back({400, 240});
  }
  return points;
}

// Null castles and popups are skipped, so this can be called on a half-built battle.
std::string describeScreen(GameHarness& h) {
  std::string text = h.game() ? "" : "loading; ";
  if (Defines::getPause()) text += "paused; ";
  if (auto* battle = dynamic_cast<PlayState*>(h.screen())) {
    text += "match state " + std::to_string(static_cast<unsigned>(battle->state));
    if (battle->castleRed) {
      const IACastle& red = *battle->castleRed;
      text += ", computer phase " + std::to_string(red.currentIA()) + ", script state " +
              std::to_string(static_cast<unsigned>(red.runner.state));
      if (const ScriptCommand* command = red.runner.currentCommand()) text += " at " + command->toString();
      const TimedText& words = red.dialogue.textBallonText;
      text += std::string(", words") + (words.writtingText ? " typing" : "") + (words.waitingText ? " waiting" : "");
    }
    if (Defines::pauseUpgrade) text += ", build menu open";
    if (battle->castleBlue && battle->castleRed) {
      text += ", health " + std::to_string(battle->castleBlue->health()) + " to " +
              std::to_string(battle->castleRed->health());
    }
    if (battle->winPopup) text += ", win popup";
    if (battle->lossPopup) text += ", loss popup";
    text += "; ";
  }
  // Counts through waysOn itself, so a report ending in "0 ways on" shows that leaveByMouse would
  // have been waiting at this moment.
  return text + std::to_string(waysOn(h).size()) + " ways on";
}

// The mouse is released first so that a button still held from earlier play does not spoil the
// first click.
bool leaveByMouse(GameHarness& h, Monkey& monkey, int limit) {
  monkey.letGo();
  // While loading, leaving means that a game appears; otherwise it means that the screen pointer
  // differs from the one seen at the start. The choice is made once, before any click.
  const bool loading = !h.game();
  GameState* start = h.screen();
  const auto left = [&] { return loading ? h.game() != nullptr : h.screen() != start; };
  // Starts at the full spacing so the first click need not wait. After a click it takes 20 steps
  // to get back to 20 and allow the next.
  int sinceClick = kClickSpacing;
  for (int frame = 0; frame < limit; ++frame) {
    if (left()) return true;
    const std::vector<platform::Point> ways = waysOn(h);
    if (!ways.empty() && sinceClick >= kClickSpacing) {
      // The list is known not to be empty here, so pick is given at least 1.
      const platform::Point way = ways[static_cast<std::size_t>(monkey.pick(static_cast<int>(ways.size())))];
      h.click(way.x, way.y);
      sinceClick = 0;
      // A click is charged as two frames against the limit: one here and one by the loop.
      frame += 1;
    } else {
      h.step();
      ++sinceClick;
    }
  }
  // Catches a change made by the last frame, which the check at the top of the loop did not get to
  // see.
  return left();
}
