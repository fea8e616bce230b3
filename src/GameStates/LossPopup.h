#pragma once
// What the player sees after losing a battle, by a fallen castle or by
// surrender: YOU LOSE drops in from above, its shadow grows under it, then EXIT
// and RETRY (and, in the portal build, MORE GAMES between them) fade in and
// work, 5 s after the popup's first update. It scores and saves nothing.
//
// The popup's own picture stays empty: every part is an object of its own in
// the battle's popup layer, in stage coordinates.
#include <functional>
#include <memory>

#include "Engine/SpriteBitmap.h"
#include "GUI/SpriteHighlightTextButton.h"

class LossPopup : public SpriteBitmap {
 public:
  enum class LossStep : int { Placed = 0, Running = 1 };

  LossPopup(platform::Container* mainMC, platform::Container* mcToAdd, std::function<void()> cancelCallback,
            std::function<void()> retryCallback);

  void init() override;
  void destroy() override;
  // The lettering's size.
  double width() const override;
  double height() const override;
  void update() override;

  void textFinished();
  void shadowFinished();
  void buttonFinished();
  void onOstravelleHandler();

  std::unique_ptr<SpriteHighlightTextButton> ostravelleButton, cancelButton, retryButton;
  std::unique_ptr<SpriteBitmap> textSprite, shadowSprite;
  std::function<void()> cancelCallback, retryCallback;
  platform::Container* mcToAdd;
  LossStep state = LossStep::Placed;
};
