/*
 * Checks that fetched remote values are copied into the settings component and that the ad manager
 * starts after the fetch completes, whatever its outcome. Values are set on the service first, and
 * placing the scene objects then sets off the fetch, so a value set later would miss the copy.
 */
#include <gtest/gtest.h>

#include "tests/game/ads_remote/AdsFixture.h"

namespace {

class Remote : public test::AdsWorld {};

TEST_F(Remote, TheCompletionCopiesEveryKeyAndOnlyThenStartsTheAds) {
    svc.hub().setRemoteValue("AdmobAppOpen", "true");
    svc.hub().setRemoteValue("firstmax", "true");
    svc.hub().setRemoteValue("doubleAppOpen", "true");
    svc.hub().setRemoteValue("privacyplicy", "https://example.com/p");
    place();
    EXPECT_EQ(game::RemoteConfigurationSetting::instance.get(), remote);
    EXPECT_TRUE(remote->AdmobAppOpen);
    EXPECT_TRUE(remote->IsFirstinterstitialMax);
    EXPECT_TRUE(remote->doubleAppOpen);
    // Keys with no remote value end up false, or empty for text.
    EXPECT_FALSE(remote->IssecoundinterstitialMax);
    EXPECT_FALSE(remote->AdInter);
    EXPECT_EQ(remote->privacyplicy, "https://example.com/p");
    EXPECT_EQ(remote->moregames, "");
    EXPECT_TRUE(ads->isAdmobAppOpen);
    EXPECT_EQ(calls("remote", "fetch"), 1u);
    EXPECT_EQ(calls("mediation", "initialize"), 1u);
}

TEST_F(Remote, NoAdSdkStartsBeforeTheCompletion) {
    eng::RemoteConfigService::Behaviour slow;
    // Service start-up and fetch take 3 s each, so completion comes after about 6 s: 2.5 s is too
    // early, and 2.5 + 4 = 6.5 s is enough.
    slow.latencyMicros = 3'000'000;
    svc.remote().setBehaviour(slow);
    place();
    run(2.5);
    EXPECT_FALSE(ads->started());
    EXPECT_EQ(calls("mediation", "initialize"), 0u);
    run(4);  // the services' start-up and the fetch each take their latency
    EXPECT_TRUE(ads->started());
}

TEST_F(Remote, FailuresStillCompleteAndTheAdsStartOnceWhateverTheCompletionsSay) {
    struct Case {
        eng::RemoteConfigService::FetchOutcome outcome;
        bool initError;
        int completions;
    };
    using O = eng::RemoteConfigService::FetchOutcome;
    for (Case c :
         {Case{O::FailedEmpty, false, 1}, Case{O::FailedWithCache, true, 1}, Case{O::Fresh, false, 2}}) {
        eng::RemoteConfigService::Behaviour b;
        b.outcome = c.outcome;
        b.initError = c.initError;
        b.completions = c.completions;
        svc.remote().setBehaviour(b);
        // The cached value is there in every row, but it reaches AdInter only when the fetch fails
        // with a cache to fall back on.
        svc.remote().setCachedValue("AdInter", "true");
        clearInstances();
        place();
        EXPECT_TRUE(ads->started());
        EXPECT_EQ(remote->AdInter, c.outcome == O::FailedWithCache);
        w.destroy(&ads->object());
        frame();
    }
    // Three rows give three start-ups, although the last row completes its fetch twice.
    EXPECT_EQ(calls("mediation", "initialize"), 3u);
    EXPECT_EQ(calls("mediation", "setHasUserConsent"), 3u);  // twice-completed fetch: one start-up
}

TEST_F(Remote, AMissingAdManagerCopiesTheKeysAndStartsNothing) {
    svc.hub().setRemoteValue("AdInter", "true");
    // The settings component is placed alone: the keys are still copied, and the absent manager is
    // logged instead of being started.
    eng::Object* o = make("Remote");
    remote = o->add<game::RemoteConfigurationSetting>();
    frames(3);
    EXPECT_TRUE(remote->AdInter);
    EXPECT_TRUE(loggedContaining("adsManager is not assigned"));
    EXPECT_EQ(calls("mediation", "initialize"), 0u);
}

}  // namespace
