#include "GameStates/PlayState.h"

#include "Engine/Defines.h"
#include "Engine/Tick.h"
#include "GameStates/EndState.h"
#include "GameStates/LossPopup.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "GameStates/WinPopup.h"
#include "LevelDatas/HeroRoster.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/PersistentData.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Spells/SpellFactory.h"
#include "Units/Unit.h"
#include "Utils/MovieClip/MovieClipUtils.h"

namespace {

constexpr double kMusicVolume = 0.5;
constexpr int kMusicForever = 9999;
constexpr double kFlagRise = -150, kFlagDrag = 75;
constexpr float kFadeSeconds = 0.5;
// An order given again although it stands already: the castles act on any
// command but the one in force.
constexpr unsigned kOrderAgain = 9999;

// Sort ticks: every frame at 30 frames a second, four times a second at 40 and 60.
bool sortTick(unsigned frame) {
  switch (Defines::GAME_FPS) {
    case 30:
      return true;
    case 40:
      return frame % 10 == 0;
    case 60:
      return frame % 15 == 0;
    default:
      return false;
  }
}

template <class Each>
void forLivingUnits(std::vector<SpriteBasic*>& list, Each each) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (auto* unit = dynamic_cast<Unit*>(list[i]); unit && unit->alive) each(*unit);
  }
}

// A living unit as the vision pass sees it, with the centre of its picture.
// The centre needs the bounds of the whole picture, and the pass compares every
// pair of units, so it is measured once a pass; sighting moves nobody.
struct Sighting {
  Unit* unit;
  double x, y;
};

void gatherSightings(std::vector<SpriteBasic*>& list, std::vector<Sighting>& out) {
  out.clear();
  forLivingUnits(list, [&out](Unit& unit) { out.push_back({&unit, unit.centerSpriteX(), unit.centerSpriteY()}); });
}

}  // namespace

PlayState::PlayState(platform::Container* mainMC, std::shared_ptr<LevelData> level)
    : GameState(mainMC), levelData(std::move(level)) {}

PlayState::~PlayState() = default;

void PlayState::init() {
  if (Defines::stage) Defines::stage->setBackgroundColor(0x000000);
  Defines::setTrack(ResourcePool::SndMusicInGame, true, kMusicVolume, 0, kMusicForever);
  layers = std::make_unique<BattleLayers>(*mainMC);
  layers->publish();
  hud = std::make_unique<BattleHud>(mainMC, [this] { pauseHandler(); });
  hud->createUI(*levelData, *layers);
  fillLevel();
  currentTime = 0;
  frameNumber = 0;
  checkCollissions = false;
  layers->resourceMC.setMouseEnabled(false);
  layers->resourceMC.setMouseChildren(false);
  state = MatchState::Opening;
}

void PlayState::fillLevel() {
  hud->background.init();
  BattleHud::loadBackground(hud->background, *levelData);
  layers->backgroundMC.addChild(*hud->background.sprite);
  hud->markLimits(layers->backgroundMC);
  offset = layers->gameMC.numChildren();
  const LevelData& level = *levelData;
  // Each spell puts its clips on the spells layer as it is made, so the normal
  // spell is made first and lies beneath the power spell. Made in one call's
  // arguments, their order would be the compiler's choice.
  std::unique_ptr<Spell> allyNormal = createSpell(level.allySpell1, EntitySprite::ALLY, false);
  std::unique_ptr<Spell> allyPower = createSpell(level.allySpell2, EntitySprite::ALLY, true);
  castleBlue = std::make_unique<PlayerCastle>(mainMC, Defines::LEFT_LIMIT_DEFENCE, Defines::TOP_SPAWN_LIMIT,
                                              platform::ColorTransform::solid(level.allyColor), std::move(allyNormal),
                                              std::move(allyPower), level);
  castleBlue->init();
  layers->gameMC.addChild(*castleBlue->sprite);
  Defines::blueCastle = castleBlue.get();
  std::unique_ptr<Spell> enemyNormal = createSpell(level.enemySpell1, EntitySprite::ENEMY, false);
  std::unique_ptr<Spell> enemyPower = createSpell(level.enemySpell2, EntitySprite::ENEMY, true);
  castleRed = std::make_unique<IACastle>(mainMC, Defines::RIGHT_LIMIT_DEFENCE, Defines::TOP_SPAWN_LIMIT,
                                         platform::ColorTransform::solid(level.enemyColor), std::move(enemyNormal),
                                         std::move(enemyPower), level);
  castleRed->init();
  layers->gameMC.addChild(*castleRed->sprite);
  Defines::redCastle = castleRed.get();
  layers->allies.push_back(castleBlue.get());
  layers->enemies.push_back(castleRed.get());
}

std::unique_ptr<Spell> PlayState::createSpell(unsigned spellid, unsigned owner, bool powerMagic) const {
  const LevelData::CharacterId hero =
      owner == EntitySprite::ALLY ? levelData->allyCharacter : levelData->enemyCharacter;
  return ::createSpell(mainMC, static_cast<LevelData::SpellId>(spellid), owner, hero, powerMagic);
}

void PlayState::update() {
  hud->updateButtons();
  checkCollissions = sortTick(frameNumber);
  ++frameNumber;
  castleBlue->update();
  castleRed->update();
  if (!Defines::pauseUpgrade) updateEntities();
  manageCollisionRadius(layers->allies, layers->enemies);
  if (checkCollissions) sortByDepth();
  matchStep();
  hud->stock.show(castleBlue->food, castleBlue->wood, castleBlue->mineral, castleBlue->population,
                  castleBlue->populationLimit());
  hud->setClock(currentTime);
}

// Loot and numbers made during the walk join it, so the length is read afresh.
void PlayState::updateEntities() {
  std::vector<SpriteBasic*>& entities = layers->entitiesGame;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (!entities[i]->recycleMe) entities[i]->update();
  }
}

void PlayState::sortByDepth() {
  auto byY = [](const SpriteBitmap& s) { return s.y(); };
  MovieClipUtils::sort(layers->sortMe, layers->gameMC, byY, offset);
  MovieClipUtils::sort(layers->sortMeText, layers->textGameMC, byY, 0);
  checkCollissions = false;
}

void PlayState::manageCollisionRadius(std::vector<SpriteBasic*>& a, std::vector<SpriteBasic*>& b) {
  // Kept from frame to frame, so that the pass allocates nothing once they have grown.
  static std::vector<Sighting> mine, theirs;
  gatherSightings(a, mine);
  gatherSightings(b, theirs);
  for (const Sighting& m : mine) {
    for (const Sighting& t : theirs) {
      const int d = MovieClipUtils::distanceBetween(m.x, m.y, t.x, t.y);
      if (d <= m.unit->radiusVision()) m.unit->inRange(t.unit);
      if (d <= t.unit->radiusVision()) t.unit->inRange(m.unit);
    }
  }
}

void PlayState::disableAll(bool value) {
  layers->resourceMC.setMouseEnabled(!value);
  castleBlue->sprite->setMouseEnabled(!value);
  castleRed->sprite->setMouseEnabled(!value);
  castleBlue->upgradeMenuDisabled = value;
  castleBlue->disableClicks(value);
  if (value) {
    castleBlue->hideUpgradeMenu();
    forLivingUnits(layers->enemies, [](Unit& unit) { unit.disableUnit(); });
    forLivingUnits(layers->allies, [](Unit& unit) { unit.disableUnit(); });
    return;
  }
  std::pair<Castle*, std::vector<SpriteBasic*>*> sides[] = {{castleRed.get(), &layers->enemies},
                                                            {castleBlue.get(), &layers->allies}};
  for (auto [castle, list] : sides) {
    const bool attacking = castle->command == Castle::ATTACK_COMMAND;
    castle->command = kOrderAgain;
    if (attacking) {
      castle->unitAttack(*list);
    } else {
      castle->unitDefend(*list);
    }
  }
}

void PlayState::matchStep() {
  switch (state) {
    case MatchState::Opening:
      disableAll(true);
      state = MatchState::WaitingForScript;
      break;
    case MatchState::WaitingForScript:
      if (!castleRed->started()) break;
      disableAll(false);
      castleBlue->gameStarted = castleRed->gameStarted = true;
      state = MatchState::Ready;
      break;
    case MatchState::Ready:
      state = MatchState::Running;
      break;
    case MatchState::Running:
      if (!castleBlue->buildingMode) currentTime += Tick::ftime;
      // The player's fall is tested second, so a double fall is a loss.
      if (castleRed->health() <= 0) state = MatchState::PlayerWon;
      if (castleBlue->health() <= 0) state = MatchState::PlayerLost;
      break;
    case MatchState::PlayerWon:
      endSteps(true);
      state = MatchState::ClosingWin;
      break;
    case MatchState::PlayerLost:
      endSteps(false);
      state = MatchState::ClosingLoss;
      break;
    case MatchState::ClosingWin:
      if (castleRed->finished() && castleRed->surrenderFlag.velocityY == 0) {
        showWinPopup();
        state = MatchState::Popup;
      }
      break;
    case MatchState::ClosingLoss:
      if (castleRed->finished() && castleBlue->surrenderFlag.velocityY == 0) {
        showLossPopup();
        state = MatchState::Popup;
      }
      break;
    case MatchState::Popup:
      if (winPopup) winPopup->update();
      if (lossPopup) lossPopup->update();
      break;
    case MatchState::Continue:
      fadeOut(&PlayState::winTweenHandler);
      break;
    case MatchState::Retry:
      fadeOut(&PlayState::retryTweenHandler);
      break;
    case MatchState::Exit:
      fadeOut(&PlayState::cancelTweenHandler);
      break;
  }
}

void PlayState::endSteps(bool playerWon) {
  castleRed->updateBars();
  castleBlue->updateBars();
  disableAll(true);
  if (playerWon) {
    castleRed->setPlayerWin();
  } else {
    castleRed->setIAWin();
  }
  castleBlue->finishedGame = castleRed->finishedGame = true;
  // The spells stop with the match: a cut-in or an effect left half played
  // would otherwise stand frozen on the field under the popup.
  layers->spellsMC.setVisible(false);
  SpriteBitmap& flag = playerWon ? castleRed->surrenderFlag : castleBlue->surrenderFlag;
  flag.setVisible(true);
  flag.velocityY = kFlagRise;
  flag.dragY = kFlagDrag;
  if (!playerWon) return;
  const int levelId = levelData->LEVEL_ID;
  if (static_cast<int>(PersistentData::currentLevel) <= levelId) {
    PersistentData::currentLevel = static_cast<unsigned>(levelId);
    updateAvailableCharacters();
    PersistentData::saveData();
  }
}

void PlayState::showWinPopup() {
  winPopup = std::make_unique<WinPopup>(
      mainMC, &layers->winPopupMC, [this] { winHandler(); }, currentTime);
  winPopup->init();
  winPopup->setX(0);
  winPopup->setY(0);
  layers->winPopupMC.setMouseEnabled(true);
  layers->winPopupMC.setMouseChildren(true);
  layers->winPopupMC.setVisible(true);
  Defines::setTrack(ResourcePool::SndMusicWin, true, kMusicVolume, 0, 1);
}

void PlayState::showLossPopup() {
  castleBlue->castleButtonUpgrade.setVisible(false);
  lossPopup = std::make_unique<LossPopup>(
      mainMC, &layers->lossPopupMC, [this] { cancelHandler(); }, [this] { retryHandler(); });
  lossPopup->init();
  lossPopup->setX(0);
  lossPopup->setY(0);
  layers->lossPopupMC.setMouseEnabled(true);
  layers->lossPopupMC.setMouseChildren(true);
  layers->lossPopupMC.setVisible(true);
  Defines::setTrack(ResourcePool::SndMusicGameOver, true, kMusicVolume, 0, 1);
}

// A choice during the fade changes nothing: the first one leads.
void PlayState::fadeOut(void (PlayState::*next)()) {
  state = MatchState::Popup;
  if (leaving_) return;
  leaving_ = true;
  platform::Tweens::global().to(*mainMC, platform::kTweenAlpha, 0, kFadeSeconds,
                                {.ease = platform::Ease::Linear, .onComplete = [this, next] { (this->*next)(); }});
}

void PlayState::winTweenHandler() {
  platform::Container* layer = mainMC;
  if (isTutorial(*levelData)) {
    if (PersistentData::tutorialFinished) {
      Defines::setState(std::make_unique<MenuState>(layer, MenuState::TYPE_NEXT));
      return;
    }
    PersistentData::tutorialFinished = true;
    PersistentData::saveData();
    Defines::setState(std::make_unique<MenuSelectStage>(layer));
    return;
  }
  if (dynamic_cast<const LevelDataAlexanderDevil*>(levelData.get())) {
    Defines::setState(std::make_unique<EndState>(layer));
    return;
  }
  Defines::setState(std::make_unique<MenuSelectStage>(layer));
}

void PlayState::retryTweenHandler() { Defines::setState(std::make_unique<PlayState>(mainMC, levelData)); }

void PlayState::cancelTweenHandler() { Defines::setState(std::make_unique<MenuSelectStage>(mainMC)); }

void PlayState::pauseHandler() {
  Defines::setPause(true);
  platform::Tweens::global().pauseAll();
}

void PlayState::updateAvailableCharacters() {
  if (Defines::heroDefinitions) {
    Defines::heroDefinitions->updateAvailability(static_cast<int>(PersistentData::currentLevel));
  }
}

// Surrender is offered outside the tutorial while the match is undecided: once
// a castle has fallen, the two frames before the computer turns to its end list
// must not turn a win into a loss.
bool PlayState::surrenderAllowed() const {
  if (isTutorial(*levelData) || !castleRed || !castleBlue) return false;
  if (state != MatchState::Ready && state != MatchState::Running) return false;
  if (castleRed->health() <= 0 || castleBlue->health() <= 0) return false;
  switch (castleRed->currentIA()) {
    case IA_NORMAL:
    case IA_LOOP:
    case IA_WARNING:
    case IA_DANGER:
      return true;
    default:
      return false;
  }
}

void PlayState::destroy() {
  if (!layers) return;
  BattleLayers::unpublish();
  layers->empty();
  hud->destroy();
  // Each battle object once: units, loot, numbers and the training buttons.
  for (std::size_t i = 0; i < layers->entitiesGame.size(); ++i) layers->entitiesGame[i]->destroy();
  if (winPopup) winPopup->destroy();
  if (lossPopup) lossPopup->destroy();
  castleBlue->destroy();
  castleRed->destroy();
  layers->entitiesGame.clear();
  layers->allies.clear();
  layers->enemies.clear();
  layers->sortMe.clear();
  layers->sortMeText.clear();
  // Nothing is completed: no callback may reach what is released here.
  Defines::killAllTweens(false);
  winPopup.reset();
  lossPopup.reset();
  castleBlue.reset();
  castleRed.reset();
  hud.reset();
  // The pools free the objects they made last: the lists and the castles point into them.
  layers.reset();
}
