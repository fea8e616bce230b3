#pragma once
// A pool of battle objects. It keeps every object it ever made, in the order
// made, and hands out the oldest free one of the requested class before it
// makes a new one, so a battle makes units, rising numbers and loot only when
// more are alive at once than ever before, and frees none while it lasts.
//
// The pool never marks an object busy or free: its user's init() makes it busy,
// and the object frees itself (recycleMe, hidden) when its life ends. So two
// requests before an init() get the same object.
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/SpriteBasic.h"
#include "Engine/SpriteBitmap.h"
#include "Platform/Color.h"
#include "Platform/Display.h"

class GenericPooler {
 public:
  GenericPooler() = default;
  GenericPooler(const GenericPooler&) = delete;
  GenericPooler& operator=(const GenericPooler&) = delete;

  // The first free object, in pool order, of class T or of a class derived
  // from it (any class for SpriteBasic); null when none is free.
  template <class T = SpriteBasic>
  T* getFirstAvailable() const {
    for (const auto& element : elements) {
      if (!element->recycleMe) continue;
      if (auto* match = dynamic_cast<T*>(element.get())) return match;
    }
    return nullptr;
  }

  // A free T as it is, or a new one made with (mainMC) when there is neither a
  // side nor a colour, else with (mainMC, clothesColor, owner). A new object's
  // container goes on every layer of `movieclips` and the object into every
  // list of `vectors` and `arrays`, once for its whole life. It stays free
  // until its user's init(). The castles make their units this way.
  template <class T>
  T* recycleOld(platform::Container* mainMC, unsigned owner = SpriteBasic::NO_OWNER,
                const std::optional<platform::ColorTransform>& clothesColor = std::nullopt,
                std::initializer_list<platform::Container*> movieclips = {},
                std::initializer_list<std::vector<SpriteBasic*>*> vectors = {},
                std::initializer_list<std::vector<SpriteBitmap*>*> arrays = {}) {
    if (T* free = getFirstAvailable<T>()) return free;
    T* made = makeSided<T>(mainMC, owner, clothesColor);
    for (platform::Container* layer : movieclips) {
      if (layer && made->sprite) layer->addChild(*made->sprite);
    }
    for (auto* list : vectors) {
      if (list) list->push_back(made);
    }
    if constexpr (std::is_base_of_v<SpriteBitmap, T>) {
      for (auto* list : arrays) {
        if (list) list->push_back(made);
      }
    }
    return made;
  }

  // (false, a free T) or (true, a new T made with (mainMC, owner)). The caller
  // puts a new one on its layer and into its lists, and init()s it either way.
  // Rising numbers and loot are made this way.
  template <class T>
  std::pair<bool, T*> recycle(platform::Container* mainMC, unsigned owner = SpriteBasic::NO_OWNER) {
    if (T* free = getFirstAvailable<T>()) return {false, free};
    return {true, make<T>(mainMC, owner)};
  }

  // Takes an object made elsewhere into the pool.
  SpriteBasic* add(std::unique_ptr<SpriteBasic> object) {
    elements.push_back(std::move(object));
    return elements.back().get();
  }
  int getLength() const { return static_cast<int>(elements.size()); }
  // Drops every object. Their owners release them (destroy()) first.
  void destroy() { elements.clear(); }

  std::vector<std::unique_ptr<SpriteBasic>> elements;

 private:
  // A class with only one of the two constructors is made with that one.
  template <class T>
  T* makeSided(platform::Container* mainMC, unsigned owner, const std::optional<platform::ColorTransform>& color) {
    constexpr bool plain = std::is_constructible_v<T, platform::Container*>;
    constexpr bool sided = std::is_constructible_v<T, platform::Container*, platform::ColorTransform, unsigned>;
    static_assert(plain || sided, "a pooled class is made with (mainMC) or (mainMC, clothesColor, owner)");
    if constexpr (sided) {
      if (!plain || owner != SpriteBasic::NO_OWNER || color) {
        return make<T>(mainMC, color.value_or(platform::ColorTransform{}), owner);
      }
    }
    if constexpr (plain) return make<T>(mainMC);
    return nullptr;
  }

  template <class T, class... Args>
  T* make(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T* made = object.get();
    elements.push_back(std::move(object));
    return made;
  }
};
