#pragma once
// Things that hold on to an object without owning it (tweens, the pointer's hover
// path) are told when it dies, so nothing outlives its object.
namespace platform {

using DeathObserver = void (*)(const void* object, void* context);

void addDeathObserver(DeathObserver observer, void* context);
void removeDeathObserver(DeathObserver observer, void* context);
// Called by the destructor of anything that can be tweened or listened to.
void notifyDestroyed(const void* object);

}  // namespace platform
