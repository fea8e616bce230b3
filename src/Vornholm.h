#pragma once
// The game's main object: what the loading screen makes once PLAY is clicked.
// In the portal build it first loads and connects the portal's client, falling
// back to the web build on any failure; then it stacks the root layers (black
// backdrop, game layer, pause layer, permanent-menu layer, the 800-pixel mask)
// and makes the game object with the first screen.
#include <memory>
#include <string>

#include "Platform/Display.h"
#include "Platform/Services.h"

class Game;
class SpriteBitmap;
class StatsMeter;

class Vornholm : public platform::Container {
 public:
  Vornholm();
  ~Vornholm() override;

  // The main object is on the stage: start.
  void initialized();
  void onFocusLost();
  void onFocus();
  // The frame, once the game object exists.
  void onEnterFrame();
  Game* game() const { return game_.get(); }
  // The frame-rate and memory meter of a debug build; null in any other.
  StatsMeter* statsMeter() const { return statsMeter_.get(); }

  platform::Container gameMC;
  platform::Container pauseMC;
  platform::Container menuPermanentMC;
  std::shared_ptr<platform::PortalClient> ostravelle;
  // The ad service's identifier of the game; nothing reads it.
  std::string adServiceGameId;

 private:
  void ostravelleLoaded(std::shared_ptr<platform::PortalClient> client);
  void ioErrorHandler(std::string_view text);
  void securityErrorHandler(std::string_view text);
  void startGame();

  std::unique_ptr<SpriteBitmap> pauseBackground_, backdrop_, maskPicture_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<StatsMeter> statsMeter_;
};
