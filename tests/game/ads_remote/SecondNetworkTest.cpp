// The second ad network: started once by its own adapter, its banner, interstitial and two app-open
// units behind the memory gate, and its callbacks (raised on the SDK's worker) acting on the main
// loop only for the ad still held.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "tests/game/ads_remote/AdsFixture.h"

using game::Ads_Manager;
using Net2 = eng::SecondAdsSdk;

namespace {

// One hour in microseconds, the unit of the wall clock.
constexpr int64_t kHourUs = 3600LL * 1'000'000;

class SecondNetwork : public test::AdsWorld {
protected:
    Net2& net2() { return svc.net2(); }
    // Started with the second network serving the banner and both app-open units.
    void startServing(std::initializer_list<const char*> keys) {
        registerUnits();
        remoteOn(keys);
        place(false);
        // The flag must be set between placing and activating, because start-up reads it when it
        // decides which banner to request.
        ads->isAdmobBanner = true;
        activate();
        ASSERT_TRUE(ads->isAdmobInitialized());
        // The SDK raises its callbacks on a worker, so their effects need frames to reach the main
        // loop.
        frames(2);
    }
    // The events of every full-screen ad the SDK has made, oldest first.
    std::vector<std::shared_ptr<Net2::FullScreenEvents>> madeAds() {
        std::vector<std::shared_ptr<Net2::FullScreenEvents>> out;
        // Ids are probed upwards from 1 and those without an ad are skipped, so index 0 is the
        // first ad made. Ids of 200 and above are not looked at.
        for (uint32_t id = 1; id < 200; ++id)
            if (auto e = net2().events(Net2::FullScreenAd{id, Net2::Format::AppOpen})) out.push_back(e);
        return out;
    }
};

TEST_F(SecondNetwork, OnlyItsOwnAdapterStartsItOnceHoweverOftenItIsInitialised) {
    // Two foreign adapters that are ready and one that is not surround the SDK's own entry. None
    // of them may start the network; they only produce log lines.
    net2().setAdapterStatuses({{"com.other.Adapter", {Net2::AdapterState::Ready, "Ready"}},
                               {"com.other.Sleepy", {Net2::AdapterState::NotReady, "Timeout"}},
                               {Net2::kOwnAdapter, {Net2::AdapterState::Ready, "Ready"}},
                               {"com.google.MobileAdsMediation", {Net2::AdapterState::Ready, "Ready"}}});
    startServing({"AdmobIntertital", "AdmobAppOpen", "AdAppopen", "AdBanner"});
    // Both ways of starting are repeated by hand here, and the counts below must stay as if
    // start-up had run once.
    ads->InitializeAdmob();
    ads->MediationAdapterConsent(Net2::kOwnAdapter);
    frames(2);
    EXPECT_EQ(calls("net2", "initialize"), 1u);
    EXPECT_EQ(logged("QV >> Adapter: Timeout not ready.Name=com.other.Sleepy"), 1);
    EXPECT_EQ(logged("QV >> Adapter: com.other.Adapter is initialized."), 1);
    EXPECT_EQ(logged("QV >> Admob consent is send"), 1);
    EXPECT_EQ(calls("net2", "createBannerView"), 1u);
    EXPECT_EQ(calls("net2", "loadInterstitial"), 1u);
    // One request for each of the two app-open units, as the pending loads below confirm.
    EXPECT_EQ(calls("net2", "loadAppOpen"), 2u);
    EXPECT_EQ(net2().pendingLoads("net2-appopen-unit"), 1u);
    EXPECT_EQ(net2().pendingLoads("net2-appopen2-unit"), 1u);
}

TEST_F(SecondNetwork, NothingIsRequestedAtOrBelow1024MB) {
    // The limit itself is still refused: more than 1024 MB is needed before this network requests
    // an ad.
    w.platform().setSystemMemoryMB(1024);
    registerUnits();
    remoteOn({"AdmobIntertital", "AdmobAppOpen", "AdAppopen", "AdBanner", "AdInter"});
    place(false);
    ads->isAdmobBanner = true;
    activate();
    frames(2);
    ads->ShowAdmobInterstitial();
    ads->ShowAdmobAppOpenAd();
    ads->ShowAdmobSmallBanner();
    // The memory gate blocks the requests, not the initialisation, so this flag cannot tell
    // whether ads will be served.
    EXPECT_TRUE(ads->isAdmobInitialized());
    EXPECT_EQ(logged("QV >> Admob:smallBanner: No Request Generated"), 1);
    for (const char* call : {"createBannerView", "loadInterstitial", "loadAppOpen", "show"})
        EXPECT_EQ(calls("net2", call), 0u) << call;
    EXPECT_EQ(calls("mediation", "loadInterstitial"), 1u);  // the mediation formats still run
}

TEST_F(SecondNetwork, TheBannerLoadsHiddenShowsWhereAskedAndItsClickLeavesTheOneShotFlag) {
    startServing({"AdBanner"});
    EXPECT_EQ(calls("net2", "hideBanner"), 1u);  // isShowBanner false: hidden right after the request
    ad("net2-banner loaded");
    // Ready means loaded, not visible: the view is still hidden until the show call below.
    EXPECT_TRUE(ads->IsAdmobSmallBannerReady());
    EXPECT_EQ(Ads_Manager::smallBannerStatus, Ads_Manager::Loaded);
    ads->ShowAdmobSmallBanner(Ads_Manager::BottomRight);
    EXPECT_EQ(logged("QV >> Admob:smallBanner:WillDisplay"), 1);
    ads->ShowAdmobSmallBanner(17);  // out of range: the position stays
    EXPECT_EQ(ads->AdmobBannerPos(), Net2::Position::BottomRight);
    ad("net2-banner revenue AdMob 0.0025");
    // The log gives the value in millionths of the currency unit: 0.0025 becomes 2500.
    EXPECT_EQ(logged("Banner ad received a paid event. (currency: USD, value: 2500"), 1);
    ad("net2-banner clicked");
    EXPECT_EQ(logged("QV >> Admob:smallBanner : Click."), 1);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);
    ads->HideAdmobSmallBanner();
    ads->object().setActive(false);  // the disable destroys the view and forgets its state
    EXPECT_FALSE(ads->IsBannerAdAvailable());
    // The status and the loaded flag are static and would outlive the component, so the disable
    // has to reset them as well.
    EXPECT_EQ(Ads_Manager::smallBannerStatus, Ads_Manager::NotLoaded);
    EXPECT_FALSE(Ads_Manager::isSmallBannerLoaded);
}

TEST_F(SecondNetwork, ABannerFailureIsNotRetriedUntilAShowRequest) {
    startServing({"AdBanner"});
    ad("net2-banner failed 3");
    EXPECT_EQ(logged("QV >> Admob:smallBanner:NoInventory :: No fill."), 1);
    EXPECT_EQ(Ads_Manager::smallBannerStatus, Ads_Manager::NoInventory);
    // Two minutes without a new request: unlike the mediation interstitial, this banner has no
    // retry timer.
    run(120);
    EXPECT_EQ(calls("net2", "createBannerView"), 1u);
    ads->ShowAdmobSmallBanner();  // the failed view is still held: shown, no new request
    EXPECT_EQ(calls("net2", "createBannerView"), 1u);
    ads->DestroyBannerAd();
    // With the view destroyed there is nothing to show, so this call logs the miss and makes the
    // second request.
    ads->ShowAdmobSmallBanner();
    EXPECT_EQ(logged("QV >> Admob:smallBanner: No Ad Loaded"), 1);
    EXPECT_EQ(calls("net2", "createBannerView"), 2u);
}

TEST_F(SecondNetwork, TheInterstitialShowsOnceLoadedAndItsCloseReloadsWithoutTouchingTheTimeScale) {
    startServing({"AdmobIntertital"});
    ads->ShowAdmobInterstitial();  // nothing loaded yet, a load is already pending
    EXPECT_EQ(logged("QV >> Admob:Interstitial Ad No Inventory."), 1);
    // A show request while a load is pending does not add another one.
    EXPECT_EQ(calls("net2", "loadInterstitial"), 1u);
    ad("net2-interstitial failed none");
    EXPECT_EQ(logged("QV >> Admob:Interstitial Ad failed to load."), 1);
    // The failure ended the pending load, so this show request is free to start the second one.
    ads->ShowAdmobInterstitial();
    ad("net2-interstitial loaded");
    EXPECT_TRUE(ads->IsInterstitialAdAvailable());
    ads->ShowAdmobInterstitial();
    EXPECT_EQ(logged("QV >> Admob:iad:WillDisplay"), 1);
    ad("net2-interstitial shown");
    // The ad is spent as soon as it is on screen, before it closes.
    EXPECT_EQ(Ads_Manager::iAdStatus, Ads_Manager::NotLoaded);
    ad("net2-interstitial revenue AdMob 0.001");
    EXPECT_EQ(logged("Interstitial ad received a paid event. (currency: USD, value: 1000"), 1);
    w.setTimeScale(0);
    ad("net2-interstitial closed");
    // The close leaves the scale at 0, whereas closing a mediation interstitial sets it back to 1.
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    EXPECT_EQ(Ads_Manager::iAdStatus, Ads_Manager::Loading);
    // The start, the show request after the failure, and the close account for the three loads.
    EXPECT_EQ(calls("net2", "loadInterstitial"), 3u);
    w.platform().setReachability(eng::Reachability::NotReachable);
    ads->ShowAdmobInterstitial();
    EXPECT_EQ(logged("QV >> Admob:iad:ShowCall:Offline"), 1);
}

TEST_F(SecondNetwork, ALoadResultThatReplacesAHeldAdDestroysItAndTheOldAdsEventsAreIgnored) {
    startServing({"AdmobAppOpen", "AdAppopen"});
    // two requests of unit 1 in flight (its requests have no loading gate)
    ads->ShowAdmobAppOpenAd();
    ASSERT_EQ(net2().pendingLoads("net2-appopen-unit"), 2u);
    ad("net2-appopen loaded");
    // The second result arrives while the first ad is still held, so the first is destroyed, which
    // is the single destroy call counted below.
    ad("net2-appopen loaded");
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad : loaded. Please background the app and return."), 2);
    EXPECT_EQ(calls("net2", "destroy"), 1u);
    std::vector<std::shared_ptr<Net2::FullScreenEvents>> made = madeAds();
    ASSERT_EQ(made.size(), 2u);
    // Index 0 is the destroyed ad and index 1 the one now held. Without a check of which ad an
    // event belongs to, this close would drop the good ad.
    made[0]->closed.raise();  // a stray event of the destroyed ad
    made[0]->clicked.raise();
    // Frames must run before the checks, or the events would look ignored merely because they had
    // not been delivered yet.
    frames(2);
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad : closed : "), 0);
    EXPECT_EQ(logged("QV >> Admob: App open ad recorded a click : "), 0);
    EXPECT_TRUE(ads->IsAppOpenAdAvailable());
    // The same event from the held ad does get through, which shows that the silence above came
    // from the ad and not from a missing handler.
    made[1]->clicked.raise();
    frames(2);
    EXPECT_EQ(logged("QV >> Admob: App open ad recorded a click : "), 1);
}

TEST_F(SecondNetwork, EachUnitsFirstLoadShowsItWithFirstAppOpenAndAClosedUnitReloads) {
    startServing({"AdmobAppOpen", "AdAppopen", "FirstAppOpen"});
    ad("net2-appopen2 loaded");
    EXPECT_EQ(logged("FirstOpen AppOpen Ad2"), 1);
    // firstOpen belongs to unit 1, so it is still set after unit 2 has had its first load and
    // show.
    EXPECT_TRUE(Ads_Manager::firstOpen);  // unit 2 keeps its own flag
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad2:WillDisplay"), 1);
    ad("net2-appopen loaded");
    EXPECT_FALSE(Ads_Manager::firstOpen);
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad:WillDisplay"), 1);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);  // app-open shows leave the flag
    ad("net2-appopen2 closed");
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad2 : closed : "), 1);
    // One request from the start and one from the close.
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad2 : LoadRequest"), 2);
    ad("net2-appopen2 loaded");
    EXPECT_EQ(logged("FirstOpen AppOpen Ad2"), 1);
    // This load is no longer unit 2's first, so the ad is kept ready and the count stays at 1.
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad2:WillDisplay"), 1);
}

TEST_F(SecondNetwork, AnAppOpenAdOlderThanFourHoursOfLocalTimeIsReplaced) {
    startServing({"AdmobAppOpen", "AdAppopen"});
    ad("net2-appopen loaded");
    // No frame runs between the clock changes, so the real time stays fixed and only the wall
    // clock ages the ad.
    const int64_t real = w.time().realUs;
    // First the ad is 4 h less 1 s old and still usable; the further 2 s below make it 4 h and 1 s
    // old, and it counts as unavailable.
    w.wallClock().setUtc(w.wallClock().utcNowUs(real) + 4 * kHourUs - 1'000'000, real);
    EXPECT_TRUE(ads->IsAppOpenAdAvailable());
    w.wallClock().setUtc(w.wallClock().utcNowUs(real) + 2'000'000, real);
    EXPECT_FALSE(ads->IsAppOpenAdAvailable());
    // A show request finds the ad too old, destroys it and requests a new one, so nothing is shown
    // this time.
    ads->ShowAdmobAppOpenAd();
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad: No Ad Loaded"), 1);
    EXPECT_EQ(calls("net2", "destroy"), 1u);
    EXPECT_EQ(net2().pendingLoads("net2-appopen-unit"), 1u);
}

TEST_F(SecondNetwork, AFocusReturnAsksForUnitOneAndWithDoubleAppOpenForUnitTwo) {
    startServing({"AdmobAppOpen", "AdAppopen", "InGameAppOpen", "doubleAppOpen"});
    ad("net2-appopen loaded");
    ad("net2-appopen2 loaded");
    // Audio is paused beforehand so that the check below proves the focus return resumed it.
    w.system<eng::AudioSystem>().setPaused(true);
    w.applicationFocus(true);
    EXPECT_FALSE(w.system<eng::AudioSystem>().paused());
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad:WillDisplay"), 1);
    EXPECT_EQ(logged("QV >> Admob: AppOpen Ad2:WillDisplay"), 1);
    EXPECT_EQ(calls("mediation", "showAppOpenAd"), 0u);
}

}  // namespace
