#pragma once
// A loot token spilled by a dying computer unit: it hops out of the body, is
// collected after 0.65 s and eases into the player's food, wood, mineral or
// mana counter, where it is credited. Tokens come from the item pool and free
// themselves once credited (or at once when the draw gave nothing).
#include <array>
#include <vector>

#include "Engine/SpriteBitmap.h"

class ItemDrop : public SpriteBitmap {
 public:
  // dropItem's side: where the unit died, so the token flies out to the middle.
  static constexpr bool LEFT = false;
  static constexpr bool RIGHT = true;
  // Loot kinds; the number is also the picture's frame and the quantity index.
  static constexpr unsigned FOOD = 0;
  static constexpr unsigned WOOD = 1;
  static constexpr unsigned MINERAL = 2;
  static constexpr unsigned MANA = 3;
  static constexpr unsigned NOTHING = 100;

  using Quantities = std::array<double, 4>;

  explicit ItemDrop(platform::Container* mainMC, unsigned owner = NO_OWNER);

  void init() override;
  // Draws the kind from the list and throws the token from (dropX, dropY), or
  // lets it go unseen when the draw gave nothing.
  void dropItem(double dropX, double dropY, bool dropSide);
  void update() override;
  void destroy() override;

  // The spilling unit's own lists, borrowed for the token's flight.
  const std::vector<unsigned>* dropChance = nullptr;
  const Quantities* dropQuantity = nullptr;
  unsigned currentDrop = 0;  // index into dropChance

  enum class State : unsigned { Rest = 0, Hop = 1, Collected = 2, Flight = 3, Done = 4 };
  State state = State::Rest;
  double timer = 0;
  double timerTick = 0.65;  // seconds of the hop
  double easingSpeed = 12;

 protected:
  // The counters' boxes on the stage, bounds included; a token flies to its box's
  // centre and is credited once inside.
  struct Area {
    double startX, endX, startY, endY;
  };
  static constexpr Area AREA_FOOD{134, 165, 74, 103};
  static constexpr Area AREA_WOOD{212, 242, 74, 103};
  static constexpr Area AREA_MINERAL{292, 319, 74, 103};
  static constexpr Area AREA_MANA{4, 28, 95, 123};

  // Whether the draw gave a resource.
  bool setRandomDrop();

 private:
  unsigned kind() const;
  void credit() const;
};
