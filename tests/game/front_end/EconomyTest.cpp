/*
 * Checks the coin arithmetic, the seeding of missing balances and the coin label. All of them meet
 * in the stored "coins" value, so a change made by one is visible to the others without direct
 * calls between them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/ui/Text.h"
#include "game/front_end/economy/Coins.h"
#include "game/front_end/economy/GameEconomyManager.h"
#include "game/front_end/economy/UpDATEcOINS.h"
#include "tests/game/front_end/LaunchFixture.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class Economy : public test::LaunchWorld {
protected:
    // Reads -1 when the key is missing, which differs from an empty balance of 0.
    int coins() { return w.prefs().getInt("coins", -1); }
};

TEST_F(Economy, CreditsSaturateAndSpendsStopAtZero) {
    struct Case {
        int32_t start;
        int64_t credit, spend;
        int32_t after;
    };
    // Sums are held within 0 and the 32-bit maximum: kMax - 5 plus 10 gives kMax, and 50 minus 80
    // gives 0. A negative spend of -20 adds 20.
    const Case cases[] = {
        {50, 100, 0, 150}, {50, 0, 80, 0},   {kMax - 5, 10, 0, kMax}, {kMax, kMax, 0, kMax},
        {10, 0, kMax, 0},  {100, 0, 100, 0}, {0, 0, -20, 20},
    };
    for (const Case& c : cases) {
        w.prefs().setInt("coins", c.start);
        if (c.credit) game::creditCoins(w.prefs(), c.credit);
        if (c.spend) game::spendCoins(w.prefs(), c.spend);
        EXPECT_EQ(coins(), c.after) << c.start << " +" << c.credit << " -" << c.spend;
    }
}

TEST_F(Economy, SeedersWriteOnlyMissingKeys) {
    eng::Object* o = make("Economy");
    auto* economy = o->add<game::GameEconomyManager>();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(w.prefs().getInt("gems", -1), 10);
    // A stored 0 is a real balance, so seeding again must not restore 50.
    w.prefs().setInt("coins", 0);
    economy->InitializeEconomy();
    EXPECT_EQ(coins(), 0);
    economy->AddCoins(30);
    economy->SpendCoins(45);
    EXPECT_EQ(economy->GetCoins(), 0);
}

TEST_F(Economy, TheLabelSeedsAndFollowsEveryWriterByTheNextFrame) {
    eng::Object* o = make("Coins");
    auto* label = o->add<game::UpDATEcOINS>();
    label->CASH = o->add<eng::Text>();
    frame();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(label->CASH->text, "50");
    game::creditCoins(w.prefs(), 1200);
    frame();
    EXPECT_EQ(label->CASH->text, "1250");
    // Here the label changes within the call, with no frame needed.
    label->SpendCoins(2000);
    EXPECT_EQ(label->CASH->text, "0");
}

}  // namespace
