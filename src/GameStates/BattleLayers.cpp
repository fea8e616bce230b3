/*
 * Builds a battle's display tree once, in the constructor, then lends it out through the static
 * pointers of Defines. publish() stores the addresses of this object's members there, unpublish()
 * sets those slots back to null, and empty() clears the containers. The hub only borrows the
 * members, so a published BattleLayers must outlive every use of the pointers.
 */
#include "GameStates/BattleLayers.h"

#include "Engine/Defines.h"

BattleLayers::BattleLayers(platform::Container& gameLayer) {
  // A child added later is drawn above the earlier ones, so the order of both lists is the drawing
  // order. The five world layers hang in quakeMC, so moving that one container moves them
  // together.
  for (platform::Container* world : {&backgroundMC, &gameMC, &gameUnsortedMC, &textGameMC, &spellsMC}) {
    quakeMC.addChild(*world);
  }
  for (platform::Container* layer : {&quakeMC, &uiMCBack, &uiMCTop, &topEyeCandy, &upgradeMC, &winPopupMC, &lossPopupMC,
                                     &resourceMC, &helpMC, &frontMC}) {
    gameLayer.addChild(*layer);
  }
  for (platform::Container* decoration : {&topEyeCandy, &frontMC}) {
    decoration->setMouseEnabled(false);
    decoration->setMouseChildren(false);
  }
}

void BattleLayers::publish() {
  Defines::quakeMC = &quakeMC;
  Defines::backgroundMC = &backgroundMC;
  Defines::gameMC = &gameMC;
  Defines::gameUnsortedMC = &gameUnsortedMC;
  Defines::textGameMC = &textGameMC;
  Defines::spellsMC = &spellsMC;
  Defines::uiMCBack = &uiMCBack;
  Defines::uiMCTop = &uiMCTop;
  Defines::topEyeCandy = &topEyeCandy;
  Defines::upgradeMC = &upgradeMC;
  Defines::winPopupMC = &winPopupMC;
  Defines::lossPopupMC = &lossPopupMC;
  Defines::resourceMC = &resourceMC;
  Defines::helpMC = &helpMC;
  Defines::frontMC = &frontMC;
  Defines::entitiesGame = &entitiesGame;
  Defines::allies = &allies;
  Defines::enemies = &enemies;
  Defines::sortMe = &sortMe;
  Defines::sortMeText = &sortMeText;
  Defines::poolerUnitAlly = &poolerUnitAlly;
  Defines::poolerUnitEnemy = &poolerUnitEnemy;
  Defines::poolerRedText = &poolerRedText;
  Defines::poolerGreenText = &poolerGreenText;
  Defines::poolerItems = &poolerItems;
}

// Being static it needs no instance, and it leaves the lists and pools themselves as they are.
// pauseUpgrade is reset too, so that the flag does not carry over into the next battle.
void BattleLayers::unpublish() {
  Defines::blueCastle = nullptr;
  Defines::redCastle = nullptr;
  for (platform::Container** slot :
       {&Defines::quakeMC, &Defines::backgroundMC, &Defines::gameMC, &Defines::gameUnsortedMC, &Defines::textGameMC,
        &Defines::spellsMC, &Defines::uiMCBack, &Defines::uiMCTop, &Defines::topEyeCandy, &Defines::upgradeMC,
        &Defines::winPopupMC, &Defines::lossPopupMC, &Defines::resourceMC, &Defines::helpMC, &Defines::frontMC}) {
    *slot = nullptr;
  }
  Defines::entitiesGame = Defines::allies = Defines::enemies = nullptr;
  Defines::sortMe = Defines::sortMeText = nullptr;
  Defines::poolerUnitAlly = Defines::poolerUnitEnemy = nullptr;
  Defines::poolerRedText = Defines::poolerGreenText = Defines::poolerItems = nullptr;
  Defines::pauseUpgrade = false;
}

// quakeMC is in the list as well, so the world layers come off it; only the constructor stacks
// them again.
void BattleLayers::empty() {
  for (platform::Container* layer :
       {&backgroundMC, &gameMC, &gameUnsortedMC, &textGameMC, &spellsMC, &quakeMC, &uiMCBack, &uiMCTop, &topEyeCandy,
        &upgradeMC, &winPopupMC, &lossPopupMC, &resourceMC, &helpMC, &frontMC}) {
    Defines::cleanMovieClip(layer);
  }
}
