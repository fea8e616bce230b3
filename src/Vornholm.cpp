/*
 * Decides how the game starts, then builds its root layers and passes frame and focus events on.
 * Outside portal mode initialized() goes straight to startGame(); in portal mode it requests the
 * client module and waits for a callback. Success, load error and refusal all lead to startGame(),
 * the failures after switching distributionMode to web. That switch has to come first, since the
 * first screen depends on the mode.
 */
#include "Vornholm.h"

#include "Engine/Defines.h"
#include "Engine/ResourcePool.h"
#include "Engine/Settings.h"
#include "Engine/SpriteBitmap.h"
#include "Engine/StatsMeter.h"
#include "Engine/TrustedAddress.h"
#include "GUI/Pictures.h"
#include "Game.h"
#include "GameStates/FirstScreen.h"
#include "LoadingScreen.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"

namespace {

ResourcePool registry;  // names only; the pictures decode on first use

}  // namespace

Vornholm::Vornholm() : adServiceGameId(settings::kAdServiceGameId) {}

// The game object goes first, while Defines still points at live layers. The two pointers are then
// cleared because they refer to members that die with this object.
Vornholm::~Vornholm() {
  game_.reset();
  Defines::pauseMC = nullptr;
  Defines::menuPermanentMC = nullptr;
}

void Vornholm::initialized() {
  if (Defines::distributionMode != Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    startGame();
    return;
  }
  platform::Loader* loader = platform::services().loader;
  std::string address;
  if (loader) address = loader->pageParameter("ostravelle_api_path").value_or("");
  // Covers a missing parameter, an empty one and a null loader alike; the null loader is then
  // turned away by the test below.
  if (address.empty()) address = settings::kOstravelleClientUrl;
  // The page names the address, so only a listed origin is trusted with running
  // code in the game; anything else is refused before any request is made.
  if (!loader || !isTrustedClientAddress(address, settings::kOstravelleClientOrigins)) {
    securityErrorHandler("the client's address " + address + " is not a trusted origin");
    return;
  }
  // The outcome may arrive after this object is gone: its display handle says so.
  auto alive = [weak = handle()]() -> Vornholm* {
    // Both tests are needed: the weak pointer may have expired, or a handle still held elsewhere
    // may be empty.
    const auto self = weak.lock();
    return self && *self ? static_cast<Vornholm*>(*self) : nullptr;
  };
  loader->loadModule(address, settings::kOstravelleClientIntegrity,
                     {.complete =
                          [alive](std::shared_ptr<platform::PortalClient> client) {
                            if (Vornholm* me = alive()) me->ostravelleLoaded(std::move(client));
                          },
                      .ioError =
                          [alive](std::string_view text) {
                            if (Vornholm* me = alive()) me->ioErrorHandler(text);
                          },
                      .securityError =
                          [alive](std::string_view text) {
                            if (Vornholm* me = alive()) me->securityErrorHandler(text);
                          }});
}

void Vornholm::ostravelleLoaded(std::shared_ptr<platform::PortalClient> client) {
  if (Defines::distributionMode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    std::string error;
    // A null client and one whose connect() fails take the same path: the portal pointer is
    // cleared and the game starts as the web build.
    if (client && client->connect(error)) {
      ostravelle = client;
      Defines::ostravelle = client;
    } else {
      platform::log("Error initializing the API");
      Defines::distributionMode = Defines::WEB_DISTRIBUTION_MODE;
      Defines::ostravelle = nullptr;
    }
  }
  startGame();
}

void Vornholm::ioErrorHandler(std::string_view text) {
  platform::log("ioErrorHandler loading ostravelle: " + std::string(text));
  Defines::distributionMode = Defines::WEB_DISTRIBUTION_MODE;
  startGame();
}

// Reached from the loader's callback and also directly from initialized(), when the address is
// refused before a request.
void Vornholm::securityErrorHandler(std::string_view text) {
  platform::log("Security error loading ostravelle: " + std::string(text));
  Defines::distributionMode = Defines::WEB_DISTRIBUTION_MODE;
  startGame();
}

void Vornholm::startGame() {
  platform::log("GAME STARTED");
  Defines::usingPreloader = TPreloader::usingPreloader;
  if (TPreloader::usingPreloader) {
    Defines::stage = TPreloader::stageGlobal;
    Defines::stageWidth = TPreloader::stageWidth;
    Defines::stageHeight = TPreloader::stageHeight;
  } else {
    Defines::stageWidth = platform::Stage::kWidth;
    Defines::stageHeight = platform::Stage::kHeight;
  }
  // The stage size and registry are in place before the first makePicture(), so whatever is built
  // from here on can rely on them.
  Defines::rp = &registry;
  Defines::clearBitmapCache();

  backdrop_ = makePicture(this, ResourcePool::ImgBlack, -200, 0);
  // The order of these calls is the stacking order: the pause layer lies over the game and the
  // permanent menu over both.
  addChild(gameMC);
  addChild(pauseMC);
  addChild(menuPermanentMC);
  maskPicture_ = makePicture(this, ResourcePool::ImgBlack800, 0, 0);
  // The mask picture is added above the layers, so it must ignore the mouse or it would catch the
  // clicks meant for them.
  maskPicture_->sprite->setMouseEnabled(false);
  maskPicture_->sprite->setMouseChildren(false);
  setMask(maskPicture_->sprite.get());
  Defines::pauseMC = &pauseMC;
  Defines::menuPermanentMC = &menuPermanentMC;
  if constexpr (Defines::DEBUG_MODE) {
    Defines::createDebug(this);
    // Must follow createDebug(), as the meter dereferences debugMC.
    if constexpr (Defines::DEBUG_STATS) statsMeter_ = std::make_unique<StatsMeter>(*Defines::debugMC);
  }

  pauseBackground_ = makePicture(&pauseMC, ResourcePool::ImgPauseScreen, 0, 0);
  pauseMC.setVisible(false);

  // The mode here is the one after any fallback, so a failed client starts with the logo.
  game_ = std::make_unique<Game>(&gameMC, makeFirstScreen(&gameMC));
}

void Vornholm::onEnterFrame() {
  // Frames can arrive while the portal client is still loading, when there is no game object yet.
  if (game_) game_->onEnterFrame();
  if constexpr (Defines::DEBUG_MODE && Defines::DEBUG_STATS) {
    if (statsMeter_) statsMeter_->update();
  }
}

void Vornholm::onFocusLost() {
  // Focus can be lost before the game or its first state exists, so each link is tested. Only a
  // battle screen is paused, together with its tweens; on Android the sound is paused on any
  // screen.
  if (game_ && game_->currentState() && game_->currentState()->battleScreen()) {
    Defines::setPause(true);
    platform::Tweens::global().pauseAll();
  }
  if (Defines::distributionMode == Defines::ANDROID_DISTRIBUTION_MODE) Defines::pausedSound(true);
}

void Vornholm::onFocus() {
  // Coming back never resumes a paused battle; only the pause menu does.
  if (Defines::distributionMode == Defines::ANDROID_DISTRIBUTION_MODE) Defines::pausedSound(false);
}
