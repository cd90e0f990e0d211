/*
 * Checks how stored claim times are read, how the remaining wait is worded, and how the seven-day
 * reward ladder moves. The first two tests call plain functions. The others place a reward panel
 * in a test world, let a frame run and read its label and buttons. The stored day counts from zero
 * while the label counts from one, and the stored time is when the next reward falls due, so
 * claims are driven by moving the wall clock.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/progression/ClaimTime.h"
#include "game/front_end/progression/DailyReward.h"
#include "tests/game/front_end/LaunchFixture.h"

using game::DailyReward;

namespace {

TEST(ClaimTime, ReadsIsoAndTheOlderRegionalForms) {
    struct Case {
        const char* text;
        const char* locale;
        const char* utc;  // nullptr: unreadable
    };
    // The locale settles the order of ambiguous dates: 03/01 with no locale is 1 March, and so is
    // 01/03 in en-GB. A part above 12 can only be the day, so 25/12 and 12/25 are read whatever
    // the locale prefers. 12:05 AM becomes 00:05. Impossible dates, a missing time, hour 25 and
    // trailing words are refused, and no reading shifts the time zone.
    const Case cases[] = {
        {"2027-03-01T10:00:00Z", "", "2027-03-01T10:00:00Z"},
        {"2027-03-01T10:00:00Z", "de-DE", "2027-03-01T10:00:00Z"},
        {"03/01/2027 10:00:00", "", "2027-03-01T10:00:00Z"},
        {"3/1/2027 10:00:00 AM", "en-US", "2027-03-01T10:00:00Z"},
        {"3/1/2027 12:05:09 AM", "en-US", "2027-03-01T00:05:09Z"},
        {"3/1/2027 12:05:09 PM", "en-US", "2027-03-01T12:05:09Z"},
        {"01/03/2027 10:00:00", "en-GB", "2027-03-01T10:00:00Z"},
        {"25/12/2027 23:59:59", "", "2027-12-25T23:59:59Z"},
        {"12/25/2027 23:59:59", "fr-FR", "2027-12-25T23:59:59Z"},
        {"01.03.2027 10:00:00", "de-DE", "2027-03-01T10:00:00Z"},
        {"1-3-2027 10:00:00", "nl-NL", "2027-03-01T10:00:00Z"},
        {"2027/03/01 9:00:00", "ja-JP", "2027-03-01T09:00:00Z"},
        {"2027-03-01 10:00:00", "sv-SE", "2027-03-01T10:00:00Z"},
        {"29/02/2028 10:00:00", "en-GB", "2028-02-29T10:00:00Z"},
        {"29/02/2027 10:00:00", "en-GB", nullptr},
        {"13/13/2027 10:00:00", "", nullptr},
        {"03/01/2027 10:00:00 tomorrow", "", nullptr},
        {"03/01/2027", "", nullptr},
        {"yesterday", "", nullptr},
        {"2027-03-01T25:00:00Z", "", nullptr},
    };
    for (const Case& c : cases) {
        int64_t us = 0;
        const bool read = game::parseClaimTime(c.text, c.locale, us);
        EXPECT_EQ(read, c.utc != nullptr) << c.text << " in " << c.locale;
        // Unreadable cases have a null expectation, which must not be compared as text.
        if (read && c.utc) {
            EXPECT_EQ(eng::formatIso8601(us), c.utc) << c.text << " in " << c.locale;
        }
    }
    int64_t back = 0;
    // What the game writes today must read back exactly even under a locale with another date
    // order. The value is a whole number of seconds.
    ASSERT_TRUE(game::parseClaimTime(game::formatClaimTime(1'800'000'123'000'000), "de-DE", back));
    EXPECT_EQ(back, 1'800'000'123'000'000);
}

TEST(DailyRewardText, WaitsShowTotalHours) {
    const int64_t s = eng::kMicros;
    // Fractions are cut, not rounded: 59.5 s shows 59. Hours run on past a day, so 100 h and 61 s
    // gives 100:01:01.
    EXPECT_EQ(DailyReward::waitText(59 * s + s / 2), "Next reward in: 00:00:59");
    EXPECT_EQ(DailyReward::waitText((23 * 3600 + 59 * 60 + 59) * s), "Next reward in: 23:59:59");
    EXPECT_EQ(DailyReward::waitText(24 * 3600 * s), "Next reward in: 24:00:00");
    EXPECT_EQ(DailyReward::waitText((100 * 3600 + 61) * s), "Next reward in: 100:01:01");
}

class Daily : public test::LaunchWorld {
protected:
    DailyReward* reward = nullptr;
    eng::Object* panel = nullptr;

    // Can be called again in one test: it points the fields at a new panel. The frame comes last,
    // so the panel is updated with its buttons and label in place.
    void place() {
        panel = make("Daily");
        reward = panel->add<DailyReward>();
        reward->dalyrewardPanel = panel;
        reward->CoinsEffects = make("Coins", panel, false);
        reward->claimButton = make("Claim", panel)->add<eng::Button>();
        reward->watchAdButton = make("WatchAd", panel)->add<eng::Button>();
        reward->timerText = make("Status", panel)->add<eng::Text>();
        for (int i = 0; i < 7; ++i) {
            eng::Object* day = make("Day", panel);
            day->add<eng::Image>();
            reward->dayButtons.push_back(day->add<eng::Button>());
        }
        frame();
    }
    std::string status() { return reward->timerText->text; }
    // Both conditions matter, since a visible button that cannot be pressed is no offer.
    bool claimShown() {
        return reward->claimButton->object().activeSelf() && reward->claimButton->interactable;
    }
    // Zero-based index of the day button that can be pressed, or -1 for none. If several could be
    // pressed the highest would win.
    int greenDay() {
        int green = -1;
        for (int i = 0; i < 7; ++i)
            if (reward->dayButtons[static_cast<std::size_t>(i)]->interactable) green = i;
        return green;
    }
};

TEST_F(Daily, AStoredDayOutsideTheLadderIsHeldToItsEndsAndLeftStored) {
    struct Case {
        int stored;
        const char* status;
        int green;
    };
    // -3 is treated as index 0 and shown as day 1, 3 is day 4, and 9 lies past the end. The stored
    // number itself is not corrected by showing the panel.
    const Case cases[] = {
        {-3, "Day 1 reward available!", 0},
        {3, "Day 4 reward available!", 3},
        {9, "All rewards claimed!", -1},
    };
    for (const Case& c : cases) {
        w.prefs().setInt(DailyReward::CurrentDayKey, c.stored);
        place();
        EXPECT_EQ(status(), c.status) << c.stored;
        EXPECT_EQ(greenDay(), c.green) << c.stored;
        EXPECT_EQ(w.prefs().getInt(DailyReward::CurrentDayKey, 0), c.stored);
        // The old panel must be gone before the next round changes the store and places its own.
        panel->world().destroy(panel);
        frame();
    }
    // a negative day claims day 1 and pays its 500
    w.prefs().setInt(DailyReward::CurrentDayKey, -3);
    w.prefs().setInt("coins", 0);
    place();
    reward->ClaimReward();
    EXPECT_EQ(w.prefs().getInt("coins", 0), 500);
    // The next day follows from the clamped index, 0 + 1, not from the stored -3.
    EXPECT_EQ(w.prefs().getInt(DailyReward::CurrentDayKey, 0), 1);
}

TEST_F(Daily, AnUnreadableStoredTimeIsDueWithAWarningAndKeptUntilTheClaim) {
    w.prefs().setInt(DailyReward::CurrentDayKey, 2);
    w.prefs().setString(DailyReward::LastClaimTimeKey, "mardi 2 mars");
    place();
    EXPECT_TRUE(loggedContaining("unreadable LastClaimTime \"mardi 2 mars\""));
    EXPECT_EQ(status(), "Day 3 reward available!");
    EXPECT_TRUE(claimShown());
    EXPECT_EQ(w.prefs().getString(DailyReward::LastClaimTimeKey, ""), "mardi 2 mars");
    reward->ClaimReward();
    // The claim stores the moment 24 hours ahead, not the moment of the claim. No frame runs in
    // between, so the clock reads the same and the comparison can be exact.
    const int64_t next = w.wallClock().utcNowUs(w.time().realUs) + 24LL * 3600 * eng::kMicros;
    EXPECT_EQ(w.prefs().getString(DailyReward::LastClaimTimeKey, ""), eng::formatIso8601(next));
    EXPECT_EQ(w.prefs().getInt(DailyReward::CurrentDayKey, 0), 3);
}

TEST_F(Daily, TheLadderPaysDaysOneAndTwoAndStopsAfterSeven) {
    w.prefs().setInt("coins", 0);
    place();
    // Balances after each claim, not single payments: day 1 adds 500, day 2 adds 1000, and the
    // later days add no coins.
    const int paid[] = {500, 1500, 1500, 1500, 1500, 1500, 1500};
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(greenDay(), day);
        reward->ClaimReward();
        reward->ClaimReward();  // not due again yet
        EXPECT_EQ(w.prefs().getInt("coins", 0), paid[day]) << "day " << day + 1;
        EXPECT_EQ(w.prefs().getInt(DailyReward::CurrentDayKey, 0), day + 1);
        // Moves the wall clock to the exact due time without simulating a day of frames. The next
        // frame then offers the following day.
        w.wallClock().advance(24LL * 3600 * eng::kMicros);
        frame();
    }
    EXPECT_EQ(status(), "All rewards claimed!");
    EXPECT_EQ(greenDay(), -1);
    EXPECT_FALSE(reward->claimButton->object().activeSelf());
    // Past the last day a claim changes neither the day nor the coins.
    reward->ClaimReward();
    EXPECT_EQ(w.prefs().getInt(DailyReward::CurrentDayKey, 0), 7);
    EXPECT_EQ(w.prefs().getInt("coins", 0), 1500);
}

}  // namespace
