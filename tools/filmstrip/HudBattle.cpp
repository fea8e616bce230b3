/*
 * Runs a whole game off screen until a battle is under way, then lends out its stage, window and
 * spells layer. The constructor does all the stepping, and the other methods reach into what it
 * left. The layers belong to the battle, so layers_ is good only while that battle lives.
 */
#include "HudBattle.h"

#include <memory>
#include <stdexcept>

#include "Engine/Defines.h"
#include "Game.h"
#include "GameStates/BattleLayers.h"
#include "GameStates/PlayState.h"
#include "LevelDatas/Levels.h"
#include "Support/GameHarness.h"
#include "Support/QuietLevel.h"

namespace {

constexpr int kStartLimit = 60 * 60;  // frames: loading, PLAY and the battle's frozen opening

}  // namespace

HudBattle::HudBattle() : game_(std::make_unique<GameHarness>()) {
  GameHarness& game = *game_;
  game.drawEvery = 0;  // nothing needs drawing until the strip's own frames
  game.startGame();
  auto made = std::make_unique<PlayState>(game.game()->mainMC, std::make_shared<Quiet<LevelDataMagnus>>());
  // Taken before the move below, which leaves `made` empty.
  PlayState& battle = *made;
  Defines::setState(std::move(made));
  if (!game.stepUntil([&battle] { return battle.state == MatchState::Running; }, kStartLimit)) {
    throw std::runtime_error("the battle never started");
  }
  layers_ = battle.layers.get();
  for (platform::Container* world :
       {&layers_->backgroundMC, &layers_->gameMC, &layers_->gameUnsortedMC, &layers_->textGameMC}) {
    world->setVisible(false);
  }
}

// Defined here because unique_ptr needs the complete GameHarness to delete it.
HudBattle::~HudBattle() = default;

platform::Container& HudBattle::spellsLayer() { return layers_->spellsMC; }

// Nothing here shows these layers again, so the filmstrip calls this after saving its sheet.
void HudBattle::hideHud() {
  for (platform::Container* hud :
       {&layers_->uiMCBack, &layers_->uiMCTop, &layers_->topEyeCandy, &layers_->upgradeMC, &layers_->winPopupMC,
        &layers_->lossPopupMC, &layers_->resourceMC, &layers_->helpMC, &layers_->frontMC}) {
    hud->setVisible(false);
  }
}

platform::Stage& HudBattle::stage() { return game_->launcher().stage(); }

platform::Window& HudBattle::window() { return game_->window(); }
