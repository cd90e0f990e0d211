/*
 * Checks the order in which an event calls its handlers, removal by token, and what happens when a
 * handler changes the subscriptions while a raise is running.
 */
#include "engine/services/SdkEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

TEST(SdkEvent, HandlersRunInSubscriptionOrderAndTokensRemoveOne) {
    SdkEvent<int> event;
    std::vector<std::string> heard;
    event.subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
    const SdkToken b = event.subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    event.subscribe([&](int v) { heard.push_back("c" + std::to_string(v)); });

    event.raise(1);
    EXPECT_TRUE(event.unsubscribe(b));
    EXPECT_FALSE(event.unsubscribe(b));
    event.raise(2);

    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(event.size(), 2u);
}

TEST(SdkEvent, ChangesDuringARaiseApplyFromTheNextRaise) {
    SdkEvent<> event;
    std::vector<std::string> heard;
    // Declared ahead of the first handler, which captures it by reference; the real token is
    // stored before the first raise.
    SdkToken second = 0;
    event.subscribe([&] {
        heard.push_back("first");
        event.unsubscribe(second);  // removed before its turn: skipped at once
        event.subscribe([&] { heard.push_back("late"); });
    });
    second = event.subscribe([&] { heard.push_back("second"); });

    event.raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    // The first handler subscribes another "late" here, but that one waits for the following
    // raise, so "late" is heard once, not twice.
    event.raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
}  // namespace eng
