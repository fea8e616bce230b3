#pragma once
// The campaign map, between battles. The player picks one of the enemies that
// the progress has unlocked, sees both heroes of the coming battle (the own on
// the upper left, the enemy on the lower right) with their spells, sees the
// best score against a beaten enemy and the hero who made it, changes the own
// hero in the hero chooser, reads a spell on the spell card, and starts the
// battle with PLAY (which saves the progress first) or goes back with BACK.
//
// Input states: the map, the chooser open, or the spell card open; while an
// overlay is open the map takes no mouse input. In the portal build the portal's
// wordmark and MORE GAMES lie above both overlays and stay live.
#include <array>
#include <memory>

#include "Engine/GameState.h"
#include "Engine/SpriteBitmap.h"
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightButton.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "GameStates/HeroChooser.h"
#include "GameStates/HeroPanel.h"
#include "GameStates/SpellCard.h"
#include "LevelDatas/HeroTable.h"
#include "LevelDatas/LevelData.h"
#include "Platform/Color.h"
#include "Spells/Spell.h"

class MenuSelectStage : public GameState {
 public:
  explicit MenuSelectStage(platform::Container* mainMC);

  void init() override;
  void update() override;
  void destroy() override;

  // Shows one hero in the own panel (`ally`) or the enemy's.
  void loadCharacter(unsigned characterID, bool ally);
  // A throw-away spell of the player's side, only to be read.
  std::unique_ptr<Spell> createSpell(unsigned spellid) const;
  // Puts the own hero and that hero's two spells into the level.
  void setPlayerInLevelData(LevelData& level);
  // Enemy `index` (0 to 7, the campaign order) is chosen: a new level object
  // unless it is the enemy already chosen.
  void enemyHandler(int index);
  void commonEnemyHandler();
  void updateScore();
  void enableRollOver(bool enable);
  void enableSpellRollOver(bool enable);
  void chooseButtonHandler() { enableRollOver(true); }
  void overlayCancelHandler() { enableRollOver(false); }
  void overlaySpellBackHandler() { enableSpellRollOver(false); }
  // The spell card for the own (rows 0, 1) or the enemy's (rows 2, 3) spells.
  void spellButtonHandler(int row);
  void setSpellOverlay(unsigned spellID);
  // A live tile of the chooser was pressed.
  void rollButtonHandler(unsigned hero);
  void commonRollHandler();
  void playButtonHandler();
  void backButtonHandler();

  std::shared_ptr<LevelData> levelData;  // the chosen enemy's level; never none after init
  std::unique_ptr<platform::Container> mapMC, rollOverMC, spellRollOverMC;
  platform::Glow glowSelected{.color = 0xFFFFFF, .alpha = 1, .blur = 4, .strength = 10};

  std::unique_ptr<SpriteBitmap> background, killerPortrait, topFrame, botFrame, miniBackground;
  std::unique_ptr<SpriteSheetText> highScoreText, pointsText;
  std::unique_ptr<HeroPanel> allyPanel, enemyPanel;
  std::unique_ptr<SpriteHighlightButton> chooseButton, playButton, backButton;
  std::array<std::unique_ptr<SpriteHighlightButton>, HeroTable::kCampaignLevels> enemyButtons;
  std::unique_ptr<HeroChooser> chooser;
  std::unique_ptr<SpellCard> spellCard;
  // The portal build's link buttons; none in the other builds.
  std::unique_ptr<SpriteHighlightButton> ostravelleButton, androidButton;
  std::unique_ptr<SpriteHighlightTextButton> moreGamesButton;

 private:
  void buildMap();
  void addPortalButtons();
  void moveGlow(int index);
  void scoreUIVisible(bool visible);
  void loadKillerIcon(unsigned characterID);
};
