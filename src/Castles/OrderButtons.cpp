/*
 * Turns presses on two buttons into calls of the callbacks its owner passed in. The standing order
 * is not kept here but asked through attackStanding_, so the rim follows the owner's state. Each
 * handler asks before it gives the order, since giving it may change the answer that decides
 * whether the rim moves.
 */
#include "Castles/OrderButtons.h"

#include "Engine/Defines.h"
#include "Platform/Stage.h"

namespace {

constexpr double kAttackX = 320, kDefendX = 390, kButtonY = 9;
constexpr int kShineWidth = 61, kShineHeight = 63;

}  // namespace

OrderButtons::OrderButtons(platform::Container* mainMC, std::function<void()> attack, std::function<void()> defend,
                           std::function<bool()> attackStanding)
    : attackButton(mainMC),
      defendButton(mainMC),
      attackShine(mainMC),
      attack_(std::move(attack)),
      defend_(std::move(defend)),
      attackStanding_(std::move(attackStanding)) {}

void OrderButtons::create(platform::Container* layer, platform::Container* shineLayer) {
  struct Entry {
    SpriteBitmap& button;
    const PictureAsset& picture;
    double x;
    void (OrderButtons::*handler)();
  };
  const Entry entries[] = {{attackButton, ResourcePool::ImgUISword, kAttackX, &OrderButtons::attackButtonHandler},
                           {defendButton, ResourcePool::ImgUIDefend, kDefendX, &OrderButtons::defendButtonHandler}};
  for (const Entry& e : entries) {
    e.button.init();
    e.button.loadGraphic(e.picture);
    e.button.setX(e.x);
    e.button.setY(kButtonY);
    platform::Container& pressable = *e.button.sprite;
    // The handler is copied into the capture because the table of entries ends with create().
    pressable.on(platform::MouseEventType::Down, [this, h = e.handler](const platform::MouseEvent&) { (this->*h)(); });
    Defines::handCursorOver(pressable);
    if (layer) layer->addChild(pressable);
  }
  attackShine.init();
  attackShine.loadGraphic(ResourcePool::ImgAttackShine, 0, 0, kShineWidth, kShineHeight);
  attackShine.addAnimation("normal", {0, 1, 2, 3, 4, 5}, 10, true);
  attackShine.play("normal");
  // The rim lies over a button and has to let the presses through.
  attackShine.sprite->setMouseEnabled(false);
  attackShine.sprite->setMouseChildren(false);
  // Starts at the defend button, since a first press on defend while attack does not stand shows
  // the rim without moving it.
  attackShine.setX(DEFEND_BUTTON_SHINE_X);
  attackShine.setY(DEFEND_BUTTON_SHINE_Y);
  attackShine.setVisible(false);
  if (shineLayer) shineLayer->addChild(*attackShine.sprite);
}

void OrderButtons::attackButtonHandler() {
  attackShine.setVisible(true);
  if (!attackStanding_()) {
    attackShine.setX(ATTACK_BUTTON_SHINE_X);
    attackShine.setY(ATTACK_BUTTON_SHINE_Y);
  }
  // Called even when attack already stands; the test above decides about the rim alone.
  attack_();
}

void OrderButtons::defendButtonHandler() {
  attackShine.setVisible(true);
  if (attackStanding_()) {
    attackShine.setX(DEFEND_BUTTON_SHINE_X);
    attackShine.setY(DEFEND_BUTTON_SHINE_Y);
  }
  defend_();
}

void OrderButtons::disableClicks(bool value) {
  if (!value) Defines::showCursor(platform::Cursor::Arrow);
  for (SpriteBitmap* button : {&attackButton, &defendButton}) {
    // The sprite may be null, so this can be called before create().
    if (button->sprite) button->sprite->setMouseEnabled(!value);
  }
}

void OrderButtons::update() { attackShine.update(); }

void OrderButtons::destroy() {
  for (SpriteBitmap* button : {&attackButton, &defendButton}) {
    // The press handlers hold this object, so they go before the buttons do.
    if (button->sprite) button->sprite->offAll();
    button->destroy();
  }
  attackShine.destroy();
}
