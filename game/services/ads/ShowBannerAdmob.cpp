/*
 * Looks up the ad manager afresh on every enable and asks it for both banners, unless none is
 * found or the platform is offline.
 */
#include "game/services/ads/ShowBannerAdmob.h"

#include "game/services/ads/AdReach.h"

namespace game {

void ShowBannerAdmob::onEnable() {
    mediation = world().findObjectOfType<Ads_Manager>();
    Ads_Manager* ads = mediation.get();
    if (!ads || !world().platform().online()) return;
    ads->ShowSmallBanner();
    ads->ShowSmallBanner2();
}

}  // namespace game
