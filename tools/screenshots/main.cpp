// vornholm-screenshots: walks every screen and overlay outside the battle, in
// each distribution mode, and saves what the player sees, so that a layout is
// judged as the game draws it. It also stages the longest texts: the longest
// hero and spell names, a full spell description and a ten-character score.
//
//   vornholm-screenshots OUTDIR
//
// It runs the real game off screen (OffscreenGame) and draws with SDL's
// software renderer; no display is needed.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Engine/AssetArchive.h"
#include "Engine/Defines.h"
#include "GameStates/Battle.h"
#include "GameStates/CreditsState.h"
#include "GameStates/EndState.h"
#include "GameStates/IntroState.h"
#include "GameStates/LossPopup.h"
#include "GameStates/MenuPlayState.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "GameStates/WinPopup.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/PersistentData.h"
#include "OffscreenGame.h"
#include "Platform/Window.h"
#include "Vornholm.h"

namespace {

using L = LevelIdentifiers;

struct Mode {
  int mode;
  const char* name;
};
constexpr Mode kModes[] = {{Defines::WEB_DISTRIBUTION_MODE, "web"},
                           {Defines::OSTRAVELLE_DISTRIBUTION_MODE, "portal"},
                           {Defines::ANDROID_DISTRIBUTION_MODE, "android"}};

class Tour {
 public:
  Tour(platform::Window& window, std::string folder, const Mode& mode)
      : window_(window), folder_(std::move(folder)), mode_(mode) {}

  void shoot(const std::string& name) {
    window_.present(game_->stage);
    const std::string path = folder_ + "/" + mode_.name + "-" + name + ".png";
    if (!window_.screenshot().savePng(path)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  }

  // A fresh game in this mode, with the progress `setUp` leaves in memory.
  OffscreenGame& fresh(const std::function<void()>& setUp = {}) {
    game_.reset();
    game_ = std::make_unique<OffscreenGame>();
    if (setUp) {
      setUp();
      PersistentData::saveData();  // the game reads it at start
    }
    game_->start(mode_.mode);
    return *game_;
  }

  void walk() {
    OffscreenGame& g = fresh();
    g.run(2);
    shoot("logo-1-maker");
    g.run(6);
    shoot("logo-2-pan");
    g.run(5);
    shoot("logo-3-title");

    menus();
    map();
    popups();
    story();
  }

 private:
  template <class Screen, class... Args>
  Screen& show(Args&&... args) {
    auto made = std::make_unique<Screen>(game_->layer(), std::forward<Args>(args)...);
    Screen& screen = *made;
    game_->show(std::move(made));
    return screen;
  }

  void menus() {
    fresh();
    show<MenuState>(MenuState::TYPE_BACK);
    game_->run(0.5);
    shoot("menu-main");
    show<MenuPlayState>(MenuPlayState::TYPE_NEXT);
    game_->run(0.5);
    shoot("menu-play-first-start");
    PersistentData::tutorialFinished = true;
    show<MenuPlayState>(MenuPlayState::TYPE_NEXT);
    game_->run(0.5);
    shoot("menu-play-tutorial-won");
    show<CreditsState>();
    game_->run(0.5);
    shoot("menu-credits");
  }

  void map() {
    fresh([] { PersistentData::resetData(); });
    show<MenuSelectStage>();
    game_->run(0.2);
    shoot("map-level-0");
    auto& first = show<MenuSelectStage>();
    first.chooseButtonHandler();
    game_->run(0.2);
    shoot("map-level-0-chooser");

    // Every enemy beaten, the longest names on both panels, a ten-character best.
    fresh([] {
      PersistentData::resetData();
      PersistentData::tutorialFinished = true;
      PersistentData::currentLevel = 8;
      PersistentData::currentCharacter = L::CHARACTER_SHARK_WATERFALLS_STUART;
      PersistentData::setBest(L::CHARACTER_ALEXANDER_RED_DEVIL, L::CHARACTER_SHARK_WATERFALLS_STUART, 10'000'000);
      PersistentData::setBest(L::CHARACTER_LOUIS_LOONY_JOCKER, L::CHARACTER_ROSE_MAGMA_HEART, 9'876'543);
    });
    auto& all = show<MenuSelectStage>();
    game_->run(0.2);
    shoot("map-level-8-chooser");
    all.overlayCancelHandler();
    game_->run(0.2);
    shoot("map-level-8-longest-names");
    all.enemyHandler(6);  // the longest spell name, COUNTDOWN OF DOOM
    game_->run(0.2);
    shoot("map-level-8-joker");
    all.spellButtonHandler(3);
    game_->run(0.2);
    shoot("map-spell-card");
    // A description that fills all nine rows of 34 cells, and the longest name.
    all.spellCard->show({"COUNTDOWN OF DOOM", 750, 60, std::string(34 * 9, 'W')},
                        ResourcePool::ImgSpellCountdownOfDoom);
    game_->run(0.2);
    shoot("map-spell-card-longest");

    fresh([] {
      PersistentData::resetData();
      PersistentData::tutorialFinished = true;
      PersistentData::currentLevel = 3;
      PersistentData::currentCharacter = L::CHARACTER_DARK_BLOOD_III;
      PersistentData::setBest(L::CHARACTER_MAGNUS_STEELBLADE, L::CHARACTER_PETER_ELF_GREEN, 1'234'567);
    });
    auto& three = show<MenuSelectStage>();
    game_->run(0.2);
    shoot("map-level-3-chooser");
    three.overlayCancelHandler();
    three.enemyHandler(0);
    game_->run(0.2);
    shoot("map-level-3-magnus-best");
  }

  void popups() {
    fresh([] { PersistentData::resetData(); });
    platform::Container popupLayer;
    double clock = 0;  // the quickest win: the ten-character score
    show<MenuSelectStage>();
    game_->show(makeBattle(game_->layer(), std::make_shared<LevelDataMagnus>()));
    game_->layer()->addChild(popupLayer);
    WinPopup win(
        game_->layer(), &popupLayer, [] {}, clock);
    win.init();
    for (const auto& [seconds, name] :
         {std::pair{1.0, "win-1-lettering"}, std::pair{2.0, "win-2-leaps"}, std::pair{4.0, "win-3-continue"}}) {
      for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
        game_->step();
        win.update();
      }
      shoot(name);
    }
    win.destroy();
    popupLayer.removeChildren();

    LossPopup loss(
        game_->layer(), &popupLayer, [] {}, [] {});
    loss.init();
    for (int i = 0; i < 6 * 60; ++i) {
      game_->step();
      loss.update();
    }
    shoot("loss");
    loss.destroy();
  }

  void story() {
    fresh();
    show<IntroState>();
    game_->run(3);
    shoot("intro-1");
    game_->run(30);
    shoot("intro-2");

    show<EndState>();
    game_->run(30);
    shoot("end-1-rising");
    game_->run(50);
    shoot("end-2-speech");
    game_->run(10);
    shoot("end-3-click-to-finish");
  }

  platform::Window& window_;
  std::string folder_;
  Mode mode_;
  std::unique_ptr<OffscreenGame> game_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vornholm-screenshots OUTDIR\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  assets::open(platform::embeddedArchiveBytes());
  std::string error;
  auto window = platform::Window::open(platform::Window::Mode::Offscreen, error);
  if (!window) {
    std::fprintf(stderr, "no renderer: %s\n", error.c_str());
    return 1;
  }
  for (const Mode& mode : kModes) Tour(*window, argv[1], mode).walk();
  return 0;
}
