/*
 * Lets the player pick an enemy on a map and a hero to fight it, and gathers both choices in one
 * level object. enemyHandler() makes levelData for the enemy, and setPlayerInLevelData() writes
 * the hero and the spells into it; rollButtonHandler() changes the hero and repeats that second
 * step. The hero itself is kept in PersistentData and saved on play, when levelData goes to the
 * battle. Opening an overlay takes the mouse from the map, and closing it gives it back.
 */
#include "GameStates/MenuSelectStage.h"

#include <algorithm>
#include <string>

#include "Engine/Defines.h"
#include "GUI/Pictures.h"
#include "GUI/TitleButton.h"
#include "GameStates/Battle.h"
#include "GameStates/MenuState.h"
#include "LevelDatas/HeroRoster.h"
#include "LevelDatas/PersistentData.h"
#include "Platform/Services.h"
#include "Platform/Stage.h"
#include "Spells/SpellFactory.h"
#include "Units/EntitySprite.h"
#include "Utils/Math/NumberUtils.h"

namespace {

using L = LevelIdentifiers;
using R = ResourcePool;

// Where each enemy's token stands on the map, in campaign order.
constexpr platform::Point kEnemyPlaces[HeroTable::kCampaignLevels] = {{365, 305}, {229, 262}, {159, 211}, {342, 221},
                                                                      {279, 165}, {414, 144}, {542, 175}, {520, 236}};
constexpr int kTokenWidth = 43, kTokenHeight = 44;
constexpr int kTokenOpen = 1;       // the frame that marks a best score
constexpr double kMarkerInset = 4;  // the golden plate shows 4 pixels round the next enemy's token
constexpr double kScoreX = 561, kTitleY = 9, kPointsY = 33, kKillerX = 515;
constexpr int kScoreCells = 10;

constexpr HeroPanel::Layout kAllyLayout{
    .portraitX = 14, .portraitY = 55, .nameX = 14, .nameY = 32, .nameCells = 24, .spellX = 132};
constexpr HeroPanel::Layout kEnemyLayout{
    .portraitX = 442, .portraitY = 340, .nameX = 443, .nameY = 317, .nameCells = 20, .spellX = 560};

constexpr int kChooseWidth = 105, kChooseHeight = 19;
constexpr int kPlayWidth = 101, kPlayHeight = 37;
constexpr int kBackWidth = 101, kBackHeight = 56;
constexpr int kPortraitHeight = 104;
constexpr int kWordmarkWidth = 183, kWordmarkHeight = 25;
constexpr double kWordmarkX = 164;
constexpr int kMoreGamesOverlap = 2;
constexpr int kAndroidWidth = 138, kAndroidHeight = 39;
constexpr double kAndroidMargin = 5, kAndroidY = 242;

void takeMouse(platform::Container& layer, bool enabled) {
  layer.setMouseEnabled(enabled);
  layer.setMouseChildren(enabled);
}

// Null when there is no roster or no such hero in it; each caller tests for that.
const HeroDefinition* rosterEntry(unsigned hero) {
  return Defines::heroDefinitions ? Defines::heroDefinitions->find(hero) : nullptr;
}

}  // namespace

MenuSelectStage::MenuSelectStage(platform::Container* mainMC) : GameState(mainMC) {}

void MenuSelectStage::init() {
  if (Defines::stage) Defines::stage->setBackgroundColor(0x000000);
  Defines::playMenuTrack();
  // With no level selected, enemyHandler() below cannot take its early return for an enemy already
  // chosen.
  levelData.reset();
  mapMC = std::make_unique<platform::Container>();
  rollOverMC = std::make_unique<platform::Container>();
  spellRollOverMC = std::make_unique<platform::Container>();
  for (platform::Container* layer : {mapMC.get(), rollOverMC.get(), spellRollOverMC.get()}) mainMC->addChild(*layer);
  // Has to precede buildMap(), which fills the ally panel from currentCharacter.
  if (PersistentData::currentCharacter == PersistentData::NO_CHARACTER) {
    PersistentData::currentCharacter = L::CHARACTER_LEX_PALADIN;  // stored at the next save
  }
  buildMap();
  chooser = std::make_unique<HeroChooser>(
      mainMC, rollOverMC.get(), [this](unsigned hero) { rollButtonHandler(hero); }, [this] { overlayCancelHandler(); });
  spellCard = std::make_unique<SpellCard>(mainMC, spellRollOverMC.get(), [this] { overlaySpellBackHandler(); });
  // Both calls need chooser and spellCard, whose buttons they disable, and both leave the map
  // taking the mouse.
  enableSpellRollOver(false);
  enableRollOver(false);
  const int lastEnemy = HeroTable::kCampaignLevels - 1;
  // If currentLevel has reached kCampaignLevels, it is one past the last index; min() then selects
  // the last enemy.
  enemyHandler(std::min(static_cast<int>(PersistentData::currentLevel), lastEnemy));
  // From the second enemy on, the screen starts as if the change-hero button had been clicked.
  if (PersistentData::currentLevel != 0) chooseButtonHandler();
  if (Defines::distributionMode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) addPortalButtons();
}

void MenuSelectStage::buildMap() {
  platform::Container* map = mapMC.get();
  background = makePicture(map, R::ImgUIMapBackground, 0, 0);
  killerPortrait = makePicture(map, R::ImgUIUnknownMini, kKillerX, kTitleY, kTokenWidth, kTokenHeight);
  highScoreText = makeTextBox(map, R::ImgFontPressStart2PWhite, kScoreCells, 2, kScoreX, kTitleY);
  highScoreText->setText("HIGH SCORE");
  pointsText = makeTextBox(map, R::ImgFontPressStart2PWhite, kScoreCells, 2, kScoreX, kPointsY);
  topFrame = makePicture(map, R::ImgUIMenuStageTopFrame, 0, 0);
  botFrame = makePicture(map, R::ImgUIMenuStageBotFrame, 0, 0);
  botFrame->setX(Defines::stageWidth - botFrame->width());
  botFrame->setY(Defines::stageHeight - botFrame->height());

  allyPanel = std::make_unique<HeroPanel>(mainMC, map, kAllyLayout, [this](int row) { spellButtonHandler(row); });
  loadCharacter(PersistentData::currentCharacter, true);
  allyPanel->enableInfo(true);
  // Adding 2 turns the enemy panel's rows 0 and 1 into rows 2 and 3 for spellButtonHandler().
  enemyPanel = std::make_unique<HeroPanel>(mainMC, map, kEnemyLayout, [this](int row) { spellButtonHandler(2 + row); });
  // No level is selected yet, and spellButtonHandler() reads the enemy from it;
  // setPlayerInLevelData() enables this later.
  enemyPanel->enableInfo(false);

  chooseButton =
      makeButton(mainMC, map, R::ImgUIMenuChangePlayer, kChooseWidth, kChooseHeight, kAllyLayout.portraitX - 2,
                 kAllyLayout.portraitY + kPortraitHeight + 1, [this] { chooseButtonHandler(); });
  playButton =
      makeButton(mainMC, map, R::ImgUIMenuStagePlay, kPlayWidth, kPlayHeight, Defines::stageWidth - kPlayWidth - 3,
                 Defines::stageHeight - kPlayHeight - 3, [this] { playButtonHandler(); });
  playButton->setVisible(false);
  playButton->setEnabled(false);
  backButton = makeButton(mainMC, map, R::ImgUIMenuStageBack, kBackWidth, kBackHeight, 0,
                          Defines::stageHeight - kBackHeight, [this] { backButtonHandler(); });

  // The golden plate behind the next enemy, under every token.
  miniBackground = makePicture(map, R::ImgMiniBackgroundPortrait, 0, 0);
  const unsigned next = PersistentData::currentLevel;
  // currentLevel doubles as the index of the next enemy: at 0 the plate goes to (361, 301), 4
  // pixels up and left of the first token at (365, 305). Past the last enemy it is moved off the
  // stage by its own size.
  if (next < HeroTable::kCampaignLevels) {
    miniBackground->setX(kEnemyPlaces[next].x - kMarkerInset);
    miniBackground->setY(kEnemyPlaces[next].y - kMarkerInset);
  } else {
    miniBackground->setX(-miniBackground->width());
    miniBackground->setY(-miniBackground->height());
    platform::log("no target");
  }
  for (int i = 0; i < HeroTable::kCampaignLevels; ++i) {
    // Levels count from 1, tokens and places from 0. HeroTable needs a row with a token for each
    // campaign level.
    const HeroTable::Row* enemy = HeroTable::enemyOfLevel(i + 1);
    auto& b = enemyButtons[static_cast<std::size_t>(i)];
    b = makeButton(mainMC, map, *enemy->token, kTokenWidth, kTokenHeight, kEnemyPlaces[i].x, kEnemyPlaces[i].y,
                   [this, i] { enemyHandler(i); });
    // With currentLevel 2, the tokens 0, 1 and 2 can be clicked: two beaten enemies and the next
    // one.
    b->setEnabled(static_cast<int>(PersistentData::currentLevel) >= i);
  }
}

void MenuSelectStage::addPortalButtons() {
  // The wordmark comes first because MORE GAMES is placed from its y, overlapping it by 2 pixels.
  // These two go into mainMC, so switching the map's mouse off does not reach them; the store
  // button goes into the map and follows it.
  ostravelleButton = makeButton(mainMC, mainMC, R::ImgLogoOstravelleLargeButton, kWordmarkWidth, kWordmarkHeight,
                                kWordmarkX, Defines::stageHeight - kWordmarkHeight, [] { Defines::goToOstravelle(); });
  moreGamesButton = makeTitleButton(mainMC, mainMC, "MORE GAMES", [] { Defines::goToMoreGames(); });
  moreGamesButton->setX(kWordmarkX);
  moreGamesButton->setY(ostravelleButton->y() - moreGamesButton->height() + kMoreGamesOverlap);
  androidButton =
      makeButton(mainMC, mapMC.get(), R::ImgUIAndroidButton, kAndroidWidth, kAndroidHeight,
                 Defines::stageWidth - kAndroidWidth - kAndroidMargin, kAndroidY, [] { Defines::goToVornAndroid(); });
}

void MenuSelectStage::enemyHandler(int index) {
  // A click on the enemy already selected changes nothing. Index 2 stands for LEVEL_ID 3.
  if (levelData && levelData->LEVEL_ID == index + 1) return;
  const HeroTable::Row* enemy = HeroTable::enemyOfLevel(index + 1);
  if (!enemy) return;
  levelData = enemy->makeLevel();
  commonEnemyHandler();
}

// Needs levelData to be set. The score, the level's hero fields and the enemy panel are refreshed
// together, so that all of them refer to the same enemy.
void MenuSelectStage::commonEnemyHandler() {
  updateScore();
  setPlayerInLevelData(*levelData);
  loadCharacter(levelData->enemyCharacter, false);
}

// At most one token glows: an index of -1 matches none and clears them all.
void MenuSelectStage::moveGlow(int index) {
  for (int i = 0; i < HeroTable::kCampaignLevels; ++i) {
    enemyButtons[static_cast<std::size_t>(i)]->sprite->setGlow(i == index ? std::optional(glowSelected) : std::nullopt);
  }
}

// Fills one panel from two tables: the portrait comes from HeroTable, the names and spells from
// the roster, and either may lack the hero. Only an enemy moves the glow; campaignLevel 3, for
// instance, lights token 2.
void MenuSelectStage::loadCharacter(unsigned characterID, bool ally) {
  HeroPanel& panel = ally ? *allyPanel : *enemyPanel;
  const HeroTable::Row* row = HeroTable::find(characterID);
  if (!ally) moveGlow(row ? row->campaignLevel - 1 : -1);
  const HeroDefinition* hero = rosterEntry(characterID);
  if (!row || !row->token) {
    platform::log("INVALID PORTRAIT: " + std::to_string(characterID));
    panel.setPortrait(R::ImgUnknown);
  } else {
    panel.setPortrait(*row->portrait);
  }
  if (!hero) {
    panel.setNames("", "", "");
    return;
  }
  // Made only to read their pictures and names, and destroyed once the panel has been given them.
  const std::unique_ptr<Spell> normal = createSpell(hero->spell1);
  const std::unique_ptr<Spell> power = createSpell(hero->spell2);
  // A hero the map cannot show keeps the spell pictures it had.
  if (row && row->token) panel.setSpellPictures(*normal->iconMini, *power->iconMini);
  panel.setNames(hero->name, normal->name, power->name);
  normal->destroy();
  power->destroy();
}

// The leading :: reaches the free function; without it the name would find this method. Side and
// caster are fixed, even for an enemy's spell, as the spells made here are only shown and never
// cast.
std::unique_ptr<Spell> MenuSelectStage::createSpell(unsigned spellid) const {
  return ::createSpell(mainMC, static_cast<L::SpellId>(spellid), EntitySprite::ALLY, L::CHARACTER_LEX_PALADIN, false);
}

// If the roster lacks the hero, the level keeps the spells it already has.
void MenuSelectStage::setPlayerInLevelData(LevelData& level) {
  const unsigned hero = PersistentData::currentCharacter;
  level.allyCharacter = static_cast<L::CharacterId>(hero);
  if (const HeroDefinition* entry = rosterEntry(hero)) {
    level.allySpell1 = entry->spell1;
    level.allySpell2 = entry->spell2;
  }
  enemyPanel->enableInfo(true);
}

// LEVEL_ID - 1 is the enemy's index: with currentLevel 2 the score is hidden for LEVEL_ID 3 and
// shown for 1 and 2.
void MenuSelectStage::updateScore() {
  const unsigned enemy = levelData->enemyCharacter;
  pointsText->setText(NumberUtils::formatNumber(NumberUtils::roundHalfUp(PersistentData::scoreOf(enemy))),
                      SpriteSheetText::ALIGN_RIGHT);
  // The next unbeaten enemy has no best score to show.
  scoreUIVisible(static_cast<int>(PersistentData::currentLevel) != levelData->LEVEL_ID - 1);
  // An enemy without a stored character gives NO_CHAR; a character with no token in HeroTable
  // shows the unknown token.
  loadKillerIcon(static_cast<unsigned>(PersistentData::charOf(enemy).value_or(PersistentData::NO_CHAR)));
}

void MenuSelectStage::scoreUIVisible(bool visible) {
  for (SpriteBitmap* s : {killerPortrait.get(), static_cast<SpriteBitmap*>(highScoreText.get()),
                          static_cast<SpriteBitmap*>(pointsText.get())}) {
    s->setVisible(visible);
  }
}

void MenuSelectStage::loadKillerIcon(unsigned characterID) {
  const HeroTable::Row* row = HeroTable::find(characterID);
  killerPortrait->loadGraphic(row && row->token ? *row->token : R::ImgUIUnknownMini, 0, 0, kTokenWidth, kTokenHeight);
  killerPortrait->setFrame(kTokenOpen, true);
}

// The map and the overlay swap the mouse, so a click cannot fall through to a token.
// enableSpellRollOver() sets the same map flags, so the later of the two calls decides.
void MenuSelectStage::enableRollOver(bool enable) {
  rollOverMC->setVisible(enable);
  takeMouse(*rollOverMC, enable);
  takeMouse(*mapMC, !enable);
  chooser->overlayCancelButton->setEnabled(enable);
}

void MenuSelectStage::enableSpellRollOver(bool enable) {
  spellRollOverMC->setVisible(enable);
  takeMouse(*spellRollOverMC, enable);
  takeMouse(*mapMC, !enable);
  spellCard->overlaySpellBackButton->setEnabled(enable);
}

// Rows 0 and 1 are the player's spells, 2 and 3 the enemy's, and even rows mean spell1. Row 3 is
// therefore the enemy's spell2.
void MenuSelectStage::spellButtonHandler(int row) {
  const bool own = row < 2;
  const HeroDefinition* hero = rosterEntry(own ? PersistentData::currentCharacter : levelData->enemyCharacter);
  if (!hero) return;
  enableSpellRollOver(true);
  setSpellOverlay(row % 2 == 0 ? hero->spell1 : hero->spell2);
}

void MenuSelectStage::setSpellOverlay(unsigned spellID) {
  const std::unique_ptr<Spell> spell = createSpell(spellID);
  spellCard->show(*spell);
  spell->destroy();
}

void MenuSelectStage::rollButtonHandler(unsigned hero) {
  PersistentData::currentCharacter = hero;  // stored at the next save
  commonRollHandler();
}

void MenuSelectStage::commonRollHandler() {
  loadCharacter(PersistentData::currentCharacter, true);
  enableRollOver(false);
  // levelData still holds the former hero, so it has to be written again; otherwise the battle
  // would start with the old choice.
  if (levelData) setPlayerInLevelData(*levelData);
}

void MenuSelectStage::update() {
  for (SpriteHighlightButton* b : {chooseButton.get(), playButton.get(), backButton.get(), ostravelleButton.get(),
                                   androidButton.get(), static_cast<SpriteHighlightButton*>(moreGamesButton.get())}) {
    if (b) b->update();
  }
  for (auto& b : enemyButtons) b->update();
  allyPanel->update();
  enemyPanel->update();
  chooser->update();
  spellCard->update();
  // The first update after a level is selected shows the button; once it is enabled, the test
  // skips this.
  if (!playButton->enabled() && levelData) {
    playButton->setVisible(true);
    playButton->setEnabled(true);
  }
}

void MenuSelectStage::playButtonHandler() {
  // This save stores a hero chosen on this screen, so it comes before the battle is made.
  PersistentData::saveData();
  Defines::setState(makeBattle(mainMC, levelData));
}

void MenuSelectStage::backButtonHandler() {
  Defines::setState(std::make_unique<MenuState>(mainMC, MenuState::TYPE_BACK));
}

void MenuSelectStage::destroy() {
  for (SpriteBitmap* s :
       {background.get(), killerPortrait.get(), static_cast<SpriteBitmap*>(highScoreText.get()),
        static_cast<SpriteBitmap*>(pointsText.get()), topFrame.get(), botFrame.get(),
        static_cast<SpriteBitmap*>(chooseButton.get()), static_cast<SpriteBitmap*>(playButton.get()),
        static_cast<SpriteBitmap*>(backButton.get()), miniBackground.get(),
        static_cast<SpriteBitmap*>(ostravelleButton.get()), static_cast<SpriteBitmap*>(androidButton.get()),
        static_cast<SpriteBitmap*>(moreGamesButton.get())}) {
    if (s) s->destroy();
  }
  for (auto& b : enemyButtons) {
    if (b) b->destroy();
  }
  for (HeroPanel* panel : {allyPanel.get(), enemyPanel.get()}) {
    if (panel) panel->destroy();
  }
  if (chooser) chooser->destroy();
  if (spellCard) spellCard->destroy();
  // The layers are emptied last, after the parts in them have been destroyed.
  for (platform::Container* layer : {mapMC.get(), rollOverMC.get(), spellRollOverMC.get()}) {
    if (layer) layer->removeChildren();
  }
}
