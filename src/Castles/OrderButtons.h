#pragma once
// The attack and defend buttons of the player's castle, and the golden rim that
// marks the standing order (hidden until the first press). A press on a button
// gives its order to the whole army and makes it the standing order; pressing
// the order already standing only shows the rim.
#include <functional>

#include "Engine/SpriteBitmap.h"

class OrderButtons {
 public:
  static constexpr double ATTACK_BUTTON_SHINE_X = 318, ATTACK_BUTTON_SHINE_Y = 7;
  static constexpr double DEFEND_BUTTON_SHINE_X = 387, DEFEND_BUTTON_SHINE_Y = 7;

  // `attack` and `defend` give the order; `standing` tells whether attack stands.
  OrderButtons(platform::Container* mainMC, std::function<void()> attack, std::function<void()> defend,
               std::function<bool()> attackStanding);
  OrderButtons(const OrderButtons&) = delete;
  OrderButtons& operator=(const OrderButtons&) = delete;

  // The buttons on `layer`, the rim on `shineLayer`.
  void create(platform::Container* layer, platform::Container* shineLayer);
  void attackButtonHandler();
  void defendButtonHandler();
  // The buttons refuse (true) or take (false) the mouse.
  void disableClicks(bool value);
  void update();
  void destroy();

  SpriteBitmap attackButton, defendButton, attackShine;

 private:
  std::function<void()> attack_, defend_;
  std::function<bool()> attackStanding_;
};
