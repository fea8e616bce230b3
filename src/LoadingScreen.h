#pragma once
// The first thing on the stage: a dark blue screen with its picture and a bar
// that fills as the game gets ready (in the browser, as the asset archive
// arrives; on the desktop, as the pictures and sounds are decoded), in the
// portal build also the sponsor's banner, and once everything is there a PLAY
// button. PLAY makes the game's main object by its class name and hands over.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "BitmapLoader.h"
#include "Platform/Display.h"

namespace platform {
class Stage;
}

// How far the game is from ready to play.
class LoadingWork {
 public:
  virtual ~LoadingWork() = default;
  // Does some of the work, for about this many milliseconds.
  virtual void advance(double budgetMs) = 0;
  virtual double loadedShare() const = 0;  // 0 to 1
  virtual bool complete() const = 0;
};

class BasePreloader {
 public:
  static constexpr int BAR_WIDTH = 700;
  static constexpr int BAR_HEIGHT = 8;
  static constexpr int BAR_X = 50;
  static constexpr int BAR_Y = 450;

  using MainFactory = std::function<std::unique_ptr<platform::Container>()>;

  BasePreloader(platform::Stage& stage, LoadingWork& work, std::map<std::string, MainFactory> classes);
  virtual ~BasePreloader();
  BasePreloader(const BasePreloader&) = delete;
  BasePreloader& operator=(const BasePreloader&) = delete;

  // One frame of the loading screen. Once PLAY has been clicked it returns the
  // main object, made by `className` and already on the stage; until then null.
  std::unique_ptr<platform::Container> onFrame();
  void update(double percent);
  // The PLAY button's container, for tests and players that click it.
  const platform::Container* playButton() const { return playSprite_.get(); }

  std::string className;

 protected:
  void create();
  void destroy();

  platform::Stage& stage_;
  LoadingWork& work_;
  std::map<std::string, MainFactory> classes_;
  std::unique_ptr<platform::Container> buffer_;
  std::unique_ptr<platform::Image> fill_, background_, barFrame_, bmpBar_, playButton_;
  std::unique_ptr<platform::Container> playSprite_;
  std::unique_ptr<platform::Container> addSprite_;
  std::unique_ptr<BitmapLoader> bmpLoader_;
  std::string addRequest_;
  float playTint_ = 1;
  bool buttonPressed_ = false;
  bool init_ = false;
  bool addLoaded_ = false;
  bool playShown_ = false;
  bool handedOver_ = false;
};

// The application's first object: records that the loading screen ran, and
// names the main class.
class TPreloader : public BasePreloader {
 public:
  TPreloader(platform::Stage& stage, LoadingWork& work, std::map<std::string, MainFactory> classes);

  inline static bool usingPreloader = false;
  inline static platform::Stage* stageGlobal = nullptr;
  inline static double stageWidth = 0;
  inline static double stageHeight = 0;

 private:
  static platform::Stage& record(platform::Stage& stage);
};
