#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Log, KeepsABoundedWindowWithRunningNumbers) {
    Log log;
    log.setCapacity(3);
    for (int i = 0; i < 5; ++i)
        log.info("line " + std::to_string(i));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines().front().text, "line 2");
    EXPECT_EQ(log.lines().front().seq, 2u);
    EXPECT_EQ(log.firstSeq(), 2u);
    EXPECT_EQ(log.nextSeq(), 5u);
    EXPECT_FALSE(log.contains("line 1"));
    EXPECT_TRUE(log.contains("line 4"));

    // a cursor from before the window starts at its oldest line; one inside it skips what was read
    ASSERT_NE(log.findFrom(0, "line"), nullptr);
    EXPECT_EQ(log.findFrom(0, "line")->seq, 2u);
    EXPECT_EQ(log.findFrom(4, "line")->seq, 4u);
    EXPECT_EQ(log.findFrom(5, "line"), nullptr);
    EXPECT_EQ(log.findFrom(3, "line 2"), nullptr);

    log.clear();  // the numbering goes on
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(log.firstSeq(), 5u);
    log.error("after");
    EXPECT_EQ(log.lines().front().seq, 5u);
    EXPECT_EQ(log.lines().front().level, LogLevel::Error);

    log.setCapacity(0);  // at least one line is kept
    log.warning("last");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().text, "last");
}

TEST(Log, SinksSeeEveryLineInOrderEvenWhenTheWindowIsSmall) {
    Log log;
    log.setCapacity(1);
    std::vector<std::pair<uint64_t, std::string>> seen;
    int id = log.addSink([&](const LogLine& l) {
        seen.emplace_back(l.seq, l.text);
        if (l.text == "outer") log.info("inner");  // writes from a sink keep the numbering in order
    });
    log.info("outer");
    log.info("next");
    log.removeSink(id);
    log.info("unseen");
    const std::vector<std::pair<uint64_t, std::string>> expected = {{0, "outer"}, {1, "inner"}, {2, "next"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(log.lines().front().seq, 3u);
}

TEST(Log, TextIsNeverAFormat) {
    Log log;
    log.info("%s%n%x {} {0}");
    EXPECT_EQ(log.lines().front().text, "%s%n%x {} {0}");
}

}  // namespace
}  // namespace eng
