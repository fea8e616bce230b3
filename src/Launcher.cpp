/*
 * Runs the loading screen frame by frame until it yields the main object, then puts that on the
 * stage and forwards frames and focus changes to it.
 */
#include "Launcher.h"

#include "Engine/Defines.h"
#include "Platform/Tween.h"
#include "Vornholm.h"

Launcher::Launcher(LoadingWork& work) {
  Defines::stage = &stage_;
  preloader_ = std::make_unique<TPreloader>(
      stage_, work,
      std::map<std::string, BasePreloader::MainFactory>{{"Vornholm", [] { return std::make_unique<Vornholm>(); }}});
}

Launcher::~Launcher() {
  // Both objects go while stage_ still exists, since members are destroyed only after this body;
  // tweens left over are ended next.
  preloader_.reset();
  mainObject_.reset();
  platform::Tweens::global().killAll();
  if (Defines::stage == &stage_) Defines::stage = nullptr;
}

void Launcher::frame() {
  if (main_) {
    main_->onEnterFrame();
    return;
  }
  if (!preloader_) return;
  if (auto made = preloader_->onFrame()) {
    // The main object starts itself once it is on the stage.
    mainObject_ = std::move(made);
    main_ = dynamic_cast<Vornholm*>(mainObject_.get());
    stage_.root().addChild(*mainObject_);
    preloader_.reset();
    if (main_) main_->initialized();
  }
}

void Launcher::focusLost() {
  if (main_) main_->onFocusLost();
}

void Launcher::focusGained() {
  if (main_) main_->onFocus();
}
