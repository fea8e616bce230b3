/*
 * Keeps one program-wide list of callback and context pairs, and tells each pair, in the order
 * added, the address of an object being destroyed.
 */
#include "Platform/Lifetime.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::vector<std::pair<DeathObserver, void*>>& observers() {
  static std::vector<std::pair<DeathObserver, void*>> list;
  return list;
}

}  // namespace

void addDeathObserver(DeathObserver observer, void* context) { observers().emplace_back(observer, context); }

void removeDeathObserver(DeathObserver observer, void* context) {
  auto& list = observers();
  // Both callback and context must match; a pair added twice is removed entirely.
  list.erase(std::remove(list.begin(), list.end(), std::make_pair(observer, context)), list.end());
}

void notifyDestroyed(const void* object) {
  // Observers are few and never change during a notification.
  for (const auto& [observer, context] : observers()) observer(object, context);
}

}  // namespace platform
