#pragma once
// The first scene's persistent object: the ad manager and the remote configuration linked to each
// other, with the no-ad notice, the units of both networks named by format, in Script mode by
// default; `ad` steps as a play script drives them, and a component that asks for rewarded ads.
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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
        ads->LovinBanner2 = "banner2-unit";
        ads->ADMOB_ID.ADMOB_BANNER_AD_ID = "net2-banner-unit";
        ads->ADMOB_ID.ADMOB_INTERTITIAL_AD_ID = "net2-inter-unit";
        ads->ADMOB_ID.ADMOB_AppOpen_AD_ID = "net2-appopen-unit";
        ads->ADMOB_ID.ADMOB_AppOpen_AD_ID2 = "net2-appopen2-unit";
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

    // Names every unit of place() by its `ad` step format.
    void registerUnits() {
        const std::pair<const char*, const char*> units[] = {
            {"interstitial", "inter-unit"},        {"rewarded", "reward-unit"},
            {"appopen", "appopen-unit"},           {"banner", "banner-unit"},
            {"banner2", "banner2-unit"},           {"mrec", "mrec-unit"},
            {"net2-banner", "net2-banner-unit"},   {"net2-interstitial", "net2-inter-unit"},
            {"net2-appopen", "net2-appopen-unit"}, {"net2-appopen2", "net2-appopen2-unit"}};
        for (const auto& [format, unit] : units)
            svc.hub().registerAdFormat(format, unit);
    }
    // One `ad FORMAT EVENT [ARGS]` step, then a frame.
    void ad(const std::string& step) {
        std::istringstream in(step);
        const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
        std::string why;
        ASSERT_TRUE(svc.hub().applyAdStep(words, why)) << step << ": " << why;
        frame();
    }
    void remoteOn(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            svc.hub().setRemoteValue(key, "true");
    }

    // A component that asks for rewarded ads and counts its payouts.
    struct Asker : eng::Component {};
    int paid = 0;
    Asker* asker() {
        if (!asker_.get()) asker_ = make("Asker")->add<Asker>();
        return asker_.get();
    }
    void askReward() {
        ads->ShowRewardedVideo(*asker(), [this] { ++paid; });
    }

private:
    eng::Handle<Asker> asker_;
};

}  // namespace test
