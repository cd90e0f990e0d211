#include "game/services/ads/ShowMediumRectangle.h"

#include "game/services/ads/AdReach.h"

namespace game {

void ShowMediumRectangle::onEnable() {
    if (Ads_Manager* ads = reachableAds(world())) ads->ShowMediumBanner();
}

void ShowMediumRectangle::onDisable() {
    // an MRec left up offline would cover the game until the next panel closes
    if (Ads_Manager* ads = Ads_Manager::instance.get()) ads->HideMediumBanner();
}

}  // namespace game
