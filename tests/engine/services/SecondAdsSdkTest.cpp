/*
 * Drives the ads SDK, which runs its callbacks and events on its own worker thread, while the test
 * thread issues loads, shows and time steps. By default the test answers each load and raises each
 * event itself, addressing them by ad unit; under the Auto policy, advancing the time does this
 * instead. Handlers note what they hear under a lock, and the tests wait for the worker to go idle
 * before reading it. The main loop receives only focus changes and what a handler posts to it.
 */
#include "engine/services/SecondAdsSdk.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

using Sdk = SecondAdsSdk;
constexpr int64_t kSecond = 1'000'000;

// Records what the SDK's worker raises, and whether each ran on the worker.
class SecondAdsSdkTest : public ::testing::Test {
protected:
    // Called from event handlers, normally on the worker, so both lists are written under the
    // mutex. Anything heard on another thread also goes to offWorker, which tests expect to stay
    // empty.
    void note(const std::string& what) {
        std::lock_guard lock(mutex);
        heard.push_back(what);
        if (!sdk.onWorkerThread()) offWorker.push_back(what);
    }
    std::vector<std::string> take() {
        // Wait before taking the lock: a handler on the worker needs the same mutex in note, so
        // waiting while holding it would deadlock.
        sdk.waitIdle();
        std::lock_guard lock(mutex);
        // Hands over what was heard and leaves the list empty, so the next take returns only newer
        // events.
        return std::exchange(heard, {});
    }
    void listen(const std::shared_ptr<Sdk::FullScreenEvents>& e, const std::string& tag) {
        // The handlers run after this function has returned, so they capture tag by copy.
        e->opened.subscribe([=, this] { note(tag + " opened"); });
        e->impression.subscribe([=, this] { note(tag + " impression"); });
        e->clicked.subscribe([=, this] { note(tag + " clicked"); });
        e->paid.subscribe([=, this](const Sdk::AdValue& v) {
            note(tag + " paid " + v.currencyCode + " " + std::to_string(v.valueMicros));
        });
        e->showFailed.subscribe(
            [=, this](const Sdk::AdError& err) { note(tag + " showFailed " + err.message); });
        e->closed.subscribe([=, this] { note(tag + " closed"); });
    }
    // Loads an interstitial of `unit` and returns the ad its callback delivered.
    Sdk::FullScreenAd loadedAd(const std::string& unit) {
        Sdk::FullScreenAd got;
        sdk.loadInterstitial(unit, {}, [&](Sdk::FullScreenAd ad, std::optional<Sdk::AdError>) { got = ad; });
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(sdk.completeLoad(unit));
        // The callback writes to the local got from the worker, so it must have finished before
        // got is read and goes out of scope.
        sdk.waitIdle();
        return got;
    }
    // A load fills after 1 s and a full-screen ad stays up for 4 s. Revenue of 0.002 is reported
    // as 0.002 * 1,000,000 = 2000 micros.
    void useAuto(FocusOrder order) {
        AdsPolicy p;
        p.mode = AdsMode::Auto;
        p.fillDelayMicros = kSecond;
        p.showMicros = 4 * kSecond;
        p.revenue = 0.002;
        p.focusOrder = order;
        sdk.setPolicy(p);
    }

    MainLoop loop;
    Sdk sdk{loop};
    std::mutex mutex;
    std::vector<std::string> heard;
    std::vector<std::string> offWorker;
};

TEST_F(SecondAdsSdkTest, InitialisationReportsTheAdaptersInOrderOnTheWorker) {
    sdk.setAdapterStatuses({{"com.other.Adapter", {Sdk::AdapterState::NotReady, "Timeout"}},
                            {Sdk::kOwnAdapter, {Sdk::AdapterState::Ready, "Ready"}}});
    std::vector<std::string> names;
    std::thread::id ranOn;
    sdk.initialize([&](const Sdk::InitializationStatus& status) {
        ranOn = std::this_thread::get_id();
        for (const auto& [name, s] : status.adapters)
            names.push_back(name + (s.state == Sdk::AdapterState::Ready ? " ready" : " not ready"));
    });
    // names and ranOn are written on the worker without a lock; this wait is what makes reading
    // them here sound.
    sdk.waitIdle();
    EXPECT_EQ(names, (std::vector<std::string>{"com.other.Adapter not ready",
                                               std::string(Sdk::kOwnAdapter) + " ready"}));
    EXPECT_EQ(ranOn, sdk.workerThreadId());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(loop.pending(), 0u);  // nothing goes to the main loop by itself
}

// The third outcome has neither ad nor error, so app code cannot take a missing error to mean that
// an ad arrived.
TEST_F(SecondAdsSdkTest, LoadResultsCarryAnAdAnErrorOrNeither) {
    struct Case {
        const char* name;
        std::function<bool()> answer;
        bool ad;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"filled", [&] { return sdk.completeLoad("inter"); }, true, ""},
        {"failed", [&] { return sdk.failLoad("inter", Sdk::error(3)); }, false, "No fill."},
        {"empty", [&] { return sdk.completeLoadEmpty("inter"); }, false, ""},
    };
    for (const auto& c : cases) {
        // called tells the empty answer, where ad and error are both unset, from a callback that
        // never ran.
        bool called = false, gotAd = false, onWorker = false;
        std::string error;
        sdk.loadInterstitial("inter", {}, [&](Sdk::FullScreenAd ad, std::optional<Sdk::AdError> err) {
            called = true;
            gotAd = static_cast<bool>(ad);
            error = err ? err->message : "";
            onWorker = sdk.onWorkerThread();
        });
        ASSERT_TRUE(c.answer()) << c.name;
        sdk.waitIdle();
        EXPECT_TRUE(called) << c.name;
        EXPECT_TRUE(onWorker) << c.name;
        EXPECT_EQ(gotAd, c.ad) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(sdk.pendingLoads("inter"), 0u) << c.name;
    }
    std::string why;
    // Each answer used up its load, so none is left to complete and the reason is given through
    // the pointer.
    EXPECT_FALSE(sdk.completeLoad("inter", &why));
    EXPECT_NE(why.find("no load of unit"), std::string::npos);
}

TEST_F(SecondAdsSdkTest, ALoadedAdShowsOnceAndItsEventsArriveInOrderOnTheWorker) {
    const Sdk::FullScreenAd ad = loadedAd("inter");
    ASSERT_TRUE(ad);
    listen(sdk.events(ad), "ad");
    EXPECT_TRUE(sdk.canShow(ad));
    // Showing uses the ad up at once: canShow turns false while isShowing is true. The events
    // after it come from the raise calls, not from show.
    sdk.show(ad);
    EXPECT_FALSE(sdk.canShow(ad));
    EXPECT_TRUE(sdk.isShowing(ad));
    ASSERT_TRUE(sdk.raiseOpened("inter"));
    ASSERT_TRUE(sdk.raiseImpression("inter"));
    ASSERT_TRUE(sdk.raiseClicked("inter"));
    ASSERT_TRUE(sdk.raisePaid("inter", {"USD", 1500}));
    ASSERT_TRUE(sdk.raiseClosed("inter"));
    EXPECT_EQ(take(), (std::vector<std::string>{"ad opened", "ad impression", "ad clicked",
                                                "ad paid USD 1500", "ad closed"}));
    EXPECT_TRUE(offWorker.empty());
    EXPECT_FALSE(sdk.raiseClosed("inter"));  // already closed

    sdk.destroy(ad);
    EXPECT_FALSE(sdk.canShow(ad));
}

TEST_F(SecondAdsSdkTest, BannerViewLoadsShowsMovesAndIsDestroyed) {
    const Sdk::BannerView view = sdk.createBannerView("ban", Sdk::AdSize::Banner, Sdk::Position::Top);
    auto events = sdk.bannerEvents(view);
    ASSERT_NE(events, nullptr);
    events->loaded.subscribe([this] { note("loaded"); });
    events->loadFailed.subscribe([this](const Sdk::AdError& e) { note("failed " + e.message); });
    events->clicked.subscribe([this] { note("clicked"); });

    std::string why;
    EXPECT_FALSE(sdk.completeLoad("ban", &why));  // its load was never asked for
    sdk.loadBanner(view, {});
    // Hidden before it is filled, to show that loading does not make the view visible again.
    sdk.hideBanner(view);
    // One loadBanner takes two answers here: after a failure the banner can still be completed,
    // unlike an interstitial load, which is gone after its answer.
    ASSERT_TRUE(sdk.failLoad("ban", Sdk::error(2)));
    ASSERT_TRUE(sdk.completeLoad("ban"));
    ASSERT_TRUE(sdk.raiseClicked("ban"));
    EXPECT_EQ(take(), (std::vector<std::string>{"failed Network error.", "loaded", "clicked"}));
    EXPECT_TRUE(sdk.isBannerLoaded(view));
    EXPECT_FALSE(sdk.isVisible(view));
    sdk.showBanner(view);
    sdk.setBannerPosition(view, Sdk::Position::BottomRight);
    EXPECT_TRUE(sdk.isVisible(view));
    EXPECT_EQ(sdk.bannerPosition(view), Sdk::Position::BottomRight);

    sdk.destroyBanner(view);
    EXPECT_FALSE(sdk.isVisible(view));
    // With the view destroyed, no banner of this unit is left to receive the click.
    EXPECT_FALSE(sdk.raiseClicked("ban"));
    EXPECT_EQ(sdk.calls().count("createBannerView"), 1u);
}

// Adds the focus order as a test parameter while keeping the helpers of the base fixture.
class SecondAdsAutoTest : public SecondAdsSdkTest, public ::testing::WithParamInterface<FocusOrder> {};

// The app's close handler posts to the main loop, as the game does; the focus return lands in the
// main loop's queue before or after it, as the policy says.
TEST_P(SecondAdsAutoTest, FullScreenShowTakesFocusRunsPaysClosesAndGivesFocusBack) {
    useAuto(GetParam());
    // Needs no lock: it is written by work run in loop.drain on the test thread, not by the
    // worker.
    std::vector<std::string> mainQueue;
    sdk.setFocusHandler([&](bool focus) { mainQueue.push_back(focus ? "focus true" : "focus false"); });

    Sdk::FullScreenAd ad;
    sdk.loadAppOpen("app", {}, [&](Sdk::FullScreenAd a, std::optional<Sdk::AdError>) { ad = a; });
    sdk.advance(kSecond - 1);
    EXPECT_FALSE(ad);
    // The load was made at time 0 and the fill delay is 1 s. The ad is read straight after this
    // call, so the test relies on advance returning only once the worker has run the callback.
    sdk.advance(kSecond);
    ASSERT_TRUE(ad);
    auto events = sdk.events(ad);
    listen(events, "app");
    // A second subscriber next to the one from listen: that one records the close on the worker,
    // this one passes it on to the main loop.
    events->closed.subscribe([&] { loop.post([&] { mainQueue.push_back("closed"); }); });

    sdk.show(ad);
    EXPECT_EQ(take(), (std::vector<std::string>{"app opened", "app impression"}));
    loop.drain();
    EXPECT_EQ(mainQueue, (std::vector<std::string>{"focus false"}));

    mainQueue.clear();
    // Shown at 1 s for 4 s, so the ad closes at 5 s; until then neither payment nor close may be
    // heard.
    sdk.advance(5 * kSecond - 1);
    EXPECT_TRUE(take().empty());
    sdk.advance(5 * kSecond);
    EXPECT_EQ(take(), (std::vector<std::string>{"app paid USD 2000", "app closed"}));
    loop.drain();
    // Both entries are queued by the same close, so only the policy's focus order decides which
    // one the main loop runs first.
    if (GetParam() == FocusOrder::CloseThenFocus)
        EXPECT_EQ(mainQueue, (std::vector<std::string>{"closed", "focus true"}));
    else
        EXPECT_EQ(mainQueue, (std::vector<std::string>{"focus true", "closed"}));
    EXPECT_TRUE(offWorker.empty());
}

// Runs the test above once for each focus order.
INSTANTIATE_TEST_SUITE_P(Orders, SecondAdsAutoTest,
                         ::testing::Values(FocusOrder::CloseThenFocus, FocusOrder::FocusThenClose));

TEST_F(SecondAdsSdkTest, AutoBannerFillsAndPaysOnceWhileVisible) {
    useAuto(FocusOrder::CloseThenFocus);
    const Sdk::BannerView view =
        sdk.createBannerView("ban", Sdk::AdSize::AnchoredAdaptive, Sdk::Position::Bottom);
    auto events = sdk.bannerEvents(view);
    events->loaded.subscribe([this] { note("loaded"); });
    events->impression.subscribe([this] { note("impression"); });
    events->paid.subscribe([this](const Sdk::AdValue& v) { note("paid " + std::to_string(v.valueMicros)); });
    sdk.loadBanner(view, {});
    sdk.advance(kSecond);
    // A long further wait brings no second impression or payment. The view is never hidden, so
    // visibility is not what stops them.
    sdk.advance(30 * kSecond);
    EXPECT_EQ(take(), (std::vector<std::string>{"loaded", "impression", "paid 2000"}));
}

TEST_F(SecondAdsSdkTest, OffNeverFillsAndShowingAConsumedAdFails) {
    AdsPolicy off;
    off.mode = AdsMode::Off;
    sdk.setPolicy(off);
    bool answered = false;
    sdk.loadInterstitial("inter", {},
                         [&](Sdk::FullScreenAd, std::optional<Sdk::AdError>) { answered = true; });
    // An hour of advanced time shows that the load is left open, not merely delayed.
    sdk.advance(3600 * kSecond);
    EXPECT_FALSE(answered);

    // a driver may still answer; then a second show of the same ad fails
    const Sdk::FullScreenAd ad = loadedAd("inter2");
    listen(sdk.events(ad), "ad");
    sdk.show(ad);
    // The first show raises nothing by itself under this policy, so the failure of the second is
    // the only event heard.
    sdk.show(ad);
    EXPECT_EQ(take(), (std::vector<std::string>{"ad showFailed The ad has already been shown."}));
}

}  // namespace
}  // namespace eng
