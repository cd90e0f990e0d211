/*
 * Checks what a rewarded ad does to the stored coins when the hub asks for doubling, including a
 * repeated reward event and a hub destroyed before the reward arrives.
 */
#include <gtest/gtest.h>

#include "game/player_missions/GamePlayManager.h"
#include "tests/game/ads_remote/AdsFixture.h"

namespace {

// The hub's rewarded offers over a started ad manager, the rewarded unit loaded.
class HubRewards : public test::AdsWorld {
protected:
    game::GamePlayManager* hub = nullptr;

    void SetUp() override {
        svc.hub().registerAdFormat("rewarded", "reward-unit");
        started();
        hub = make("Hub", nullptr, false)->add<game::GamePlayManager>();
        step("loaded");
    }
    void step(const char* event) {
        std::string why;
        ASSERT_TRUE(svc.hub().applyAdStep({"rewarded", event}, why)) << why;
        frame();
    }
};

TEST_F(HubRewards, DoubleCoinsDoublesTheStoredBalanceOnce) {
    struct Row {
        int stored;
        int doubled;
    };
    // Twice 1,500,000,000 is 3,000,000,000, more than a 32-bit int holds, so the result stops at
    // 2,147,483,647.
    for (Row r : {Row{0, 0}, Row{120, 240}, Row{1'500'000'000, 2'147'483'647}}) {
        SCOPED_TRACE(r.stored);
        w.prefs().setInt("coins", r.stored);
        hub->Show_double();
        step("reward");
        // A repeated reward for the same showing must not double again: 120 becomes 240, not 480.
        step("reward");
        step("closed");
        EXPECT_EQ(w.prefs().getInt("coins"), r.doubled);
        step("loaded");
    }
}

TEST_F(HubRewards, AHubGoneBeforeTheRewardPaysNothing) {
    w.prefs().setInt("coins", 120);
    hub->Show_double();
    // The hub goes after the request but before the payout, so the pending reward has to notice
    // its absence.
    w.destroy(&hub->object());
    frame();
    step("reward");
    EXPECT_EQ(w.prefs().getInt("coins"), 120);
}

}  // namespace
