/*
 * Checks the local records kept by the analytics and attribution services: the typed events or
 * reports, the text log of calls, and the JSON lines file. Order is part of the contract
 * throughout, for events, for parameters within an event and for lines in the file. Expected texts
 * are compared whole, so a change in number format or quoting shows up here.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/Attribution.h"

namespace eng {
namespace {

using Expected = Analytics::Expected;

TEST(Analytics, EventsKeepTheirOrderedParametersAndAreRecordedAsCalls) {
    Analytics analytics;
    analytics.logEvent("game_start");
    analytics.logEvent("ad_impression",
                       {{"ad_platform", "MediationNet"}, {"value", 0.5}, {"count", int64_t{3}}});
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_TRUE(analytics.events()[0].params.empty());
    EXPECT_EQ(Analytics::describe(analytics.events()[1]),
              "ad_impression ad_platform=MediationNet value=0.5 count=3");
    // Each logged event is also one recorded call, so the second event is call 1 and its text
    // equals what describe gives.
    EXPECT_EQ(analytics.calls().at(1),
              (Call{"logEvent", "ad_impression ad_platform=MediationNet value=0.5 count=3"}));
}

TEST(Analytics, FindEventMatchesNameAndParametersInOrderFromACursor) {
    Analytics analytics;
    analytics.logEvent("ad_impression",
                       {{"ad_platform", "MediationNet"}, {"ad_source", "Net A"}, {"value", 0.5}});
    analytics.logEvent("level_done");
    analytics.logEvent("ad_impression", {{"ad_platform", "MediationNet"}, {"value", 2.0}});

    struct Case {
        const char* name;
        Expected expected;
        std::size_t from;
        std::optional<std::size_t> found;
    };
    // The log holds ad_impression at 0 and 2 and level_done at 1. The cursor is inclusive and the
    // result is an index into the whole log, so a search from 1 finds 2. Expected parameters may
    // skip some of the event's own, as ad_source and value do after ad_platform, but must keep
    // their order. Text must match exactly, so "NetA" is not "Net A". An event before the cursor
    // is not found.
    const std::vector<Case> cases = {
        {"ad_impression", {}, 0, 0},
        {"ad_impression", {}, 1, 2},
        {"ad_impression", {{"value", "2"}}, 0, 2},
        {"ad_impression", {{"value", "0.50"}}, 0, 0},  // numbers compare as numbers
        {"ad_impression", {{"ad_source", "Net A"}, {"value", "0.5"}}, 0, 0},
        {"ad_impression", {{"value", "0.5"}, {"ad_source", "Net A"}}, 0, std::nullopt},  // wrong order
        {"ad_impression", {{"ad_source", "NetA"}}, 0, std::nullopt},
        {"ad_platform", {}, 0, std::nullopt},
        {"level_done", {}, 2, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(analytics.findEvent(c.name, c.expected, c.from), c.found) << c.name;
}

TEST(Analytics, JsonLinesHoldEveryEventOnceWritingIsAsked) {
    const auto path = std::filesystem::path(NT_BINARY_DIR) / "analytics-test.jsonl";
    Analytics analytics;
    analytics.logEvent("before", {{"text", "a \"quoted\" b"}});
    std::string error;
    // Writing starts with the events already logged, so "before" lands in the file too; later
    // events follow until stopWriting.
    ASSERT_TRUE(analytics.writeJsonLines(path, error)) << error;
    analytics.logEvent("after", {{"n", int64_t{7}}, {"x", 0.25}});
    analytics.stopWriting();
    analytics.logEvent("not_written");

    std::ifstream in(path);
    // The ordered type keeps keys as they stand in the file, so the dumps check their order as
    // well. A plain json object would sort them.
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"before","params":{"text":"a \"quoted\" b"}})");
    EXPECT_EQ(lines[1].dump(), R"({"event":"after","params":{"n":7,"x":0.25}})");

    // A missing directory is not created; the call fails and says so.
    EXPECT_FALSE(
        analytics.writeJsonLines(std::filesystem::path(NT_BINARY_DIR) / "no-such-dir" / "x.jsonl", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST(Attribution, AdRevenueReportsAreKeptAndRecorded) {
    Attribution attribution;
    attribution.logAdRevenue(
        {"Net A", "mediation_max", 0.0125, "USD", {{"ad_unit", "u1"}, {"ad_type", "INTER"}}});
    ASSERT_EQ(attribution.reports().size(), 1u);
    EXPECT_EQ(attribution.reports()[0].extra.size(), 2u);
    // In the recorded line a value with a space is quoted and the others are bare. The extra pairs
    // follow the fixed fields in the order given.
    EXPECT_EQ(attribution.calls().at(0), (Call{"logAdRevenue",
                                               "network=\"Net A\" mediation=mediation_max revenue=0.0125 "
                                               "currency=USD ad_unit=u1 ad_type=INTER"}));
}

}  // namespace
}  // namespace eng
