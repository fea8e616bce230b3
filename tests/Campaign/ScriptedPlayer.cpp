/*
 * Plays the game through mouse input at stage positions, reading the game's own objects to decide
 * where and when to click. The screen methods follow the order of the game: startProgram, newGame
 * or loadGame, the choices on the map, a battle, then the way out of its popup. During a battle
 * fight steps frame by frame, answers the script, and at intervals runs buy, train, order and cast
 * in that order. These share reserve_, the price being saved for, and lastHealth_, the castle's
 * health at the previous look. A step that cannot be done ends the script through fail.
 */
#include "Campaign/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "Buildings/Building.h"
#include "Castles/IACastle.h"
#include "Castles/PlayerCastle.h"
#include "Game.h"
#include "GameStates/BattleHud.h"
#include "GameStates/EndState.h"
#include "GameStates/HeroChooser.h"
#include "GameStates/IntroState.h"
#include "GameStates/LossPopup.h"
#include "GameStates/MenuPlayState.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "GameStates/PlayState.h"
#include "GameStates/WinPopup.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/PersistentData.h"
#include "Units/Unit.h"

namespace {

using L = LevelIdentifiers;
using State = ScriptRunner::State;

// How often the player looks at the battle and acts: six times a second.
constexpr int kFramesPerLook = 10;
// A battle that lasts longer than this has gone wrong.
constexpr double kLongestBattle = 40 * 60;
// The build menu's window, where its panels can be clicked, and the unit bar's.
constexpr double kMenuLeft = 85, kMenuRight = 721;
// train scrolls the bar until a button lies between these edges, with one pixel of slack on either
// side.
constexpr double kUnitBarLeft = 45, kUnitBarRight = 757;
// A march out waits for the army to be this large, whatever the limit.
constexpr int kSmallestArmy = 4;
// Below this share of its health a castle under attack trains from its savings.
constexpr double kWorriedHealth = 0.9;
// Enemy units this far into the field (from the left) threaten the castle.
constexpr double kThreatLine = 420;

// The sprite's rectangle in stage coordinates, with the position and scale of all its parents
// applied, so that it can be compared with the window edges and clicked.
platform::Rect shownRect(const SpriteBitmap& sprite) {
  return sprite.sprite->globalTransform().mapRect(sprite.sprite->contentBounds());
}

// The hit test may return a shape nested inside the sprite that was aimed at, so the parents are
// searched up to the root. A null hit is under nothing.
bool isUnder(const platform::DisplayObject* hit, const platform::DisplayObject* target) {
  for (; hit; hit = hit->parent()) {
    if (hit == target) return true;
  }
  return false;
}

// The living units of a side, the castle at the head of the list left out.
template <class Each>
void forLiving(const std::vector<SpriteBasic*>* list, Each each) {
  // No list means no units.
  if (!list) return;
  for (SpriteBasic* entry : *list) {
    // The cast passes over entries that are not units, and units marked for recycling are left out
    // even if they still count as alive.
    if (auto* unit = dynamic_cast<Unit*>(entry); unit && unit->alive && !unit->recycleMe) each(*unit);
  }
}

// Wishes name upgrade lines and buildings by the same kind of id. The lines are asked first, and
// buy passes over an id for which the result is null.
const LeveledSprite* structureOf(const PlayerCastle& blue, unsigned id) {
  if (const Upgrade* line = blue.upgradeLine(id)) return line;
  return blue.building(id);
}

// What the player clicks in the build menu to buy an id: an upgrade line's
// icon, or its building panel's button; null while the menu shows neither.
const SpriteBitmap* buyControl(const PlayerCastle& blue, unsigned id) {
  if (const Upgrade* line = blue.upgradeLine(id)) return line;
  // The menu keeps its panels in three lists by size; the first panel with the id is the one to
  // click.
  for (auto* panels : {&blue.menu.menuButtons, &blue.menu.menuButtonsMini, &blue.menu.menuButtonsMicro}) {
    for (const auto& panel : *panels) {
      if (panel->buildingID == id) return panel->upgradeButton.get();
    }
  }
  return nullptr;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(GameHarness& game, std::string name) : game_(game), name_(std::move(name)) {}

// ADD_FAILURE just records the failure and goes on, so the throw is what stops the script. Callers
// rely on fail not returning: buyInMenu, for one, uses its control right after the null check.
void ScriptedPlayer::fail(const std::string& why) {
  ADD_FAILURE() << why << " (screens so far: " << ::testing::PrintToString(screens) << ")";
  throw std::runtime_error(why);
}

// A screen noted twice in a row is kept once, so loadGame and chooseEnemy can both note the map. A
// battle fought again after a loss still appears twice, because the loss stands between.
void ScriptedPlayer::note(const std::string& screen) {
  if (screens.empty() || screens.back() != screen) screens.push_back(screen);
}

// The running number keeps the pictures in the order they were taken, in names such as
// "campaign-03-intro".
void ScriptedPlayer::shot(const std::string& name) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d-", ++shotCount_);
  game_.saveScreenshot(name_ + "-" + number + name);
}

void ScriptedPlayer::clickAt(double x, double y, const SpriteBitmap& target, const std::string& what) {
  platform::Stage& stage = game_.launcher().stage();
  // The hit test comes before the click, so a target hidden behind something else fails here with
  // the place and size of the cover, instead of the click quietly going to the wrong object.
  const platform::DisplayObject* hit = stage.hitTest({static_cast<float>(x), static_cast<float>(y)});
  if (!isUnder(hit, target.sprite.get())) {
    // Where nothing at all was hit, the message reports an empty rectangle.
    const platform::Rect b = hit ? hit->globalTransform().mapRect(hit->contentBounds()) : platform::Rect{};
    fail(what + " is covered at " + std::to_string(x) + "," + std::to_string(y) + " by a shape at " +
         std::to_string(b.x) + "," + std::to_string(b.y) + " of " + std::to_string(b.w) + "x" + std::to_string(b.h));
  }
  game_.click(x, y);
}

void ScriptedPlayer::click(const SpriteBitmap& target, const std::string& what) {
  if (!target.sprite || !target.visible()) fail(what + " is not shown");
  // The click goes to the middle of the rectangle, so that point has to be free even if the edges
  // are covered.
  const platform::Rect r = shownRect(target);
  clickAt(r.x + r.w / 2, r.y + r.h / 2, target, what);
}

// A player waits for a sliding button to come to rest on the stage.
void ScriptedPlayer::clickWhenEnabled(const SpriteButton& button, const std::string& what, double seconds) {
  // Holds the rectangle of the previous look. A button counts as resting when two looks in a row
  // find it in the same place.
  platform::Rect last{};
  const bool ready = game_.stepUntil(
      [&] {
        if (!button.enabled() || !button.visible()) return false;
        const platform::Rect r = shownRect(button);
        // Standing still is not enough, since a button parked outside the stage does not move
        // either; the whole rectangle must lie on the stage.
        const bool resting = r.x == last.x && r.y == last.y && r.x >= 0 && r.y >= 0 &&
                             r.x + r.w <= Defines::stageWidth && r.y + r.h <= Defines::stageHeight;
        last = r;
        return resting;
      },
      static_cast<int>(seconds * 60));
  if (!ready) fail(what + " never worked");
  click(button, what);
}

// --- The screens around the battles -------------------------------------------

void ScriptedPlayer::startProgram() {
  game_.startGame();
  note("logo");
  auto& menu = waitFor<MenuState>("the main menu", 40);
  note("main menu");
  shot("main-menu");
  clickWhenEnabled(*menu.playButton, "PLAY");
  waitFor<MenuPlayState>("the play menu", 5);
  note("play menu");
}

void ScriptedPlayer::newGame() {
  // The play menu must be the current screen, as startProgram leaves it.
  auto& menu = *on<MenuPlayState>();
  shot("play-menu");
  clickWhenEnabled(*menu.newGameButton, "NEW GAME");
  waitFor<IntroState>("the intro", 5);
  note("intro");
  run(2);
  shot("intro");
  // Holding the button speeds the story up; the press is let go in the battle.
  game_.press(400, 240);
  waitFor<PlayState>("the tutorial", 10);
  game_.release();
  // One frame passes after the release, so the held press is over before the first click of the
  // tutorial.
  game_.step();
}

void ScriptedPlayer::loadGame() {
  auto& menu = *on<MenuPlayState>();
  shot("play-menu-load");
  clickWhenEnabled(*menu.loadGameButton, "LOAD GAME");
  waitFor<MenuSelectStage>("the campaign map", 5);
  note("map");
}

// The index counts the campaign enemies from 0, while the battles are numbered with the tutorial
// as 0: index 2 leads to "battle 3".
void ScriptedPlayer::chooseEnemy(int index) {
  auto& map = waitFor<MenuSelectStage>("the campaign map", 5);
  note("map");
  game_.step();
  // An open hero chooser lies over the map. Picking the current hero again closes it without
  // changing anything, and the enemy buttons can be reached.
  if (map.rollOverMC->visible()) chooseHero(PersistentData::currentCharacter);
  clickWhenEnabled(*map.enemyButtons[static_cast<std::size_t>(index)], "enemy " + std::to_string(index), 1);
}

// Works whether the chooser is already open or not, and leaves it closed. A hero without a tile,
// or with a tile that is not live, ends the script.
void ScriptedPlayer::chooseHero(unsigned hero) {
  auto& map = *on<MenuSelectStage>();
  if (!map.rollOverMC->visible()) {
    clickWhenEnabled(*map.chooseButton, "the change-hero button", 1);
  }
  shot("hero-chooser");
  for (const HeroChooser::Tile& tile : map.chooser->tiles) {
    if (tile.hero != hero) continue;
    if (!tile.live) fail("hero " + std::to_string(hero) + " is not playable yet");
    click(*tile.picture, "hero tile " + std::to_string(hero));
    game_.step();
    // A chooser still open would block the next click on the map, so the pick is checked here,
    // where the cause is plain.
    if (map.rollOverMC->visible()) fail("a pick leaves the chooser open");
    return;
  }
  fail("no tile for hero " + std::to_string(hero));
}

void ScriptedPlayer::startBattle() {
  auto& map = *on<MenuSelectStage>();
  shot("map-level-" + std::to_string(map.levelData->LEVEL_ID));
  clickWhenEnabled(*map.playButton, "PLAY on the map", 1);
  waitFor<PlayState>("the battle", 2);
}

void ScriptedPlayer::watchEnding() {
  auto& end = waitFor<EndState>("the ending", 5);
  note("ending");
  run(10);
  shot("ending-rising");
  game_.press(400, 240);
  // The button stays pressed until the speech begins. The limit is in frames: 20 * 60 is twenty
  // seconds at sixty frames a second.
  if (!game_.stepUntil([&] { return end.state == EndState::EndStep::Speaking; }, 20 * 60)) {
    fail("the ending never came to the speech");
  }
  game_.release();
  // The closing click counts for this script only in the last step, so it waits for that step
  // before clicking.
  if (!game_.stepUntil([&] { return end.state == EndState::EndStep::ClickToFinish; }, 20 * 60)) {
    fail("the speech never ended");
  }
  shot("ending-speech");
  game_.click(400, 240);
  waitFor<MenuSelectStage>("the campaign map after the ending", 2);
  note("map");
}

// --- Battles -------------------------------------------------------------------

void ScriptedPlayer::answerTheScript(PlayState& battle) {
  // Clears whatever the battle's script has put up: a help card by its button, a speech balloon by
  // its catcher. With neither on show it does nothing, so it can be called at every frame.
  IACastle& red = *battle.castleRed;
  if (red.help.tutorialPopup.visible() && red.help.tutorialPopupButton.enabled()) {
    shot("help-level-" + std::to_string(battle.levelData->LEVEL_ID));
    click(red.help.tutorialPopupButton, "CONTINUE on the help card");
  }
  if (red.dialogue.msgFixer.visible()) click(red.dialogue.msgFixer, "the speech balloon's catcher");
}

void ScriptedPlayer::followLesson(PlayState& battle) {
  IACastle& red = *battle.castleRed;
  PlayerCastle& blue = *battle.castleBlue;
  const ScriptCommand* c = red.runner.currentCommand();
  // A lesson is acted on only while its command is running; between commands there may be none at
  // all.
  if (!c || red.runner.state != State::RunCommand) return;
  const TimedText& text = red.dialogue.textBallonText;
  if (c->code() == L::COMMAND_TUTORIAL_UPGRADE) {
    // The two steps of this lesson that need a click are buying the farm and closing the menu. At
    // its other steps the player waits.
    if (c->upgradeStep() == L::TUTORIAL_UPGRADE_FARM) buyInMenu(blue, L::BUILDING_FARM);
    if (c->upgradeStep() == L::TUTORIAL_UPGRADE_QUIT) click(blue.closeUpgradeMenu(), "the build menu's X");
    return;
  }
  if (c->code() != L::COMMAND_MSG_TUTORIAL) return;
  switch (c->tutorialCode()) {
    case L::TUTORIAL_WAIT_CASTLE_CLICK: {
      // The held battle keeps the castle's own area off the mouse; the lesson
      // watches the click inside it, whatever building lies on top.
      const platform::Rect r = shownRect(blue);
      game_.click(r.x + r.w / 2, r.y + r.h / 2);
      break;
    }
    case L::TUTORIAL_BUILD_VILLAGER:
      // A plan with villagers as its only unit makes train click that button and no other.
      train(blue, Tactics{.units = {L::UNIT_VILLAGER}});
      break;
    case L::TUTORIAL_PRESS_ATTACK:
      click(blue.attackButton(), "ATTACK");
      break;
    case L::TUTORIAL_PRESS_DEFENSE:
      click(blue.defendButton(), "DEFEND");
      break;
    case L::TUTORIAL_PRESS_SPELL_1:
      // The button may not be enabled yet. fight calls this method at every frame, so the click is
      // simply left to a later one.
      if (blue.spell1Button->enabled()) click(*blue.spell1Button, "the normal spell");
      break;
    case L::TUTORIAL_PRESS_SPELL_2:
      if (blue.spell2Button->enabled()) click(*blue.spell2Button, "the power spell");
      break;
    default:
      // A lesson that only talks: a click anywhere once it is written out.
      if (text.waitingText && !text.writtingText) game_.click(400, 300);
      break;
  }
}

// The build menu must be open already. An id without a panel ends the script.
void ScriptedPlayer::buyInMenu(PlayerCastle& blue, unsigned id) {
  const SpriteBitmap* control = buyControl(blue, id);
  if (!control) fail("no panel for " + std::to_string(id));
  // Scroll until it stands in the window.
  for (int tries = 0; tries < 8; ++tries) {
    const platform::Rect r = shownRect(*control);
    // Only the middle has to be inside the window, because that is the point click aims at. A
    // middle at 760 is past the right edge of 721, so the right arrow is clicked.
    const double middle = r.x + r.w / 2;
    if (middle >= kMenuLeft && middle <= kMenuRight) break;
    SpriteButton& arrow = middle < kMenuLeft ? blue.menu.leftArrow : blue.menu.rightArrow;
    clickWhenEnabled(arrow, "a build menu arrow", 1);
    run(0.2);
  }
  // If eight tries did not bring the control into the window, click still checks that nothing
  // covers it.
  click(*control, "the buy control of " + std::to_string(id));
  game_.step();
}

// Works in two passes: first it plans the purchases on paper, then it opens the menu once and
// clicks them all.
void ScriptedPlayer::buy(PlayerCastle& blue, const Tactics& tactics) {
  // What the stock pays for, in the order wanted: each purchase leaves less for the next.
  std::vector<unsigned> wanted;
  Price left{blue.food, blue.wood, blue.mineral};
  // Cleared at each look, so that train may spend freely when no wish is waiting for stock.
  reserve_ = {};
  for (const Wish& wish : tactics.builds) {
    const LeveledSprite* structure = structureOf(blue, wish.id);
    // Only a wish for exactly the next level passes. With the farm at level 1, the wish for 1 is
    // done, the one for 2 is considered and the one for 3 waits for a later look. The highest
    // level is one below the limit.
    if (!structure || structure->currentUpgrade() + 1 != wish.level || wish.level >= structure->upgradeLimit()) {
      continue;
    }
    // Its building, its castle level or its panel is not there yet.
    if (!blue.canBuild(wish.id, true) || !buyControl(blue, wish.id)) continue;
    const Price price{structure->currentFoodRequirement(), structure->currentWoodRequirement(),
                      structure->currentMineralRequirement()};
    // With 150 food and wishes at 100 and 80, the first is planned and leaves 50; the second is
    // then reserved at its full 80. Stopping here keeps the order of the list, since a cheaper
    // wish further down would otherwise use up the savings again and again.
    if (left.food < price.food || left.wood < price.wood || left.mineral < price.mineral) {
      reserve_ = price;  // saved for; nothing after it is bought
      break;
    }
    if (!blue.canBuild(wish.id)) continue;
    left = {left.food - price.food, left.wood - price.wood, left.mineral - price.mineral};
    wanted.push_back(wish.id);
  }
  if (wanted.empty()) return;
  click(blue.castleButtonUpgrade, "the castle upgrade button");
  game_.step();
  if (!blue.buildingMode) fail("the build menu did not open");
  for (const unsigned id : wanted) buyInMenu(blue, id);
  // The menu is closed before train, order and cast take their turn in the same look.
  click(blue.closeUpgradeMenu(), "the build menu's X");
}

bool ScriptedPlayer::threatened() const {
  bool near = false;
  // The player's castle stands on the left, so a smaller x is closer: a unit at 400 is a threat,
  // one at 420 is not yet.
  forLiving(Defines::enemies, [&](const Unit& unit) { near |= unit.x() < kThreatLine; });
  return near;
}

void ScriptedPlayer::train(PlayerCastle& blue, const Tactics& tactics) {
  // Savings wait while the army is smaller than the enemy's or the castle suffers.
  int enemies = 0;
  forLiving(Defines::enemies, [&](const Unit&) { ++enemies; });
  // The army should match the enemy's in number and never be planned below four: against six
  // enemies a population of five is urgent, against none a population of three. A threatened
  // castle below 90 percent health is urgent too.
  const bool urgent = blue.population < std::max(kSmallestArmy, enemies) ||
                      (threatened() && blue.health() < kWorriedHealth * blue.maxHealth());
  // The order of the units is their rank: each kind is paid from what the kinds before it left
  // over.
  for (const unsigned kind : tactics.units) {
    const UnitDefinition* cost = blue.unitDefinition(kind);
    for (const auto& button : blue.unitBar.unitButtons) {
      if (button->unitID != kind || !button->enabled() || button->onCooldown()) continue;
      // Spare means that the reserve is still whole after paying. With 120 wood, a unit at 30 and
      // a reserve of 100, only 90 would remain, so the unit waits unless the need is urgent.
      const bool spare = blue.food - cost->food >= reserve_.food && blue.wood - cost->wood >= reserve_.wood &&
                         blue.mineral - cost->mineral >= reserve_.mineral;
      if (!urgent && !spare) continue;
      // Scroll the bar until the button shows whole.
      for (int tries = 0; tries < 4; ++tries) {
        const platform::Rect r = shownRect(*button);
        if (r.x >= kUnitBarLeft - 1 && r.x + r.w <= kUnitBarRight + 1) break;
        SpriteButton& arrow = r.x < kUnitBarLeft ? static_cast<SpriteButton&>(blue.unitBar.unitLeftArrow)
                                                 : static_cast<SpriteButton&>(blue.unitBar.unitRightArrow);
        clickWhenEnabled(arrow, "a unit bar arrow", 1);
      }
      // Scrolling takes frames in which the battle goes on, so the castle is asked again just
      // before the click.
      if (!blue.canBuild(kind)) continue;
      click(*button, "the unit button " + std::to_string(kind));
    }
  }
}

void ScriptedPlayer::order(PlayState& battle, const Tactics& tactics) {
  PlayerCastle& blue = *battle.castleBlue;
  // The castle is being hit: out from home, whatever stands in the way gets fought.
  const bool underFire = blue.health() < lastHealth_;
  lastHealth_ = blue.health();
  // With a share of 0.8 and a limit of 20 the army marches at 16. With a limit of 4 the share
  // gives 3, and the smallest army of 4 applies.
  const int marchAt = std::max(kSmallestArmy, static_cast<int>(tactics.attackShare * blue.populationLimit()));
  const bool marching = blue.command == Castle::ATTACK_COMMAND;
  if (!marching && (blue.population >= marchAt || (underFire && blue.population > 0))) {
    click(blue.attackButton(), "ATTACK");
  } else if (marching && !underFire && blue.population * 2 < marchAt) {
    // The army is called back only below half its marching size: for 16 that is 7 or fewer. The
    // gap between the two numbers keeps the orders from flipping with each unit gained or lost.
    click(blue.defendButton(), "DEFEND");
  }
}

void ScriptedPlayer::cast(PlayState& battle) {
  PlayerCastle& blue = *battle.castleBlue;
  bool enemyOnField = false;
  forLiving(Defines::enemies, [&](const Unit&) { enemyOnField = true; });
  const bool marching = blue.command == Castle::ATTACK_COMMAND;
  // Spells are kept until enemies are near the castle, or are on the field while the army marches.
  if (!threatened() && !(marching && enemyOnField)) return;
  // The power spell is tried first, and at most one spell is cast in a look.
  for (SpellButton* button : {blue.spell2Button.get(), blue.spell1Button.get()}) {
    if (button->enabled() && button->state() == SweepButton::State::Ready) {
      click(*button, "a spell button");
      return;
    }
  }
}

BattleResult ScriptedPlayer::awaitPopup(PlayState& battle) {
  if (!game_.stepUntil(
          [&] {
            // Both the state and a popup object are needed, since the callers go on to use the
            // popup's buttons. Until then the script may still speak and has to be answered.
            if (battle.state == MatchState::Popup && (battle.winPopup || battle.lossPopup)) return true;
            answerTheScript(battle);
            return false;
          },
          60 * 60)) {
    fail("the battle never came to its popup");
  }
  // Which popup exists decides the result. A loss has no final score to read, so its score keeps
  // its default.
  BattleResult result{.won = battle.winPopup != nullptr, .seconds = battle.currentTime};
  if (result.won) result.score = battle.winPopup->finalScore;
  note(result.won ? "win" : "loss");
  std::printf("battle %d %s after %.2f s, score %.0f\n", battle.levelData->LEVEL_ID, result.won ? "won" : "lost",
              result.seconds, result.score);
  return result;
}

BattleResult ScriptedPlayer::fight(const Tactics& tactics) {
  auto& battle = waitFor<PlayState>("a battle", 2);
  const int levelId = battle.levelData->LEVEL_ID;
  note("battle " + std::to_string(levelId));
  const bool tutorial = levelId == 0;
  lastHealth_ = battle.castleBlue->health();
  bool pictured = false;
  // Stops at either outcome, or at the closing phase that belongs to it, and leaves the wait for
  // the popup to awaitPopup.
  for (int frame = 0; battle.state != MatchState::PlayerWon && battle.state != MatchState::PlayerLost &&
                      battle.state != MatchState::ClosingWin && battle.state != MatchState::ClosingLoss;
       ++frame) {
    if (battle.currentTime > kLongestBattle) fail("battle " + std::to_string(levelId) + " drags on");
    // The script is answered at every frame and before anything else, while the plan below is
    // played at every tenth frame.
    answerTheScript(battle);
    if (tutorial) followLesson(battle);
    const bool running = battle.state == MatchState::Running;
    // The plan rests while the enemy castle's health is locked, and for the whole battle when the
    // tactics are idle.
    if (running && frame % kFramesPerLook == 0 && !tactics.idle && !battle.castleRed->hpLocked) {
      // buy has to come first, because it sets the reserve that train must leave alone.
      buy(*battle.castleBlue, tactics);
      train(*battle.castleBlue, tactics);
      order(battle, tactics);
      cast(battle);
    }
    if (!pictured && battle.currentTime > 60) {
      shot("battle-level-" + std::to_string(levelId));
      pictured = true;
    }
    game_.step();
  }
  BattleResult result = awaitPopup(battle);
  // The wait for the popup's button means that the picture shows a popup ready to be used, and
  // that the caller can click at once.
  game_.stepUntil([&] {
    const SpriteButton* button = result.won ? battle.winPopup->okButton.get() : battle.lossPopup->retryButton.get();
    return button->enabled();
  });
  shot((result.won ? "win-level-" : "loss-level-") + std::to_string(levelId));
  return result;
}

// With no builds listed, buy has nothing to do here; the farm is bought by followLesson when the
// lesson asks for it.
BattleResult ScriptedPlayer::playTutorial() { return fight(Tactics{.attackShare = 0.5, .units = {L::UNIT_VILLAGER}}); }

BattleResult ScriptedPlayer::surrender() {
  auto& battle = waitFor<PlayState>("a battle", 2);
  note("battle " + std::to_string(battle.levelData->LEVEL_ID));
  // Surrender is not open from the first frame, so the script is answered until the battle allows
  // it.
  if (!game_.stepUntil(
          [&] {
            answerTheScript(battle);
            return battle.surrenderAllowed();
          },
          60 * 60)) {
    fail("surrender was never offered");
  }
  click(battle.hud->pauseButton, "the pause button");
  // The SURRENDER button belongs to the game's pause menu, not to the battle or its HUD.
  Game& game = *game_.game();
  shot("pause-menu");
  clickWhenEnabled(*game.surrender, "SURRENDER", 1);
  return awaitPopup(battle);
}

void ScriptedPlayer::continueAfterWin() {
  auto& battle = *on<PlayState>();
  if (!battle.winPopup) fail("no win to continue from");
  clickWhenEnabled(*battle.winPopup->okButton, "CONTINUE");
  // The battle is over once the current play state is no longer this one, whether another screen
  // or another battle has taken its place.
  game_.stepUntil([&] { return on<PlayState>() != &battle; }, 120);
  // The map does not follow every win: after the last battle the ending comes first, and
  // watchEnding notes that.
  if (on<MenuSelectStage>()) note("map");
}

void ScriptedPlayer::retry() {
  auto& battle = *on<PlayState>();
  if (!battle.lossPopup) fail("no loss to retry");
  clickWhenEnabled(*battle.lossPopup->retryButton, "RETRY");
  // A retry leads from one PlayState to another, so the wait compares addresses instead of asking
  // for the type, which the old battle would satisfy at once.
  game_.stepUntil([&] { return on<PlayState>() != &battle; }, 120);
  if (!on<PlayState>()) fail("RETRY started no battle");
}

// Leaves through the loss popup, so it follows a surrender or a lost fight.
void ScriptedPlayer::exitToMap() {
  auto& battle = *on<PlayState>();
  if (!battle.lossPopup) fail("no loss to leave");
  clickWhenEnabled(*battle.lossPopup->cancelButton, "EXIT");
  waitFor<MenuSelectStage>("the campaign map after EXIT", 2);
  note("map");
}
