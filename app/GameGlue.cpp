#include "app/PlayDriver.h"
#include "engine/core/Scene.h"
#include "engine/services/ServicesSystem.h"
#include "game/common/GameClasses.h"
#include "game/services/ads/Ads_Manager.h"

namespace play {

// Registers the game's classes, and names the ad manager's units by FORMAT for the `ad` steps and
// the transcript once a scene holding it has loaded (units of the settings file win).
void installGame(Driver& d) {
    eng::World& w = d.world();
    registerGameClasses(w.registry());
    w.sceneLoaded().subscribe([&w](eng::Scene&) {
        const game::Ads_Manager* ads = game::Ads_Manager::instance.get();
        if (!ads) return;
        eng::ServiceHub& hub = w.system<eng::ServicesSystem>().hub();
        const std::pair<const char*, const std::string*> units[] = {
            {"banner", &ads->LovinBanner},
            {"banner2", &ads->LovinBanner2},
            {"mrec", &ads->LovinMRec},
            {"interstitial", &ads->LovinInterstitial},
            {"rewarded", &ads->LovinRewarded},
            {"appopen", &ads->LovinAppOpen},
            {"net2-banner", &ads->ADMOB_ID.ADMOB_BANNER_AD_ID},
            {"net2-interstitial", &ads->ADMOB_ID.ADMOB_INTERTITIAL_AD_ID},
            {"net2-appopen", &ads->ADMOB_ID.ADMOB_AppOpen_AD_ID},
            {"net2-appopen2", &ads->ADMOB_ID.ADMOB_AppOpen_AD_ID2}};
        for (const auto& [format, id] : units)
            if (hub.adUnitFor(format).empty() && !id->empty()) hub.registerAdFormat(format, *id);
    });
}

}  // namespace play
