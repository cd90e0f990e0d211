/*
 * Drives the mediation SDK through its ad formats and checks which events arrive, in what order
 * and when. Calls and driver functions only queue events on the main loop; subscribers run when
 * the loop is drained, so a test acts, drains and compares the lines heard. Without a policy the
 * SDK is scripted, and loads and shows move on only through driver calls such as completeLoad or
 * raiseHidden. Under the Auto policy the clock given to advance does that work. The call record is
 * checked too, above all for keeping keys and unit ids out.
 */
#include "engine/services/MediationSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

using Format = MediationSdk::Format;
using Position = MediationSdk::Position;

// Times are in microseconds, and advance takes the absolute time now, not a step.
constexpr int64_t kSecond = 1'000'000;

// Subscribes to every event of the SDK and writes each as one line, in arrival order.
class MediationSdkTest : public ::testing::Test {
protected:
    // Subscribing in the constructor puts the listeners in place before the test body makes its
    // first call.
    MediationSdkTest() { listen(); }

    void listen() {
        sdk->initialized.subscribe([this](const MediationSdk::SdkConfiguration& c) {
            heard.push_back(std::string("initialized consent=") + (c.consentGiven ? "true" : "false"));
        });
        for (Format f :
             {Format::Banner, Format::MRec, Format::Interstitial, Format::Rewarded, Format::AppOpen}) {
            // The handlers copy the tag, since they run long after this loop iteration has ended.
            // It starts each line and tells the formats apart.
            const std::string tag = MediationSdk::formatLabel(f);
            // Taken by reference, so the subscriptions go to the SDK's own events and not to a
            // copy.
            auto& e = sdk->events(f);
            e.loaded.subscribe([=, this](const std::string& id, const MediationSdk::AdInfo&) {
                heard.push_back(tag + " loaded " + id);
            });
            e.loadFailed.subscribe([=, this](const std::string& id, const MediationSdk::ErrorInfo& err) {
                heard.push_back(tag + " loadFailed " + id + " " + err.text());
            });
            e.displayed.subscribe([=, this](const std::string& id, const MediationSdk::AdInfo&) {
                heard.push_back(tag + " displayed " + id);
            });
            e.displayFailed.subscribe([=, this](const std::string& id, const MediationSdk::ErrorInfo& err,
                                                const MediationSdk::AdInfo&) {
                heard.push_back(tag + " displayFailed " + id + " " + err.text());
            });
            e.clicked.subscribe([=, this](const std::string& id, const MediationSdk::AdInfo&) {
                heard.push_back(tag + " clicked " + id);
            });
            e.hidden.subscribe([=, this](const std::string& id, const MediationSdk::AdInfo&) {
                heard.push_back(tag + " hidden " + id);
            });
            e.revenuePaid.subscribe([=, this](const std::string& id, const MediationSdk::AdInfo& info) {
                // The line ends with the label from the ad info itself, so a mismatch with the
                // format the event was raised under would show.
                heard.push_back(tag + " revenue " + id + " " + info.networkName + " " +
                                CallArgs::formatNumber(info.revenue) + " " + info.formatLabel());
            });
            e.rewardReceived.subscribe(
                [=, this](const std::string& id, const MediationSdk::Reward&, const MediationSdk::AdInfo&) {
                    heard.push_back(tag + " reward " + id);
                });
        }
        // Focus changes go into the same list as the ad events, which lets the tests compare their
        // order.
        sdk->setFocusHandler([this](bool focus) { heard.push_back(focus ? "focus true" : "focus false"); });
    }

    // What the main loop delivers at its next drain.
    std::vector<std::string> drained() {
        // Clearing first means the result holds this drain alone. It also discards anything heard
        // earlier, so tests that care about early events look at heard before calling this.
        heard.clear();
        loop.drain();
        return heard;
    }

    void useAuto(FocusOrder order = FocusOrder::CloseThenFocus) {
        AdsPolicy p;
        // Under this policy a load fills after 1 s, a show lasts 5 s, and the impression pays 0.5
        // from NetA.
        p.mode = AdsMode::Auto;
        p.fillDelayMicros = kSecond;
        p.showMicros = 5 * kSecond;
        p.revenue = 0.5;
        p.networkName = "NetA";
        p.focusOrder = order;
        sdk->setPolicy(p);
    }

    // The loop is declared before the SDK that is built on it, so it is also destroyed after it.
    // The pointer lets a test destroy the SDK early.
    MainLoop loop;
    std::unique_ptr<MediationSdk> sdk = std::make_unique<MediationSdk>(loop);
    std::vector<std::string> heard;
};

TEST_F(MediationSdkTest, InitialisationRaisesReadyOnTheMainLoopAndNeverRecordsTheKey) {
    sdk->setHasUserConsent(true);
    sdk->setSdkKey("super-secret-sdk-key");
    sdk->initialize();
    // The event is queued but must not have run inside initialize.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(drained(), (std::vector<std::string>{"initialized consent=true"}));
    EXPECT_TRUE(sdk->sdkKeyIs("super-secret-sdk-key"));

    sdk->initialize();  // a second call does not raise again
    EXPECT_TRUE(drained().empty());
    // The consent, the key and both initialize calls are recorded, even though the second raised
    // nothing.
    ASSERT_EQ(sdk->calls().size(), 4u);
    EXPECT_EQ(sdk->calls().at(1), (Call{"setSdkKey", "key set"}));
    // The whole dump is searched, so the key may not appear under another call either.
    EXPECT_EQ(sdk->calls().dump().find("super-secret"), std::string::npos);
}

TEST_F(MediationSdkTest, HeldInitialisationWaitsForItsCompletion) {
    sdk->holdInitialization(true);
    sdk->initialize();
    EXPECT_TRUE(drained().empty());
    EXPECT_FALSE(sdk->isInitialized());
    EXPECT_TRUE(sdk->completeInitialization());
    // No consent was set, so the event reports false.
    EXPECT_EQ(drained(), (std::vector<std::string>{"initialized consent=false"}));
}

TEST_F(MediationSdkTest, ScriptedInterstitialGoesThroughLoadShowAndClose) {
    sdk->loadInterstitial("inter-1");
    EXPECT_TRUE(sdk->isLoading("inter-1"));
    EXPECT_FALSE(sdk->isInterstitialReady("inter-1"));
    // A minute passes without a fill because the default mode leaves completion to the test.
    sdk->advance(60 * kSecond);  // script mode: nothing by itself
    EXPECT_TRUE(drained().empty());

    ASSERT_TRUE(sdk->completeLoad("inter-1"));
    EXPECT_EQ(drained(), (std::vector<std::string>{"INTER loaded inter-1"}));
    EXPECT_TRUE(sdk->isInterstitialReady("inter-1"));

    sdk->showInterstitial("inter-1");
    EXPECT_TRUE(sdk->isShowing("inter-1"));
    // Showing uses up the loaded ad, so the unit is no longer ready while it is on screen.
    EXPECT_FALSE(sdk->isInterstitialReady("inter-1"));
    EXPECT_TRUE(sdk->raiseDisplayed("inter-1"));
    EXPECT_TRUE(sdk->raiseClicked("inter-1"));
    EXPECT_TRUE(sdk->raiseRevenue("inter-1", "NetB", 0.25));
    EXPECT_TRUE(sdk->raiseHidden("inter-1"));
    // All four events were queued before this one drain and must come out in the order they were
    // raised.
    EXPECT_EQ(drained(),
              (std::vector<std::string>{"INTER displayed inter-1", "INTER clicked inter-1",
                                        "INTER revenue inter-1 NetB 0.25 INTER", "INTER hidden inter-1"}));
    EXPECT_FALSE(sdk->isShowing("inter-1"));
}

TEST_F(MediationSdkTest, DriversRefuseEventsTheAdIsNotInAStateFor) {
    std::string why;
    // A refused driver call returns false and explains itself through the optional string.
    EXPECT_FALSE(sdk->completeLoad("never-asked", &why));
    EXPECT_NE(why.find("was requested"), std::string::npos);

    sdk->loadRewardedAd("rew");
    EXPECT_FALSE(sdk->raiseHidden("rew", &why));  // not shown yet
    EXPECT_NE(why.find("not a full-screen ad being shown"), std::string::npos);
    // A failure closes the pending load, so the completeLoad that follows has nothing to complete.
    EXPECT_TRUE(sdk->failLoad("rew", MediationSdk::error(MediationSdk::kNoFill)));
    EXPECT_FALSE(sdk->completeLoad("rew", &why));  // the failure ended the load
    EXPECT_NE(why.find("no rewarded ad load is pending"), std::string::npos);
    // The refused calls must queue nothing; the single failure is all that arrives.
    EXPECT_EQ(drained(), (std::vector<std::string>{"REWARDED loadFailed rew NO_FILL"}));

    sdk->loadInterstitial("inter");
    // The format is wrong here, whatever state the ad is in.
    EXPECT_FALSE(sdk->raiseReward("inter", &why));
    EXPECT_NE(why.find("not a rewarded ad"), std::string::npos);
}

// Every event, however it is caused, waits for the next drain.
TEST_F(MediationSdkTest, NoEventRunsInsideTheCallThatCausedIt) {
    // Prepares one ad in each state the causes need. By 1 s the banner and the rewarded ad are
    // filled, and both are then shown. The interstitial is requested at 1 s and stays pending.
    useAuto();
    sdk->createBanner("ban", Position::TopCenter);
    sdk->loadRewardedAd("rew");
    sdk->advance(kSecond);
    loop.drain();
    sdk->showBanner("ban");
    sdk->showRewardedAd("rew");
    sdk->loadInterstitial("inter");
    loop.drain();

    // The order matters, because the causes share one clock. The interstitial requested at 1 s
    // fills at 2 s, and the rewarded ad shown at 1 s ends at 6 s, before the advance to 7 s. The
    // "app" unit was never loaded, so its show must fail. "inter2" is completed by hand before its
    // own delay is over.
    const std::vector<std::pair<const char*, std::function<void()>>> causes = {
        {"initialize", [&] { sdk->initialize(); }},
        {"auto fill", [&] { sdk->advance(2 * kSecond); }},
        {"auto show end", [&] { sdk->advance(7 * kSecond); }},
        {"show while not ready", [&] { sdk->showAppOpenAd("app"); }},
        {"completeLoad",
         [&] {
             sdk->loadInterstitial("inter2");
             sdk->completeLoad("inter2");
         }},
        {"failLoad", [&] { sdk->failLoad("ban", MediationSdk::error(-1)); }},
        {"raiseClicked", [&] { sdk->raiseClicked("ban"); }},
        {"raiseRevenue", [&] { sdk->raiseRevenue("ban", "NetC", 1); }},
    };
    for (const auto& [name, cause] : causes) {
        heard.clear();
        cause();
        // Two checks per cause: nothing during the call, then at least one event at the drain. The
        // second keeps a cause that does nothing from passing.
        EXPECT_TRUE(heard.empty()) << name;
        EXPECT_FALSE(drained().empty()) << name;
    }
}

TEST_F(MediationSdkTest, BannerAndMRecCallsShapeTheirViews) {
    sdk->createBanner("ban1", Position::TopCenter);
    sdk->setBannerExtraParameter("ban1", "adaptive_banner", "false");
    sdk->setBannerWidth("ban1", 300);
    sdk->setBannerBackgroundColor("ban1", {0, 0, 0, 1});
    sdk->createMRec("mrec", Position::BottomLeft);

    sdk->showBanner("ban1");
    // The raw number 8 stands for BottomRight, as a caller that stores positions as integers would
    // pass it.
    sdk->updateBannerPosition("ban1", static_cast<Position>(8));
    sdk->showMRec("mrec");
    sdk->hideMRec("mrec");
    // The MRec is already hidden, and its position must still change.
    sdk->updateMRecPosition("mrec", Position::Centered);

    const auto* banner = sdk->view("ban1");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(banner->position, Position::BottomRight);
    EXPECT_EQ(banner->extraParameters,
              (std::vector<std::pair<std::string, std::string>>{{"adaptive_banner", "false"}}));
    EXPECT_EQ(banner->width, 300.0f);
    EXPECT_EQ(banner->backgroundColor, (MediationSdk::Color{0, 0, 0, 1}));
    const auto* mrec = sdk->view("mrec");
    ASSERT_NE(mrec, nullptr);
    EXPECT_FALSE(mrec->visible);
    EXPECT_EQ(mrec->position, Position::Centered);
    // A unit that was never created has no view, and the lookup gives null.
    EXPECT_EQ(sdk->view("ban2"), nullptr);
    const auto moved = sdk->calls().find("updateBannerPosition");
    ASSERT_TRUE(moved.has_value());
    // The record spells the position by name although the call was made with a number.
    EXPECT_NE(sdk->calls().at(*moved).args.find("position=BottomRight"), std::string::npos);
}

TEST_F(MediationSdkTest, BannerEventsAreSharedByEveryBannerUnitInSubscriptionOrder) {
    std::vector<std::string> order;
    sdk->bannerEvents.loaded.subscribe(
        [&](const std::string& id, const MediationSdk::AdInfo&) { order.push_back("first " + id); });
    sdk->bannerEvents.loaded.subscribe(
        [&](const std::string& id, const MediationSdk::AdInfo&) { order.push_back("second " + id); });
    sdk->createBanner("ban1", Position::TopCenter);
    sdk->createBanner("ban2", Position::BottomCenter);
    // Only the second banner is completed. Both handlers hear it once, in subscription order, and
    // the id tells them which unit it was; the first banner stays unloaded.
    sdk->completeLoad("ban2");
    loop.drain();
    EXPECT_EQ(order, (std::vector<std::string>{"first ban2", "second ban2"}));
    EXPECT_TRUE(sdk->view("ban2")->loaded);
    EXPECT_FALSE(sdk->view("ban1")->loaded);
}

TEST_F(MediationSdkTest, PositionsKeepTheSdkNumbers) {
    // Callers may cast plain integers to Position, so each number must keep its meaning;
    // reordering the enum would break them.
    const std::vector<std::pair<int, const char*>> table = {
        {0, "TopLeft"},     {1, "TopCenter"},  {2, "TopRight"},     {3, "Centered"},    {4, "CenterLeft"},
        {5, "CenterRight"}, {6, "BottomLeft"}, {7, "BottomCenter"}, {8, "BottomRight"},
    };
    for (const auto& [number, name] : table)
        EXPECT_STREQ(MediationSdk::positionName(static_cast<Position>(number)), name) << number;
}

TEST_F(MediationSdkTest, ErrorCodesReadAsNameOrNumber) {
    struct Case {
        std::string text;
        bool valid;
        int code;
        std::string shown;
    };
    // A code may be given by name or by number, and a number with a known name is shown by that
    // name, while 7 stays "7". The whole text has to parse, so "7x" fails, and names are
    // case-sensitive, so "no_fill" fails too.
    const std::vector<Case> cases = {
        {"NO_FILL", true, 204, "NO_FILL"},
        {"204", true, 204, "NO_FILL"},
        {"-1009", true, -1009, "NO_NETWORK"},
        {"7", true, 7, "7"},
        {"", false, 0, ""},
        {"7x", false, 0, ""},
        {"no_fill", false, 0, ""},
    };
    for (const auto& c : cases) {
        auto parsed = MediationSdk::parseError(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        // For a rejected text there is nothing more to compare.
        if (!parsed) continue;
        EXPECT_EQ(parsed->code, c.code) << c.text;
        EXPECT_EQ(parsed->text(), c.shown) << c.text;
    }
}

// One format with one focus order, and the exact lines expected from the drain at the end of the
// show.
struct AutoCase {
    Format format;
    FocusOrder order;
    std::vector<std::string> atEnd;
};

// Joins the SDK fixture with a parameter, so each case starts with its own loop, SDK and list.
class MediationAutoTest : public MediationSdkTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(MediationAutoTest, FullScreenAdFillsShowsPaysAndClosesInRealTime) {
    const AutoCase& c = GetParam();
    useAuto(c.order);
    const std::string tag = MediationSdk::formatLabel(c.format);
    // Each format has its own load and show calls; these two helpers pick the right one and let
    // the timing below be written once.
    auto load = [&] {
        if (c.format == Format::Rewarded) sdk->loadRewardedAd("unit");
        if (c.format == Format::Interstitial) sdk->loadInterstitial("unit");
        if (c.format == Format::AppOpen) sdk->loadAppOpenAd("unit");
    };
    auto show = [&] {
        if (c.format == Format::Rewarded) sdk->showRewardedAd("unit");
        if (c.format == Format::Interstitial) sdk->showInterstitial("unit");
        if (c.format == Format::AppOpen) sdk->showAppOpenAd("unit");
    };

    // The clock is moved before the load, so the test proves that the delay counts from the
    // request and not from zero.
    sdk->advance(10 * kSecond);
    load();
    // One microsecond before the fill is due at 11 s, nothing may arrive.
    sdk->advance(10 * kSecond + kSecond - 1);
    EXPECT_TRUE(drained().empty());
    sdk->advance(11 * kSecond);
    EXPECT_EQ(drained(), (std::vector<std::string>{tag + " loaded unit"}));

    show();
    // The app loses focus before it hears that the ad is displayed.
    EXPECT_EQ(drained(), (std::vector<std::string>{"focus false", tag + " displayed unit"}));
    // Shown at 11 s for 5 s, the ad ends at 16 s exactly and not a microsecond earlier.
    sdk->advance(16 * kSecond - 1);
    EXPECT_TRUE(drained().empty());
    sdk->advance(16 * kSecond);
    EXPECT_EQ(drained(), c.atEnd);
    EXPECT_FALSE(sdk->isShowing("unit"));
}

// Revenue is reported at the end of the show, before the close, and a rewarded ad gives its reward
// ahead of both. The focus order swaps just the last two lines, hidden and focus true.
INSTANTIATE_TEST_SUITE_P(
    Orders, MediationAutoTest,
    ::testing::Values(AutoCase{Format::Interstitial,
                               FocusOrder::CloseThenFocus,
                               {"INTER revenue unit NetA 0.5 INTER", "INTER hidden unit", "focus true"}},
                      AutoCase{Format::Interstitial,
                               FocusOrder::FocusThenClose,
                               {"INTER revenue unit NetA 0.5 INTER", "focus true", "INTER hidden unit"}},
                      AutoCase{Format::Rewarded,
                               FocusOrder::CloseThenFocus,
                               {"REWARDED reward unit", "REWARDED revenue unit NetA 0.5 REWARDED",
                                "REWARDED hidden unit", "focus true"}},
                      AutoCase{
                          Format::AppOpen,
                          FocusOrder::FocusThenClose,
                          {"APPOPEN revenue unit NetA 0.5 APPOPEN", "focus true", "APPOPEN hidden unit"}}));

TEST_F(MediationSdkTest, AutoBannerPaysOnceWhenFilledAndVisible) {
    useAuto();
    sdk->createBanner("ban", Position::TopCenter);
    sdk->advance(kSecond);
    EXPECT_EQ(drained(), (std::vector<std::string>{"BANNER loaded ban"}));  // hidden: no impression yet
    // Shown, hidden and shown again on one fill, the banner still pays a single time.
    sdk->showBanner("ban");
    sdk->hideBanner("ban");
    sdk->showBanner("ban");
    EXPECT_EQ(drained(), (std::vector<std::string>{"BANNER revenue ban NetA 0.5 BANNER"}));
}

TEST_F(MediationSdkTest, ScriptDriverClosingFirstEndsTheAutoShowWithoutASecondClose) {
    useAuto();
    sdk->loadInterstitial("inter");
    sdk->advance(kSecond);
    sdk->showInterstitial("inter");
    loop.drain();
    // The script closes the ad before its 5 s are over. The close is the only line at this drain,
    // and the end that was scheduled for later must not raise a second one.
    ASSERT_TRUE(sdk->raiseHidden("inter"));
    EXPECT_EQ(drained(), (std::vector<std::string>{"INTER hidden inter"}));
    sdk->advance(60 * kSecond);
    EXPECT_TRUE(drained().empty());
}

TEST_F(MediationSdkTest, OffNeverFillsAndAShowOfNothingFailsToDisplay) {
    AdsPolicy off;
    off.mode = AdsMode::Off;
    sdk->setPolicy(off);
    sdk->loadInterstitial("inter");
    sdk->createBanner("ban", Position::TopCenter);
    // An hour passes and neither the interstitial nor the banner fills, nor does either report a
    // failure.
    sdk->advance(3600 * kSecond);
    EXPECT_TRUE(drained().empty());
    EXPECT_FALSE(sdk->isInterstitialReady("inter"));
    // Showing an ad that is not ready is answered with a displayFailed event, so a caller waiting
    // for the ad to end still hears something.
    sdk->showInterstitial("inter");
    EXPECT_EQ(drained(), (std::vector<std::string>{"INTER displayFailed inter FULLSCREEN_AD_NOT_READY"}));
}

TEST_F(MediationSdkTest, EventsStillQueuedWhenTheSdkIsDestroyedAreDropped) {
    int ran = 0;
    sdk->initialized.subscribe([&](const MediationSdk::SdkConfiguration&) { ++ran; });
    sdk->initialize();
    // The ready event is still queued in the loop when the SDK goes. The loop outlives it, and the
    // drain must skip the event instead of calling into a destroyed object.
    sdk.reset();
    loop.drain();
    EXPECT_EQ(ran, 0);
}

TEST_F(MediationSdkTest, AdUnitIdsAreRecordedMaskedOrByLabel) {
    auto redactor = std::make_shared<Redactor>();
    // A registered id is recorded by its label, any other by its mask. The redactor is set before
    // the first load, because the recorded calls are what it has to cover.
    redactor->add("secret-unit-interstitial", "interstitial");
    sdk->setRedactor(redactor);
    sdk->loadInterstitial("secret-unit-interstitial");
    sdk->loadRewardedAd("secret-unit-rewarded");
    EXPECT_EQ(sdk->calls().at(0), (Call{"loadInterstitial", "unit=interstitial"}));
    // The expected mask comes from the same function, so its exact look is not fixed here; the
    // search below proves that no part reading "secret-unit" remains.
    EXPECT_EQ(sdk->calls().at(1), (Call{"loadRewardedAd", "unit=" + Redactor::mask("secret-unit-rewarded")}));
    EXPECT_EQ(sdk->calls().dump().find("secret-unit"), std::string::npos);
}

}  // namespace
}  // namespace eng
