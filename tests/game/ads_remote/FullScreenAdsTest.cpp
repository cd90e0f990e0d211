// Mediation interstitial, rewarded and app-open ads: the retry schedule of failed loads, the chain
// after an interstitial closes, and display failures.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "tests/game/ads_remote/AdsFixture.h"

using game::Ads_Manager;

namespace {

class FullScreen : public test::AdsWorld {
protected:
    // Counts the requests made since the world was set up, so tests compare it with an earlier
    // value or a running total.
    std::size_t loads() { return calls("mediation", "loadInterstitial"); }
    // The retry after `delay` s: none just before, one just after.
    void expectRetryAfter(double delay) {
        // Call this straight after the failure event, since the wait is measured from here. For a
        // delay of 2 it checks at 1.9 s and at 2.1 s, and it returns with the retry's request
        // already made, ready for the next failure.
        const std::size_t before = loads();
        run(delay - 0.1);
        EXPECT_EQ(loads(), before) << "retry before " << delay << " s";
        run(0.2);
        EXPECT_EQ(loads(), before + 1) << "no retry at " << delay << " s";
    }
};

TEST_F(FullScreen, FailedInterstitialLoadsBackOffUpTo64SecondsAndASuccessResets) {
    registerUnits();
    remoteOn({"AdInter"});
    started();
    ASSERT_EQ(loads(), 1u);
    // The delay is 2 to the power of the failure count, with the count capped at 6: the sixth
    // failure gives 64 s and the seventh gives 64 s again.
    for (double delay : {2, 4, 8, 16, 32, 64, 64}) {
        ad("interstitial failed NO_FILL");
        expectRetryAfter(delay);
    }
    EXPECT_EQ(logged("Interstitial failed to load with error code: NO_FILL"), 7);
    ad("interstitial loaded");
    // A load success does not request another ad, so the next failure needs a request by hand. It
    // then waits 2 s, not 64, because the success cleared the count.
    ads->LoadInterstitial();
    ad("interstitial failed 7");  // a code without a name reads as its number
    EXPECT_EQ(logged("Interstitial failed to load with error code: 7"), 1);
    expectRetryAfter(2);
}

TEST_F(FullScreen, ARetryWaitsWhilePausedAndLoadsNothingOffline) {
    registerUnits();
    remoteOn({"AdInter"});
    started();
    // The retry runs on scaled time: at scale 0, ten seconds pass without a request, and the full
    // 2 s are still ahead once the scale is back to 1.
    w.setTimeScale(0);
    ad("interstitial failed NO_FILL");
    run(10);
    EXPECT_EQ(loads(), 1u);
    w.setTimeScale(1);
    expectRetryAfter(2);
    ad("interstitial failed NO_FILL");
    w.platform().setReachability(eng::Reachability::NotReachable);
    // This second failure in a row would retry after 4 s, so 100 s leaves ample room for the
    // attempt and for any follow-up.
    run(100);
    EXPECT_EQ(loads(), 2u);  // the retry's gate refused, and nothing more was scheduled
    w.platform().setReachability(eng::Reachability::CarrierData);
    // Back online, a show request with nothing loaded logs the miss and starts a load itself,
    // which is the third. This is how loading resumes after the retry chain has stopped.
    ads->ShowInterstitial();
    EXPECT_EQ(logged("Inters AppLovin Not Loaded"), 1);
    EXPECT_EQ(loads(), 3u);
}

TEST_F(FullScreen, AnInterstitialThatFailsToDisplayLoadsTheNextAtOnce) {
    registerUnits();
    remoteOn({"AdInter"});
    started();
    ad("interstitial loaded");
    ads->ShowInterstitial();
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    ad("interstitial display-failed");
    EXPECT_EQ(logged("Interstitial failed to display with error code: AD_DISPLAY_FAILED"), 1);
    // One request from the start and one made by the display failure, with no delay in between.
    EXPECT_EQ(loads(), 2u);
    ad("interstitial failed NO_FILL");  // the display failure did not count: 2 s
    expectRetryAfter(2);
}

TEST_F(FullScreen, RewardedLoadsBackOffTooAndADisplayFailureReloadsAtOnceWithoutPaying) {
    registerUnits();
    started();
    const auto rewardedLoads = [&] { return calls("mediation", "loadRewardedAd"); };
    ASSERT_EQ(rewardedLoads(), 1u);
    ad("rewarded failed NO_FILL");
    run(1.9);
    EXPECT_EQ(rewardedLoads(), 1u);
    run(0.2);
    EXPECT_EQ(rewardedLoads(), 2u);
    // The second failure in a row doubles the wait to 4 s, checked at 3.9 s and 4.1 s after it.
    ad("rewarded failed NO_FILL");
    run(3.9);
    EXPECT_EQ(rewardedLoads(), 2u);
    run(0.2);
    EXPECT_EQ(rewardedLoads(), 3u);
    ad("rewarded loaded");
    askReward();
    ad("rewarded display-failed");
    EXPECT_EQ(logged("Rewarded ad failed to display with error code: AD_DISPLAY_FAILED"), 1);
    // Start, two retries, and the immediate reload after the display failure make four.
    EXPECT_EQ(rewardedLoads(), 4u);
    EXPECT_EQ(paid, 0);
    ad("rewarded loaded");
    askReward();
    ad("rewarded reward");  // only the payout of the ad that paid runs
    EXPECT_EQ(paid, 1);
}

TEST_F(FullScreen, AClosedInterstitialResetsTheTimeScaleReloadsAndAsksForTheAppOpenAdsTheSwitchesName) {
    registerUnits();
    remoteOn({"AdInter", "AdAppopen"});
    started();
    ads->isAdmobAppOpen = true;  // the second network's units are asked for; they log their show calls
    ASSERT_TRUE(ads->isAdmobInitialized());
    struct Case {
        bool isAppOpenShow, admobAppOpen, doubleAppOpen;
        int mediation, unit1, unit2;
    };
    // Mediation is asked when isAppOpenShow is on and admobAppOpen is off; unit 1 when both are
    // on. Unit 2 needs admobAppOpen and doubleAppOpen but not isAppOpenShow, which is what the
    // last row shows.
    const Case cases[] = {
        {false, false, false, 0, 0, 0}, {true, false, true, 1, 0, 0}, {true, true, false, 0, 1, 0},
        {true, true, true, 0, 1, 1},    {false, true, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        remote->IsAppOpenShow = c.isAppOpenShow;
        remote->AdmobAppOpen = c.admobAppOpen;
        remote->doubleAppOpen = c.doubleAppOpen;
        // The log and the call counts grow across the rows, so each row is judged by its
        // difference from these values.
        const int mediation = logged("AppOpen AppLovin Show Call");
        const int unit1 = logged("QV >> Admob: AppOpen Ad:ShowCall");
        const int unit2 = logged("QV >> Admob: AppOpen Ad2:ShowCall");
        const std::size_t interLoads = loads();
        ad("interstitial loaded");
        ads->ShowInterstitial();
        // Both values are set after the show call, which raises the flag itself, so that the
        // checks below can be met only by the close event.
        w.setTimeScale(0);
        Ads_Manager::OppenApp_Not_Shown = false;
        ad("interstitial closed");
        EXPECT_EQ(w.timeScale(), 1.0f);
        EXPECT_EQ(loads(), interLoads + 1);
        EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
        EXPECT_EQ(logged("AppOpen AppLovin Show Call") - mediation, c.mediation)
            << c.isAppOpenShow << c.admobAppOpen;
        EXPECT_EQ(logged("QV >> Admob: AppOpen Ad:ShowCall") - unit1, c.unit1)
            << c.isAppOpenShow << c.admobAppOpen;
        EXPECT_EQ(logged("QV >> Admob: AppOpen Ad2:ShowCall") - unit2, c.unit2)
            << c.isAppOpenShow << c.admobAppOpen;
    }
}

// The parameter is the value of the remote switch "FirstAppOpen".
class FirstAppOpen : public test::AdsWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstAppOpen, TheFirstAppOpenLoadShowsItOnlyWithTheSwitchAndLaterLoadsDoNothing) {
    registerUnits();
    remoteOn({"AdAppopen"});
    svc.hub().setRemoteValue("FirstAppOpen", GetParam() ? "true" : "false");
    started();
    ad("appopen loaded");
    // The first load uses up the flag whether or not the switch lets the ad show, so a later load
    // cannot count as the first.
    EXPECT_FALSE(Ads_Manager::firstOpen);
    EXPECT_EQ(logged("FirstOpen AppOpen Ad"), 1);
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), GetParam() ? 1u : 0u);
    // With the switch off nothing was shown, so there is no ad to close.
    if (GetParam()) ad("appopen closed");  // the close requests the next one
    ads->LoadAppOpen();
    ad("appopen loaded");
    EXPECT_EQ(logged("FirstOpen AppOpen Ad"), 1);
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), GetParam() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Switch, FirstAppOpen, ::testing::Bool());

}  // namespace
