#pragma once
// The hub through which the parts of the game reach each other: the build's
// configuration, the run-time singletons, the slots in which a battle publishes
// its layers, lists, pools and castles, the mouse state, the pause flag, and the
// few operations used everywhere. Static members only. A slot that nothing has
// filled reads null. Types of the floors above are only declared here.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Display.h"
#include "Platform/Pixels.h"
#include "Platform/Tween.h"

namespace platform {
class PortalClient;
class Stage;
enum class Cursor;
}  // namespace platform

class Game;
class GameHost;
class CastleBase;
class GameState;
class GenericPooler;
class HeroRoster;
class ResourcePool;
class SoundCollection;
class SpriteBasic;
class SpriteBitmap;
class ESound;
struct SoundAsset;

#ifndef VORNHOLM_DEBUG_SWITCHES
#define VORNHOLM_DEBUG_SWITCHES 0
#endif

class Defines {
 public:
  Defines() = delete;

  // Distribution modes.
  static constexpr int WEB_DISTRIBUTION_MODE = 0;
  static constexpr int OSTRAVELLE_DISTRIBUTION_MODE = 1;
  static constexpr int ANDROID_DISTRIBUTION_MODE = 2;
#if defined(VORNHOLM_MODE_WEB)
  static constexpr int BUILD_DISTRIBUTION_MODE = WEB_DISTRIBUTION_MODE;
#elif defined(VORNHOLM_MODE_OSTRAVELLE)
  static constexpr int BUILD_DISTRIBUTION_MODE = OSTRAVELLE_DISTRIBUTION_MODE;
#else
  static constexpr int BUILD_DISTRIBUTION_MODE = ANDROID_DISTRIBUTION_MODE;
#endif
  // The build's mode; falls back to the web mode when the portal client fails.
  inline static int distributionMode = BUILD_DISTRIBUTION_MODE;

  static constexpr int GAME_FPS = 60;
  inline static double MENU_BUTTONS_ANIMATION_SPEED = 0.25;

  // Battlefield limits, in stage pixels.
  inline static unsigned TOP_LIMIT = 260;
  inline static unsigned BOT_LIMIT = 440;
  inline static unsigned TOP_SPAWN_LIMIT = 300;
  inline static unsigned BOT_SPAWN_LIMIT = 390;
  inline static unsigned LEFT_LIMIT_DEFENCE = 160;
  inline static unsigned RIGHT_LIMIT_DEFENCE = 640;
  inline static unsigned LEFT_LIMIT_ATTACK = 180;
  inline static unsigned RIGHT_LIMIT_ATTACK = 620;
  inline static unsigned LEFT_LIMIT_TURRET = 290;
  inline static unsigned RIGHT_LIMIT_TURRET = 510;
  inline static unsigned LEFT_LIMIT_CASTLE = 210;
  inline static unsigned RIGHT_LIMIT_CASTLE = 590;

  // Debug switches: built, and off unless the build turns them on. Every switch
  // but DEBUG_MODE acts only together with it.
  static constexpr bool DEBUG_MODE = VORNHOLM_DEBUG_SWITCHES & 1;
  static constexpr bool DEBUG_STATS = VORNHOLM_DEBUG_SWITCHES & 2;
  static constexpr bool DEBUG_HAX = VORNHOLM_DEBUG_SWITCHES & 4;
  static constexpr bool DEBUG_IA_STATS = VORNHOLM_DEBUG_SWITCHES & 8;
  static constexpr bool DEBUG_RADIUS_ATTACK = VORNHOLM_DEBUG_SWITCHES & 16;
  static constexpr bool DEBUG_RADIUS_VISION = VORNHOLM_DEBUG_SWITCHES & 32;
  static constexpr bool DEBUG_UNIT_STATS = VORNHOLM_DEBUG_SWITCHES & 64;
  static constexpr bool DEBUG_POINTS = VORNHOLM_DEBUG_SWITCHES & 128;
  static constexpr bool DEBUG_OTHER = VORNHOLM_DEBUG_SWITCHES & 256;
  static constexpr bool DEBUG_CENTER = VORNHOLM_DEBUG_SWITCHES & 512;

  // Run-time singletons, filled once at start.
  inline static platform::Stage* stage = nullptr;
  inline static double stageWidth = 0;
  inline static double stageHeight = 0;
  inline static bool usingPreloader = false;
  inline static ResourcePool* rp = nullptr;
  inline static SoundCollection* sc = nullptr;
  inline static Game* game = nullptr;
  inline static GameHost* host = nullptr;  // the game object, as the floors below see it
  inline static HeroRoster* heroDefinitions = nullptr;
  inline static std::shared_ptr<platform::PortalClient> ostravelle;  // the connected portal client, or null
  inline static platform::Container* pauseMC = nullptr;
  inline static platform::Container* menuPermanentMC = nullptr;
  inline static platform::Container* debugMC = nullptr;
  // The shared sheet cache: key to picture (see Engine/BitmapCache.h). Its
  // pictures are only read once made.
  inline static std::map<std::string, std::shared_ptr<const platform::PixelBuffer>, std::less<>> bitmapCache;

  // Battle slots: filled by the battle screen while a battle runs, null outside it.
  inline static platform::Container* quakeMC = nullptr;
  inline static platform::Container* backgroundMC = nullptr;
  inline static platform::Container* gameMC = nullptr;
  inline static platform::Container* gameUnsortedMC = nullptr;
  inline static platform::Container* textGameMC = nullptr;
  inline static platform::Container* spellsMC = nullptr;
  inline static platform::Container* uiMCBack = nullptr;
  inline static platform::Container* uiMCTop = nullptr;
  inline static platform::Container* topEyeCandy = nullptr;
  inline static platform::Container* upgradeMC = nullptr;
  inline static platform::Container* winPopupMC = nullptr;
  inline static platform::Container* lossPopupMC = nullptr;
  inline static platform::Container* resourceMC = nullptr;
  inline static platform::Container* helpMC = nullptr;
  inline static platform::Container* frontMC = nullptr;
  inline static std::vector<SpriteBitmap*>* sortMe = nullptr;
  inline static std::vector<SpriteBitmap*>* sortMeText = nullptr;
  inline static std::vector<SpriteBasic*>* entitiesGame = nullptr;
  inline static std::vector<SpriteBasic*>* allies = nullptr;
  inline static std::vector<SpriteBasic*>* enemies = nullptr;
  inline static GenericPooler* poolerUnitAlly = nullptr;
  inline static GenericPooler* poolerUnitEnemy = nullptr;
  inline static GenericPooler* poolerRedText = nullptr;
  inline static GenericPooler* poolerGreenText = nullptr;
  inline static GenericPooler* poolerItems = nullptr;
  // The player's castle (ALLY) and the computer's (ENEMY), as the battlefield
  // sees them; the battle screen keeps its own typed pointers.
  inline static CastleBase* blueCastle = nullptr;
  inline static CastleBase* redCastle = nullptr;
  inline static bool pauseUpgrade = false;

  // Mouse state (see Game for how it moves).
  inline static bool mouseClicked = false;
  inline static bool mouseJustClicked = false;
  inline static double mouseX = 0;
  inline static double mouseY = 0;

  // Installs a new screen: empties the game layer, destroys the old screen, then
  // starts the new one. A button held across the switch is ignored until released.
  static void setState(std::unique_ptr<GameState> state);
  static void setPause(bool value);
  static bool getPause() { return paused_; }

  // A damped shake of one axis of the layer (see Defines.cpp).
  static void quake(platform::DisplayObject* layer, bool horizontal, double strength = 10, double shakeDuration = 0.05,
                    bool forceStart = false);
  // Ends every tween and delayed call (completing them when asked) and forgets a
  // running shake, so the next shake starts fresh.
  static void killAllTweens(bool complete = false);

  static void goToOstravelle();
  static void goToMardoven();
  static void goToMarket();
  static void goToVornAndroid();
  static void goToMoreGames();

  // The pointer's look, while there is a stage to show it.
  static void showCursor(platform::Cursor cursor);
  // The pointer turns into a hand over `target` while it takes the mouse, and
  // back into the arrow when it leaves.
  static void handCursorOver(platform::DisplayObject& target);

  static void clearBitmapCache() { bitmapCache.clear(); }
  static void cleanMovieClip(platform::Container* layer);
  template <class List>
  static void cleanVector(List& list) {
    while (!list.empty()) list.pop_back();
  }

  // Music and mute (the sound operations live beside the sound collection).
  static void setTrack(const SoundAsset& so, bool autoPlay = true, double vol = 1, double start = 0, int times = 1);
  // The tune of the menus and the story, at half volume, played over and over.
  static void playMenuTrack();
  static ESound* getTrack();
  static void muteSound();
  static void pausedSound(bool value);

  // Debug builds only (DEBUG_MODE): the debug layer and shapes drawn on it, each
  // owned by the caller; null otherwise. The layer is in stage coordinates. A
  // circle is centred on (0, 0), so its position is what to add to a centre.
  static void createDebug(platform::Container* container);
  static std::unique_ptr<platform::Image> createCircle(double radius, std::uint32_t color, double alpha = 0.2);
  static std::unique_ptr<platform::Image> createLine(double x1, double y1, double x2, double y2, std::uint32_t color,
                                                     double alpha = 0.7, double width = 1);
  static std::unique_ptr<platform::Image> createPoint(double x, double y, std::uint32_t color, double alpha = 0.7,
                                                      double size = 1);

 private:
  inline static bool paused_ = false;
  inline static double shakeAmplitude_ = 0;
  inline static bool shaking_ = false;
};
