/*
 * Runs the remote config service against a main loop that the test drains by hand. Values are set
 * or loaded from JSON, a fetch takes them up, and the getters read them once the completion has
 * run on the loop. The scripted behaviour chooses the outcome, delay, repeat count and failures of
 * these steps. Nothing is delivered before drain, so the checks placed before it prove that
 * completion is deferred.
 */
#include "engine/services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng {
namespace {

using Service = RemoteConfigService;
constexpr int64_t kSecond = 1'000'000;

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void subscribe() {
        service.subscribeFetchCompleted([this](const Service::FetchResponse& r) { responses.push_back(r); });
    }
    // Must stay above service, which is constructed from it: members are built in declaration
    // order and destroyed in reverse.
    MainLoop loop;
    Service service{loop};
    std::vector<Service::FetchResponse> responses;
};

TEST_F(RemoteConfigServiceTest, FetchOutcomesDecideWhatTheGettersRead) {
    struct Case {
        const char* name;
        Service::FetchOutcome outcome;
        Service::FetchStatus status;
        Service::ConfigOrigin origin;
        bool adInter;
        std::string link;
    };
    // Each row gives the answer to one fetch and what the getters then read. The cache holds only
    // moregames, so in the cached row AdInter falls back to false even though the served set has
    // it as true.
    const std::vector<Case> cases = {
        {"fresh", Service::FetchOutcome::Fresh, Service::FetchStatus::Success, Service::ConfigOrigin::Remote,
         true, "https://served"},
        {"failed with cache", Service::FetchOutcome::FailedWithCache, Service::FetchStatus::Failure,
         Service::ConfigOrigin::Cached, false, "https://cached"},
        {"failed empty", Service::FetchOutcome::FailedEmpty, Service::FetchStatus::Failure,
         Service::ConfigOrigin::Default, false, ""},
    };
    for (const auto& c : cases) {
        // A new loop and service for each row keep the values and subscribers of one outcome from
        // reaching the next.
        MainLoop caseLoop;
        Service s(caseLoop);
        std::vector<Service::FetchResponse> got;
        s.setValue("AdInter", "true");
        s.setValue("moregames", "https://served");
        s.setCachedValue("moregames", "https://cached");
        s.setBehaviour({c.outcome});
        s.subscribeFetchCompleted([&](const Service::FetchResponse& r) { got.push_back(r); });
        s.fetch({}, {});
        EXPECT_TRUE(got.empty()) << c.name;
        EXPECT_EQ(s.getString("moregames"), "") << c.name;  // nothing until the answer
        caseLoop.drain();
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].status, c.status) << c.name;
        EXPECT_EQ(got[0].origin, c.origin) << c.name;
        EXPECT_EQ(s.getBool("AdInter"), c.adInter) << c.name;
        EXPECT_EQ(s.getString("moregames"), c.link) << c.name;
        EXPECT_FALSE(s.getBool("missing")) << c.name;
    }
}

TEST_F(RemoteConfigServiceTest, InitialisationCompletesLaterOnTheMainLoopWithOrWithoutError) {
    std::vector<std::string> results;
    service.initializeServices(
        [&](const std::string& error) { results.push_back(error.empty() ? "ok" : error); });
    // Set after the first call but before any drain. The first still reports ok, so an
    // initialisation takes its outcome when it is requested, not when it completes.
    service.setBehaviour({.initError = true});
    service.initializeServices(
        [&](const std::string& error) { results.push_back(error.empty() ? "ok" : error); });
    EXPECT_TRUE(results.empty());
    loop.drain();
    EXPECT_EQ(results, (std::vector<std::string>{"ok", "platform services initialisation failed"}));
    // The failed completion ran last, and it leaves the services uninitialised despite the earlier
    // success.
    EXPECT_FALSE(service.servicesInitialized());
}

TEST_F(RemoteConfigServiceTest, ScriptedThrowsStopSubscribeOrFetch) {
    service.setBehaviour({.throwOnSubscribe = true});
    EXPECT_THROW(subscribe(), RemoteConfigError);
    // This replaces the whole behaviour, so throwOnSubscribe is back to its default and the
    // subscribe below goes through.
    service.setBehaviour({.throwOnFetch = true});
    subscribe();
    EXPECT_THROW(service.fetch({}, {}), RemoteConfigError);
    loop.drain();
    EXPECT_TRUE(responses.empty());
    // A throwing fetch is written to the call log but not counted as a fetch, so the two numbers
    // differ here.
    EXPECT_EQ(service.fetchCount(), 0);
    EXPECT_EQ(service.calls().count("fetch"), 1u);
}

TEST_F(RemoteConfigServiceTest, LatencyDelaysEachCompletionAndRepeatsComeTogether) {
    service.setValue("AdBanner", "true");
    service.setBehaviour({.latencyMicros = 2 * kSecond, .completions = 2});
    subscribe();
    // The time given is absolute, not a step. The fetch starts at 10 s with 2 s of latency, so it
    // is due at 12 s; one microsecond earlier nothing may arrive.
    service.advance(10 * kSecond);
    service.fetch({{{"user", "1"}}}, {});
    service.advance(12 * kSecond - 1);
    loop.drain();
    EXPECT_TRUE(responses.empty());
    service.advance(12 * kSecond);
    // Reaching the due time is not enough: the completions still have to run on the loop.
    loop.drain();
    EXPECT_EQ(responses.size(), 2u);
    EXPECT_TRUE(service.getBool("AdBanner"));
    EXPECT_EQ(service.calls().at(1), (Call{"fetch", "user=user:1 app=\"\""}));
}

TEST_F(RemoteConfigServiceTest, ValuesAreServedAsTheyStoodAtTheFetch) {
    subscribe();
    service.setValue("AdMrec", "true");
    service.fetch({}, {});
    service.setValue("AdMrec", "false");  // for the next fetch
    loop.drain();
    EXPECT_TRUE(service.getBool("AdMrec"));
}

TEST_F(RemoteConfigServiceTest, TypedGettersConvertOrFallBack) {
    std::string error;
    // Covers native values and strings that hold a value of another type, since a getter may
    // convert a string such as "17" or "False".
    ASSERT_TRUE(service.loadJson(R"({"b": true, "bs": "False", "n": 42, "f": 2.5, "s": "text", "ns": "17",
                                     "big": 1e30, "one": 1})",
                                 error))
        << error;
    subscribe();
    service.fetch({}, {});
    loop.drain();

    EXPECT_TRUE(service.getBool("b"));
    // The fallback is true, so a false result shows that the string was really parsed, capital
    // letter included.
    EXPECT_FALSE(service.getBool("bs", true));
    EXPECT_TRUE(service.getBool("one"));
    EXPECT_TRUE(service.getBool("s", true));  // not a bool: the fallback
    EXPECT_EQ(service.getLong("n"), 42);
    EXPECT_EQ(service.getLong("ns"), 17);
    // A fraction is not truncated to 2; the long getter gives the fallback instead. The same goes
    // for 1e30 below, which is far above the int64 limit of about 9.2e18.
    EXPECT_EQ(service.getLong("f", -1), -1);
    EXPECT_EQ(service.getLong("big", -1), -1);
    EXPECT_DOUBLE_EQ(service.getDouble("f"), 2.5);
    EXPECT_DOUBLE_EQ(service.getDouble("ns"), 17);
    EXPECT_DOUBLE_EQ(service.getDouble("s", 9), 9);
    EXPECT_EQ(service.getString("s"), "text");
    EXPECT_EQ(service.getString("n"), "42");
    EXPECT_EQ(service.getString("f"), "2.5");
    EXPECT_EQ(service.getString("b"), "true");
    EXPECT_EQ(service.getString("none", "dflt"), "dflt");
}

TEST_F(RemoteConfigServiceTest, ABadFileIsAClearErrorAndServesNothing) {
    const auto dir = std::filesystem::path(NT_BINARY_DIR) / "remote-config-test";
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed on for loading.
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    struct Case {
        std::filesystem::path path;
        std::string message;
    };
    // Some rows put a good AdInter before the bad part, to show that one bad entry rejects the
    // whole file. 1e400 is well-formed text but exceeds the largest double, about 1.8e308, and is
    // reported as invalid JSON.
    const std::vector<Case> cases = {
        {dir / "missing.json", "cannot be read"},
        {write("broken.json", "{\"AdInter\": tru"), "is not valid JSON"},
        {write("overflow.json", "{\"AdInter\": true, \"n\": 1e400}"), "is not valid JSON"},
        {write("array.json", "[1, 2]"), "must hold one JSON object"},
        {write("nested.json", "{\"AdInter\": true, \"x\": {\"y\": 1}}"), "key \"x\" holds object"},
        {write("null.json", "{\"x\": null}"), "key \"x\" holds null"},
    };
    for (const auto& c : cases) {
        // Gives the failing load something to discard; without it the empty key list after the
        // loop would prove nothing.
        service.setValue("AdInter", "true");
        std::string error;
        EXPECT_FALSE(service.loadFile(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // The message must name the file as well as the reason.
        EXPECT_NE(error.find(c.path.filename().string()), std::string::npos) << error;
    }
    subscribe();
    service.fetch({}, {});
    loop.drain();
    EXPECT_TRUE(service.keys().empty());

    std::string error;
    ASSERT_TRUE(
        service.loadFile(write("good.json", "// comment\n{\"AdInter\": true, \"moregames\": \"m\"}"), error))
        << error;
    service.fetch({}, {});
    loop.drain();
    EXPECT_EQ(service.keys(), (std::vector<std::string>{"AdInter", "moregames"}));
}

}  // namespace
}  // namespace eng
