/*
 * Drives the ad manager through start-up, rewarded, interstitial and app-open ads, and checks the
 * log, the recorded mediation calls, the notice and the manager's static flags. The `ad` steps
 * play the part of the ad networks, and they name units by format, so registerUnits() has to run
 * before them. Remote switches are set before started(), which creates the manager and expects the
 * fetch to be complete.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "tests/game/ads_remote/AdsFixture.h"

using game::Ads_Manager;

namespace {

class Ads : public test::AdsWorld {};

TEST_F(Ads, TheMemoryGateOpensAbove1024MB) {
    // 1024 and 1025 sit on either side of the limit: exactly 1024 MB still means no ads.
    for (int mb : {512, 1024, 1025, 4096}) {
        clearInstances();
        // The memory size has to be in place before place() wakes the manager, as the gate is
        // decided at that moment.
        w.platform().setSystemMemoryMB(mb);
        place();
        EXPECT_EQ(Ads_Manager::adsStatus, mb > 1024 ? Ads_Manager::Ads : Ads_Manager::NoAds) << mb;
        EXPECT_EQ(logged(mb > 1024 ? "QV >> System Memory is greater than 1024, Showing Ads"
                                   : "QV >> System Memory is less than or equal to 1024, Not Showing Ads"),
                  1)
            << mb;
        // Each round removes its manager and log lines; otherwise the next manager would meet a
        // living one, and the count of exactly one line would include earlier rounds.
        w.destroy(&ads->object());
        frame();
        w.log().clear();
    }
}

TEST_F(Ads, WakeKeepsTheScreenOnAndTheObjectAcrossLoads) {
    place();
    EXPECT_EQ(w.platform().sleepTimeout(), eng::SleepTimeout::neverSleep());
    EXPECT_EQ(Ads_Manager::instance.get(), ads);
    std::string err;
    ASSERT_TRUE(w.scenes().loadNow(1, &err)) << err;
    frame();
    EXPECT_TRUE(ads->alive());
}

TEST_F(Ads, ADuplicateDestroysItselfAndDoesNothingMore) {
    started();
    // Remembers where the log stood, so that the search below covers only what follows the second
    // manager's creation.
    const std::size_t linesBefore = w.log().lines().size();
    eng::Object* o = make("Second", nullptr, false);
    auto* second = o->add<Ads_Manager>();
    second->NoAdLoaded = make("SecondNotice", o, false);
    // The handle reads as null once the component is gone, whereas the raw pointer must not be
    // used after the activation below.
    eng::Handle<Ads_Manager> handle(second);
    // 512 MB would close the gate, so a duplicate that got as far as the memory check would show
    // up as NoAds in the shared adsStatus.
    w.platform().setSystemMemoryMB(512);
    o->setActive(true);  // wakes, destroys itself; no start, no focus, no disable work follow
    EXPECT_FALSE(handle.get());
    w.applicationFocus(false);
    w.applicationFocus(true);
    frames(2);
    EXPECT_EQ(Ads_Manager::instance.get(), ads);
    EXPECT_EQ(Ads_Manager::adsStatus, Ads_Manager::Ads);  // the memory gate of the first stays
    for (std::size_t i = linesBefore; i < w.log().lines().size(); ++i)
        EXPECT_EQ(w.log().lines()[i].text.find("QV >> "), std::string::npos) << w.log().lines()[i].text;
    EXPECT_EQ(calls("mediation", "initialize"), 1u);
}

TEST_F(Ads, StartUpRunsOncePassesConsentAndTheKeyFromTheSettings) {
    eng::ServiceSecrets secrets;
    secrets.setMediationSdkKey("secret-key-1234567890");
    // The key is handed over before started(), since the SDK is initialized during that call.
    svc.setSecrets(secrets);
    started();
    // A second, explicit initialization: the counts of one below show that it is ignored.
    ads->InitializeMaxlovin();
    frames(2);
    EXPECT_TRUE(max().hasUserConsent());
    EXPECT_TRUE(max().sdkKeyIs("secret-key-1234567890"));
    EXPECT_EQ(calls("mediation", "initialize"), 1u);
    EXPECT_EQ(logged("Initial Max AppLovin"), 1);
    EXPECT_EQ(logged("InitSuccess"), 1);
    EXPECT_EQ(logged("QV >> Admob:Initialized"), 1);
    EXPECT_TRUE(ads->isAdmobInitialized());
    EXPECT_FALSE(loggedContaining("secret-key"));
}

TEST_F(Ads, ARewardPaysOncePerShownAdAfterTheTimeScaleIsOne) {
    registerUnits();
    started();
    ad("rewarded loaded");
    askReward();
    // Freezes the game first, so the scale of 1 read after the reward step has to come from the
    // manager.
    w.setTimeScale(0);
    ad("rewarded reward");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(w.timeScale(), 1.0f);
    ad("rewarded reward");  // the same ad again: nothing more
    ad("rewarded closed");
    EXPECT_EQ(paid, 1);
    // The flag is left set after the ad closes; the next return of focus uses it up instead of
    // showing an app-open ad.
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
}

TEST_F(Ads, NoPayoutWhenTheAskerIsGoneOrNoAdCouldShow) {
    registerUnits();
    started();
    askReward();  // nothing loaded: the notice shows for 1 s, the payout is dropped
    EXPECT_TRUE(notice->activeSelf());
    // Had the notice kept its first second, it would end at 1.0 s. Asking again at 0.5 s moves the
    // end to 1.5 s, so it is still up at 1.4 s and gone at 1.6 s.
    run(0.5);
    askReward();  // restarts the full second
    run(0.9);
    EXPECT_TRUE(notice->activeSelf());
    run(0.2);
    EXPECT_FALSE(notice->activeSelf());
    ad("rewarded loaded");
    askReward();
    // The asker goes away between the request and the reward, and the frame lets the destruction
    // finish.
    w.destroy(&asker()->object());
    frame();
    ad("rewarded reward");
    EXPECT_EQ(paid, 0);
    // The reward event did arrive, so the zero payout is due to the missing asker and not to a
    // missing event.
    EXPECT_EQ(logged("Rewarded ad received reward"), 1);
}

TEST_F(Ads, OfflineAtReadyTheFullScreenHandlersAreStillRegistered) {
    registerUnits();
    svc.hub().setRemoteValue("AdInter", "true");
    w.platform().setReachability(eng::Reachability::NotReachable);
    started();
    // Being offline at start-up suppresses the loads and the banner, while the handlers exercised
    // below must exist all the same.
    EXPECT_EQ(calls("mediation", "loadRewardedAd"), 0u);
    EXPECT_EQ(calls("mediation", "createBanner"), 0u);
    askReward();
    EXPECT_TRUE(notice->activeSelf());
    w.platform().setReachability(eng::Reachability::LocalNetwork);
    askReward();  // not ready: a load is requested
    ad("rewarded loaded");
    askReward();
    ad("rewarded reward");
    // Three requests were made but only the last found a loaded ad; the payouts of the first two
    // are dropped, not saved up.
    EXPECT_EQ(paid, 1);
    w.setTimeScale(0);
    // This call comes before an ad is loaded; the one after the loaded step shows it, and the
    // dismissal then has to restore the time scale.
    ads->ShowInterstitial();
    ad("interstitial loaded");
    ads->ShowInterstitial();
    ad("interstitial closed");
    EXPECT_EQ(logged("Interstitial dismissed"), 1);
    EXPECT_EQ(w.timeScale(), 1.0f);
}

TEST_F(Ads, RevenueIsReportedToAnalyticsAndAttribution) {
    registerUnits();
    svc.hub().setRemoteValue("AdInter", "true");
    started();
    ad("interstitial loaded");
    ads->ShowInterstitial();
    ad("interstitial revenue SomeNetwork 0.25");
    const auto& events = svc.hub().events();
    ASSERT_FALSE(events.empty());
    // The impression must be the latest event; start-up may have recorded others before it.
    const eng::Analytics::EventRecord& e = events.back();
    EXPECT_EQ(e.name, "ad_impression");
    std::vector<std::string> params;
    for (auto& p : e.params)
        params.push_back(p.name + "=" + eng::Analytics::valueText(p.value));
    // Comparing whole vectors fixes the order of the parameters as well as their names and values.
    EXPECT_EQ(params, (std::vector<std::string>{"ad_platform=AppLovin", "ad_source=SomeNetwork",
                                                "ad_unit_name=inter-unit", "ad_format=INTER", "value=0.25",
                                                "currency=USD"}));
    const auto& reports = svc.attribution().reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].monetizationNetwork, "SomeNetwork");
    EXPECT_EQ(reports[0].mediationNetwork, "AppLovin MAX");
    EXPECT_DOUBLE_EQ(reports[0].revenue, 0.25);
    EXPECT_EQ(reports[0].currency, "USD");
    EXPECT_EQ(reports[0].extra, (std::vector<std::pair<std::string, std::string>>{{"ad_unit", "inter-unit"},
                                                                                  {"ad_type", "INTER"}}));
}

TEST_F(Ads, FocusShowsAnAppOpenAdOnlyPastTheFirstLoadTheOneShotFlagAndTheTenSecondGate) {
    registerUnits();
    svc.hub().setRemoteValue("AdAppopen", "true");
    svc.hub().setRemoteValue("InGameAppOpen", "true");
    started();
    // Paused audio must resume when focus returns, even though no ad is shown this time.
    w.system<eng::AudioSystem>().setPaused(true);
    w.applicationFocus(true);
    EXPECT_FALSE(w.system<eng::AudioSystem>().paused());
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), 0u);  // none loaded yet in this run
    ad("appopen loaded");
    EXPECT_FALSE(Ads_Manager::firstOpen);
    // The one-shot flag swallows a single focus and is cleared by it, so the focus after that can
    // show the ad.
    Ads_Manager::OppenApp_Not_Shown = true;
    w.applicationFocus(true);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), 0u);
    w.applicationFocus(true);  // the gate has never passed: it passes now
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), 1u);
    ad("appopen closed");
    ad("appopen loaded");
    // 9.5 s is still inside the ten-second gate. The focus refused here must not restart the wait,
    // or the one a second later, at about 10.5 s, would be refused too.
    run(9.5);
    w.applicationFocus(true);
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), 1u);
    run(1);
    w.applicationFocus(true);
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), 2u);
}

TEST_F(Ads, TheGateTreatsNeverPassedAsNoTimeAtAll) {
    // Gives the first round of the loop a manager to destroy.
    place();
    // Zero, a large negative and a large positive clock value: a gate that kept "never passed" as
    // an ordinary time could refuse the first query at one of them.
    for (int64_t utc :
         {int64_t{0}, int64_t{-62135596800LL * 1'000'000}, int64_t{253402300799LL * 1'000'000}}) {
        clearInstances();
        w.destroy(&ads->object());
        frame();
        w.wallClock().setUtc(utc, w.time().realUs);
        place();
        // Asking also records the pass, so the same query repeated at once is refused.
        EXPECT_TRUE(ads->isDealayCompleteForAppOpenAds()) << utc;
        EXPECT_FALSE(ads->isDealayCompleteForAppOpenAds()) << utc;
    }
}

TEST_F(Ads, MenuInterstitialGoesToTheSecondNetworkBehindItsGates) {
    svc.hub().registerAdFormat("net2-interstitial", "net2-inter-unit");
    svc.hub().setRemoteValue("AdmobIntertital", "true");
    started();
    frames(2);
    EXPECT_EQ(logged("QV >> Admob: inter ad :LoadRequest"), 1);
    ad("net2-interstitial loaded");
    frames(2);
    ads->ShowAdmobInterstitial();
    EXPECT_EQ(logged("QV >> Admob:iad:WillDisplay"), 1);
    ad("net2-interstitial closed");
    frames(2);
    EXPECT_EQ(logged("QV >> Admob: Interstitial Ad closed."), 1);
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    w.platform().setSystemMemoryMB(1024);  // the gate was decided at wake
    ads->ShowAdmobInterstitial();
    // One call came before the ad closed and one after the memory was lowered, so the second was
    // not stopped by the new size.
    EXPECT_EQ(logged("QV >> Admob:iad:ShowCall"), 2);
}

}  // namespace
