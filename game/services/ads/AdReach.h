#pragma once
// The scene ad triggers ask the ad manager only when it is present and the device is reachable.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

// The live ad manager when the device is reachable, else none.
inline Ads_Manager* reachableAds(eng::World& world) {
    Ads_Manager* ads = Ads_Manager::instance.get();
    return ads && world.platform().online() ? ads : nullptr;
}

// Asks for an interstitial when it can, and logs `label` followed by the trigger's object name.
inline void askInterstitial(eng::Component& trigger, const std::string& label) {
    Ads_Manager* ads = reachableAds(trigger.world());
    if (!ads) return;
    ads->ShowInterstitial();
    trigger.world().log().info(label + trigger.object().name);
}

}  // namespace game
