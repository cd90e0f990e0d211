/*
 * Drives a ServiceHub from both sides: ad steps go in as words through applyAdStep, game calls go
 * in through the SDK objects the hub hands out, and the outcome is read from callbacks, transcript
 * lines and recorded calls. The fixture keeps the main loop, log and hub together and gathers the
 * transcript and the last error. Mediation events wait in the main loop until it is drained, while
 * the second SDK answers on a worker that advance waits for. The last test builds its own hub with
 * secrets and searches everything it wrote for pieces of them.
 */
#include "engine/services/ServiceHub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Times given to advance count microseconds, so kSecond / 30 is a step of 33,333.
constexpr int64_t kSecond = 1'000'000;

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, so nothing has to be flushed after the loop. Repeated
    // spaces meet an empty word and add nothing, and an empty text gives an empty list.
    for (char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

class ServiceHubTest : public ::testing::Test {
protected:
    ServiceHubTest() {
        hub.setTranscript([this](std::string line) { transcript.push_back(std::move(line)); });
        // A step names the format and the game names the unit id; these pairs join the two, so "ad
        // rewarded loaded" acts on "unit-rew-0001".
        hub.registerAdFormat("interstitial", "unit-inter-0001");
        hub.registerAdFormat("rewarded", "unit-rew-0001");
        hub.registerAdFormat("net2-interstitial", "unit-n2-inter-0001");
    }
    bool step(const std::string& text) {
        // Cleared first, so a message left by an earlier refused step is not taken for this one's.
        error.clear();
        return hub.applyAdStep(split(text), error);
    }

    MainLoop loop;
    Log log;
    // The hub is built from loop and log, so they must stay declared above it; members are also
    // destroyed in reverse, which ends the hub before the two it was given.
    ServiceHub hub{loop, log};
    std::vector<std::string> transcript;
    std::string error;
};

TEST_F(ServiceHubTest, MalformedAdStepsAreRefusedWithTheReason) {
    // Each message is only a fragment, looked for inside the full reason. The two failed cases
    // with a bad CODE show that the code's form depends on the format: net2 formats take a whole
    // number or none, so NO_FILL is refused there.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ad", "expected FORMAT EVENT"},
        {"ad interstitial", "expected FORMAT EVENT"},
        {"ad poster loaded", "unknown format 'poster'"},
        {"ad interstitial exploded", "unknown event 'exploded'"},
        {"ad interstitial failed", "needs an error CODE"},
        {"ad interstitial failed SOMETIMES", "bad error CODE 'SOMETIMES'"},
        {"ad net2-interstitial failed NO_FILL", "bad error CODE 'NO_FILL' (a whole number or none)"},
        {"ad interstitial loaded now", "unexpected 'now'"},
        {"ad interstitial revenue NetA", "needs NETWORK VALUE"},
        {"ad interstitial revenue NetA lots", "VALUE 'lots' is not a number"},
        {"ad interstitial reward", "only rewarded ads pay a reward"},
        {"ad net2-banner display-failed", "has no display failure"},
    };
    for (const auto& [text, message] : cases) {
        ServiceHub::AdStep parsed;
        std::string why;
        // Parsing is static and sees no hub, so these refusals come from the words alone, before
        // any unit or request is looked at.
        EXPECT_FALSE(ServiceHub::parseAdStep(split(text), parsed, why)) << text;
        EXPECT_NE(why.find(message), std::string::npos) << text << ": " << why;
    }
    ServiceHub::AdStep parsed;
    std::string why;
    // This step has no leading "ad", unlike the cases above, and must still parse. Its third and
    // fourth words become the network and the value.
    ASSERT_TRUE(ServiceHub::parseAdStep(split("interstitial revenue NetA 0.25"), parsed, why)) << why;
    EXPECT_EQ(parsed.network, "NetA");
    EXPECT_DOUBLE_EQ(parsed.value, 0.25);
}

TEST_F(ServiceHubTest, MediationStepsDriveTheRegisteredUnit) {
    std::vector<std::string> heard;
    auto& ev = hub.mediation().rewardedEvents;
    ev.loaded.subscribe(
        [&](const std::string& id, const MediationSdk::AdInfo&) { heard.push_back("loaded " + id); });
    ev.rewardReceived.subscribe([&](const std::string& id, const MediationSdk::Reward&,
                                    const MediationSdk::AdInfo&) { heard.push_back("reward " + id); });
    ev.revenuePaid.subscribe([&](const std::string& id, const MediationSdk::AdInfo& info) {
        heard.push_back("revenue " + info.networkName + " " + CallArgs::formatNumber(info.revenue));
    });
    ev.hidden.subscribe(
        [&](const std::string& id, const MediationSdk::AdInfo&) { heard.push_back("hidden"); });

    // A step answers a request the game made. Without one it must fail, and the reason names the
    // format rather than the unit id.
    EXPECT_FALSE(step("ad rewarded loaded"));  // the game has not asked for one
    EXPECT_EQ(error, "ad rewarded: no ad of unit rewarded was requested");
    hub.mediation().loadRewardedAd("unit-rew-0001");
    ASSERT_TRUE(step("ad rewarded loaded")) << error;
    // The step has succeeded but its event is only queued; subscribers hear it when the loop is
    // drained.
    EXPECT_TRUE(heard.empty());
    loop.drain();
    hub.mediation().showRewardedAd("unit-rew-0001");
    ASSERT_TRUE(step("ad rewarded reward")) << error;
    ASSERT_TRUE(step("ad rewarded revenue NetZ 0.75")) << error;
    ASSERT_TRUE(step("ad rewarded closed")) << error;
    // The first close has not been delivered yet, but the ad already counts as closed. The state
    // changes when the step is applied, not when the event arrives, so the list below holds one
    // "hidden".
    EXPECT_FALSE(step("ad rewarded closed"));
    loop.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded unit-rew-0001", "reward unit-rew-0001",
                                               "revenue NetZ 0.75", "hidden"}));
}

TEST_F(ServiceHubTest, SecondSdkStepsAnswerLoadsOnItsWorker) {
    std::vector<std::string> results;
    // The callbacks run on the worker while this thread goes on applying steps, so pushes into
    // results are guarded.
    std::mutex mutex;
    auto load = [&] {
        hub.net2().loadInterstitial(
            "unit-n2-inter-0001", {},
            [&](SecondAdsSdk::FullScreenAd ad, std::optional<SecondAdsSdk::AdError> err) {
                std::lock_guard lock(mutex);
                // Both arguments can be empty: "failed none" reports neither an ad nor an error,
                // and the game has to cope with that.
                results.push_back(ad ? "ad" : err ? "error " + err->message : "neither");
            });
    };
    // Each load is answered before the next is made, so a single request is open at a time and the
    // order of results is fixed.
    load();
    ASSERT_TRUE(step("ad net2-interstitial failed 3")) << error;
    load();
    ASSERT_TRUE(step("ad net2-interstitial failed none")) << error;
    load();
    ASSERT_TRUE(step("ad net2-interstitial loaded")) << error;
    // After this wait results can be read without the lock, and the locals captured by reference
    // are no longer in use when the test returns.
    hub.advance(0);  // waits for the worker
    EXPECT_EQ(results, (std::vector<std::string>{"error No fill.", "neither", "ad"}));
}

TEST_F(ServiceHubTest, AnUnregisteredFormatUsesTheOnlyUnitOfItsKind) {
    hub.mediation().loadAppOpenAd("unit-app-0001");
    // No unit was registered as appopen, but one app-open ad has been requested, so the step can
    // only mean that one.
    EXPECT_TRUE(step("ad appopen loaded")) << error;

    hub.mediation().createBanner("unit-ban-a", MediationSdk::Position::TopCenter);
    hub.mediation().createBanner("unit-ban-b", MediationSdk::Position::TopCenter);
    // Two banners fit and neither is registered, so the step is refused instead of picking one.
    EXPECT_FALSE(step("ad banner loaded"));
    EXPECT_NE(error.find("several units of its kind"), std::string::npos) << error;
    // The app-open ad above was requested from mediation, so it does not count for the net2
    // format.
    EXPECT_FALSE(step("ad net2-appopen loaded"));
    EXPECT_NE(error.find("requested none of its kind"), std::string::npos) << error;
    hub.registerAdFormat("banner2", "unit-ban-b");
    EXPECT_TRUE(step("ad banner loaded")) << error;  // banner2 is taken, so banner is unit-ban-a
    loop.drain();
    EXPECT_TRUE(hub.mediation().view("unit-ban-a")->loaded);
    EXPECT_FALSE(hub.mediation().view("unit-ban-b")->loaded);
}

TEST_F(ServiceHubTest, TranscriptHasEventsAdRequestsShowsAndNotifications) {
    hub.analytics().logEvent("ad_impression", {{"ad_platform", "MediationNet"}, {"value", 0.5}});
    hub.mediation().loadInterstitial("unit-inter-0001");
    // Asking for readiness leaves no transcript line; the expected list goes straight from request
    // to show.
    hub.mediation().isInterstitialReady("unit-inter-0001");
    // The show is written down even though no step has loaded the ad.
    hub.mediation().showInterstitial("unit-inter-0001");
    hub.net2().loadInterstitial("unit-n2-inter-0001", {}, nullptr);
    // The zero becomes the fire time 1970-01-01T00:00:00, and the two empty texts leave no field
    // in the line.
    hub.notifications().schedule({"We miss you!", "Come back", 0, "", ""}, "default_channel");
    EXPECT_EQ(transcript, (std::vector<std::string>{
                              "event ad_impression ad_platform=MediationNet value=0.5",
                              "ad request interstitial",
                              "ad show interstitial",
                              "ad request net2-interstitial",
                              // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split
                              "notification scheduled id=1 channel=default_channel title=\"We miss you!\" "
                              "text=\"Come back\" fire=1970-01-01T00:00:00",
                          }));
}

TEST_F(ServiceHubTest, EveryStandInHasItsCallStream) {
    for (const auto& name : ServiceHub::sdkNames())
        EXPECT_NE(hub.calls(name), nullptr) << name;
    // An unknown name gives null, so a caller has to check before using the stream.
    EXPECT_EQ(hub.calls("crashlytics"), nullptr);
    hub.remote().fetch({}, {});
    EXPECT_TRUE(hub.calls("remote")->contains("fetch"));
}

// A whole auto run with a game-like revenue report: no secret in any call, transcript line or log.
TEST(ServiceHubSecrets, SecretsNeverAppearInCallsTranscriptOrLog) {
    MainLoop loop;
    Log log;
    ServiceSecrets secrets;
    secrets.setMediationSdkKey("KED-4a5l1f9g5b7z73680056");
    secrets.setAdUnit("interstitial", "inter-a1b2c3d4e5");
    secrets.setAdUnit("banner", "banner-f6e5d4c3b2");
    secrets.setAdUnit("net2-interstitial", "ca-app-pub-0000/1111");
    secrets.setAdUnit("net2-app", "ca-app-pub-0000~2222");
    AdsPolicy policy;
    // No step is applied in this test: in this mode the requests are answered as advance moves the
    // time on.
    policy.mode = AdsMode::Auto;
    ServiceHub hub(loop, log, policy);
    // Handed over before the first SDK call, so that unit ids can be written as names such as
    // <interstitial> from the first line on.
    hub.useSecrets(secrets);
    std::vector<std::string> transcript;
    hub.setTranscript([&](std::string line) { transcript.push_back(std::move(line)); });
    log.info("game: starting ads");

    // The game passes the unit id on to analytics and attribution, so a secret could surface in
    // streams other than mediation's.
    auto report = [&](const std::string& id, const MediationSdk::AdInfo& info) {
        hub.analytics().logEvent("ad_impression", {{"ad_platform", "MediationNet"},
                                                   {"ad_source", info.networkName},
                                                   {"ad_unit_name", id},
                                                   {"ad_format", info.formatLabel()},
                                                   {"value", info.revenue},
                                                   {"currency", "USD"}});
        hub.attribution().logAdRevenue({info.networkName,
                                        "mediation_max",
                                        info.revenue,
                                        "USD",
                                        {{"ad_unit", id}, {"ad_type", info.formatLabel()}}});
    };
    hub.mediation().interstitialEvents.revenuePaid.subscribe(report);
    hub.mediation().bannerEvents.revenuePaid.subscribe(report);
    // Showing from the loaded event is what lets the interstitial go on to pay revenue.
    hub.mediation().interstitialEvents.loaded.subscribe(
        [&](const std::string& id, const MediationSdk::AdInfo&) { hub.mediation().showInterstitial(id); });

    hub.mediation().setSdkKey(secrets.mediationSdkKey());
    hub.mediation().initialize();
    hub.mediation().createBanner(secrets.adUnit("banner"), MediationSdk::Position::TopCenter);
    hub.mediation().showBanner(secrets.adUnit("banner"));
    hub.mediation().loadInterstitial(secrets.adUnit("interstitial"));
    hub.net2().loadInterstitial(secrets.adUnit("net2-interstitial"), {}, nullptr);
    // The last step is at 9,999,900, just short of ten seconds. Draining after each advance
    // delivers the events of that step, so a show they trigger is known to the next one.
    for (int64_t t = 0; t <= 10 * kSecond; t += kSecond / 30) {
        hub.advance(t);
        loop.drain();
    }
    ASSERT_EQ(hub.attribution().reports().size(), 2u);  // the banner and the interstitial paid
    ASSERT_TRUE(hub.analytics().findEvent("ad_impression", {{"ad_format", "INTER"}}).has_value());

    std::string everything;
    for (const auto& name : ServiceHub::sdkNames())
        everything += hub.calls(name)->dump();
    for (const auto& line : transcript)
        everything += line + "\n";
    for (const auto& line : log.lines())
        everything += line.text + "\n";
    // These two searches prove that the text was really gathered; the search for secrets below
    // would also succeed on an empty string.
    EXPECT_NE(everything.find("ad_unit_name=<interstitial>"), std::string::npos) << everything;
    EXPECT_NE(everything.find("ad request banner"), std::string::npos) << everything;
    // Inner pieces are searched for, not whole values, so a secret that was cut short or lost its
    // prefix is still found.
    for (const std::string secret : {"9f8e7d6c5b4a", "a1b2c3d4e5", "f6e5d4c3b2", "0000/1111", "0000~2222"})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret << " in\n" << everything;
}

}  // namespace
}  // namespace eng
