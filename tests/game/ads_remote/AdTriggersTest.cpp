/*
 * Checks when the ad trigger components ask for, show or hide ads, by activating the objects that
 * hold them and running the world's clock. Requests are read back as counts of log lines, so each
 * count covers the whole test up to that point. The last test builds its own world with no ad
 * manager in it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AutoAdsLoading.h"
#include "game/services/ads/ShowAdmob_Int_Loading.h"
#include "game/services/ads/ShowBannerAdmob.h"
#include "game/services/ads/ShowMediumRectangle.h"
#include "game/services/ads/Show_Admob_InterstitialAd.h"
#include "tests/game/ads_remote/AdsFixture.h"

namespace {

// The scene ad triggers over a started ad manager with the interstitial switched on.
class AdTriggers : public test::AdsWorld {
protected:
    void SetUp() override {
        // The value is set before started(), because the remote service serves a set value at its
        // next fetch.
        svc.remote().setValue("AdInter", "true");
        started();
    }
    int requests() { return logged("Inters AppLovin Show Call"); }
};

TEST_F(AdTriggers, TheAutoInterstitialCountsDownAndAsksEvery65Seconds) {
    // The holder is made inactive so that adPanel and timerText are filled in before the component
    // wakes.
    eng::Object* holder = make("AutoAds", nullptr, false);
    eng::Object* panel = make("Warning", holder);
    auto* auto_ = holder->add<game::AutoAdsLoading>();
    auto_->adPanel = panel;
    auto_->timerText = make("Timer", holder)->add<eng::Text>();
    holder->setActive(true);
    frames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(auto_->timerText->text, "64");
    struct Row {
        double at;  // seconds since the start
        const char* label;
        bool warning;
        int requests;
    };
    // The half seconds fall between ticks. At 10.5 s ten ticks have passed, so 64 - 10 = 54; 130.5
    // s is two rounds of 65 s plus half a second, hence "64" again and a second request. Keep the
    // rows ascending, since time only runs forward.
    const Row rows[] = {{10.5, "54", false, 0}, {60.5, "4", false, 0},  {61.5, "3", true, 0},
                        {64.5, "0", true, 0},   {65.5, "64", false, 1}, {130.5, "64", false, 2}};
    const int64_t start = w.time().realUs;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.at);
        // Runs only the time still missing: with 10.5 s elapsed, the 60.5 row runs -10.5 + 60.5 =
        // 50 s. Measuring from start keeps frame rounding from adding up over the rows.
        run(static_cast<double>(start - w.time().realUs) / 1e6 + r.at);
        EXPECT_EQ(auto_->timerText->text, r.label);
        EXPECT_EQ(panel->activeSelf(), r.warning);
        EXPECT_EQ(requests(), r.requests);
    }
    EXPECT_EQ(logged("Inter on Object: AutoAds"), 2);
}

TEST_F(AdTriggers, TheLoadingTriggerHidesItsPanelAlsoOfflineAndWaitsAnewEachTime) {
    eng::Object* loading = make("Loading", nullptr, false);
    loading->add<game::ShowAdmob_Int_Loading>();
    struct Row {
        eng::Reachability reach;
        int requests;
    };
    // Both passes use the same object, so the second also shows that the wait of about 3 s (still
    // shown at 2.9, hidden by 3.1) starts again on activation.
    for (Row r : {Row{eng::Reachability::NotReachable, 0}, Row{eng::Reachability::CarrierData, 1}}) {
        w.platform().setReachability(r.reach);
        loading->setActive(true);
        run(2.9);
        EXPECT_TRUE(loading->activeSelf());
        run(0.2);
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_EQ(requests(), r.requests);
    }
    EXPECT_EQ(logged("Inter on Object :Loading"), 1);
}

TEST_F(AdTriggers, ThePanelTriggerAsksAMomentAfterItShowsAndStaysShown) {
    eng::Object* panel = make("Fail", nullptr, false);
    panel->add<game::Show_Admob_InterstitialAd>();
    panel->setActive(true);
    run(0.9);
    EXPECT_EQ(requests(), 0);
    run(0.1);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(logged("Inter on Object :Fail"), 1);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AdTriggers, TheMediumRectangleHidesWithItsPanelWhateverTheNetwork) {
    eng::Object* panel = make("Buy", nullptr, false);
    panel->add<game::ShowMediumRectangle>();
    panel->setActive(true);
    // The network goes away while the panel is up, so the hide must not depend on reachability.
    w.platform().setReachability(eng::Reachability::NotReachable);
    panel->setActive(false);
    EXPECT_EQ(logged("Hide MRec AppLovin"), 1);
    panel->setActive(true);  // offline: nothing shown
    EXPECT_EQ(logged("Show MRec AppLovin"), 0);
}

}  // namespace

// Without an ad manager the triggers ask nothing and fail nowhere.
TEST(AdTriggersAlone, WithoutAnAdManagerNothingHappens) {
    // Ads_Manager::instance is static and shared by the tests of the process, so it is cleared
    // before this world is built.
    test::LaunchWorld::clearInstances();
    eng::World w;
    registerEngineClasses(w.registry());
    registerGameClasses(w.registry());
    eng::Object* panel = w.createObject("Panel");
    panel->setActive(false);
    panel->add<game::ShowBannerAdmob>();
    panel->add<game::ShowMediumRectangle>();
    panel->add<game::Show_Admob_InterstitialAd>();
    panel->setActive(true);
    // 40 frames of 33,333 us are about 1.33 s, enough for the interstitial trigger's one-second
    // wait to run out.
    for (int i = 0; i < 40; ++i)
        w.frame(33'333);
    // Deactivating runs the hide side too before the log is searched for warnings.
    panel->setActive(false);
    for (auto& l : w.log().lines())
        EXPECT_LT(l.level, eng::LogLevel::Warning) << l.text;
}
