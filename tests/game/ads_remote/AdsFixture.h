#pragma once
// The first scene's persistent object: the ad manager and the remote configuration linked to each
// other, with the no-ad notice, the mediation units named by format, in Script mode by default.
#include "engine/services/ServicesSystem.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/services/remote_config/RemoteConfigurationSetting.h"
#include "tests/game/front_end/LaunchFixture.h"

namespace test {

struct AdsWorld : LaunchWorld {
    game::Ads_Manager* ads = nullptr;
    game::RemoteConfigurationSetting* remote = nullptr;
    eng::Object* notice = nullptr;

    eng::MediationSdk& max() { return svc.mediation(); }

    // Creates the pair; `wake` false leaves the object inactive (set fields first, then activate()).
    void place(bool wake = true) {
        eng::Object* o = make("AdsManager", nullptr, false);
        notice = make("NoAd", o, false);
        ads = o->add<game::Ads_Manager>();
        remote = o->add<game::RemoteConfigurationSetting>();
        ads->remoteSetting = remote;
        remote->adsManager = ads;
        ads->NoAdLoaded = notice;
        ads->LovinInterstitial = "inter-unit";
        ads->LovinRewarded = "reward-unit";
        ads->LovinAppOpen = "appopen-unit";
        ads->LovinBanner = "banner-unit";
        ads->LovinMRec = "mrec-unit";
        ads->ADMOB_ID.ADMOB_INTERTITIAL_AD_ID = "net2-inter-unit";
        if (wake) activate();
    }
    void activate() {
        ads->object().setActive(true);
        frames(5);
    }
    // The fetch completed and the mediation SDK reported ready.
    void started() {
        place();
        ASSERT_TRUE(remote->fetched());
        ASSERT_TRUE(ads->started());
    }
};

}  // namespace test
