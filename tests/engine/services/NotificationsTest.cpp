/*
 * Checks permission requests, the life of a scheduled notification and the text form of fire
 * times. A notification moves from scheduled to displayed when the test passes a time to showDue,
 * so no real clock is involved. Besides the resulting states, the tests read the recorded call
 * log, which makes its text format part of what is checked.
 */
#include "engine/services/Notifications.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t k2027 = 1'798'761'600LL * kSecond;  // 2027-01-01T00:00:00

TEST(Notifications, PermissionIsTestedAndGrantedOnRequest) {
    Notifications n;
    const std::string permission = "android.permission.POST_NOTIFICATIONS";
    EXPECT_FALSE(n.hasPermission(permission));
    // A refused request leaves the permission ungranted but is still logged, hence the count of 2
    // below.
    n.setGrantOnRequest(false);
    n.requestPermission(permission);
    EXPECT_FALSE(n.hasPermission(permission));
    n.setGrantOnRequest(true);
    n.requestPermission(permission);
    EXPECT_TRUE(n.hasPermission(permission));
    EXPECT_EQ(n.calls().count("requestPermission"), 2u);
}

TEST(Notifications, ScheduledNotificationsGetIdsInOrderAndFollowCancelAndRemove) {
    Notifications n;
    n.registerChannel(
        {"default_channel", "General", "General notifications", Notifications::Importance::Default});
    const int first =
        n.schedule({"We miss you!", "Come back", k2027 + 100 * kSecond, "", ""}, "default_channel");
    const int second =
        n.schedule({"Two", "b", k2027 + 10 * kSecond, "icon_small", "icon_large"}, "default_channel");
    const int third = n.schedule({"Three", "c", k2027 + 10 * kSecond, "", ""}, "default_channel");
    EXPECT_EQ(std::vector<int>({first, second, third}), std::vector<int>({1, 2, 3}));

    n.cancelScheduled(third);
    // The bound is inclusive: second fires at exactly this time and is shown, while first is due
    // 90 seconds later and stays scheduled.
    n.showDue(k2027 + 10 * kSecond);
    EXPECT_EQ(n.find(first)->state, Notifications::State::Scheduled);
    EXPECT_EQ(n.find(second)->state, Notifications::State::Displayed);
    EXPECT_EQ(n.find(third)->state, Notifications::State::Cancelled);

    n.cancelScheduled(second);  // already shown: cancelling does not take it from the tray
    EXPECT_EQ(n.find(second)->state, Notifications::State::Displayed);
    n.removeDisplayed(second);
    n.removeDisplayed(first);  // not shown: nothing to remove
    EXPECT_EQ(n.find(second)->state, Notifications::State::Removed);
    EXPECT_EQ(n.find(first)->state, Notifications::State::Scheduled);
    EXPECT_EQ(n.find(99), nullptr);

    ASSERT_EQ(n.channels().size(), 1u);
    // Entry 0 is the channel registration, so the first schedule call is entry 1. Empty icon names
    // print as empty quotes.
    EXPECT_EQ(n.calls().at(1), (Call{"schedule",
                                     "id=1 channel=default_channel title=\"We miss you!\" text=\"Come back\" "
                                     "fire=2027-01-01T00:01:40 smallIcon=\"\" largeIcon=\"\""}));
}

TEST(Notifications, FireTimesPrintAsCalendarTime) {
    EXPECT_EQ(Notifications::formatTime(0), "1970-01-01T00:00:00");
    // One second before the year boundary must roll back every field; the next case covers the
    // leap day of 2000, a century year that is a leap year.
    EXPECT_EQ(Notifications::formatTime(k2027 - kSecond), "2026-12-31T23:59:59");
    EXPECT_EQ(Notifications::formatTime(951'782'400LL * kSecond), "2000-02-29T00:00:00");
}

}  // namespace
}  // namespace eng
