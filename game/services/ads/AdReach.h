#pragma once
// The scene ad triggers ask the ad manager only when it is present and the device is reachable.
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

// The live ad manager when the device is reachable, else none.
inline Ads_Manager* reachableAds(eng::World& world) {
    Ads_Manager* ads = Ads_Manager::instance.get();
    return ads && world.platform().online() ? ads : nullptr;
}

}  // namespace game
