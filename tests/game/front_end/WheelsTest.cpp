/*
 * Tests two prize wheels: one pays by the slot its final angle falls in, the other draws a slice,
 * computes an end angle from it and pays the mirrored slice. The pure index functions are checked
 * first with tables, and the scene tests then use them to work out what a random spin must have
 * paid. Tests advance time with run(), so a spin needs enough of it before its result is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/SfxPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCollider2D.h"
#include "game/front_end/progression/RewardItemComponent.h"
#include "game/front_end/progression/SpinWheel.h"
#include "game/front_end/progression/SpinWheelController.h"
#include "game/front_end/progression/WheelManager.h"
#include "tests/game/front_end/LaunchFixture.h"

using game::SpinWheel;
using game::SpinWheelController;
using game::WheelManager;

namespace {

TEST(MoneyWheel, EveryAngleLandsOnASlotFromOneToEight) {
    struct Case {
        float degrees;
        int slot;
    };
    // Angles wrap into one turn and are cut into 45-degree slots counted from 1: 765 is two turns
    // plus 45, which opens slot 2, and -10 becomes 350, inside slot 8.
    const Case cases[] = {
        {0.0f, 1},   {44.9f, 1},  {45.0f, 2},  {50.0f, 2},  {100.0f, 3}, {315.0f, 8},
        {359.9f, 8}, {360.0f, 1}, {-10.0f, 8}, {765.0f, 2}, {-1e-6f, 8},  // reads back as 360 in float: still
                                                                          // the last slot
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinWheel::slotAt(c.degrees, 8), c.slot) << c.degrees;
    const int prizes[] = {0, 100, 500, 100, 100, 200, 100, 200, 300, 0};
    for (int slot = 0; slot <= 9; ++slot)
        EXPECT_EQ(WheelManager::prize(slot), prizes[slot]) << slot;
}

TEST(CoinWheel, TheSliceUnderTheNeedleMirrorsTheDrawnIndex) {
    // The result is the count minus the index, wrapped: 8 - 3 = 5, while 0 stays 0 instead of
    // becoming 8.
    EXPECT_EQ(SpinWheelController::paidSlice(0, 8), 0);
    EXPECT_EQ(SpinWheelController::paidSlice(3, 8), 5);
    EXPECT_EQ(SpinWheelController::paidSlice(7, 8), 1);
}

class Wheels : public test::LaunchWorld {
protected:
    SpinWheelController* coin = nullptr;
    eng::SfxPlayer* sfx = nullptr;

    void placeCoinWheel() {
        eng::Object* o = make("CoinWheel");
        coin = o->add<SpinWheelController>();
        coin->Wheel = make("Wheel", o);
        // Slice i pays (i + 1) * 10 under its own sprite name, so an amount or icon seen later
        // identifies one slice.
        for (int i = 0; i < 8; ++i) {
            coin->rewards.push_back({"coins_" + std::to_string(i), (i + 1) * 10});
            eng::Object* slice = make("Slice", coin->Wheel.get());
            auto* view = slice->add<game::RewardItemComponent>();
            view->Icon = slice->add<eng::Image>();
            view->CountText = make("Count", slice)->add<eng::Text>();
            coin->rewardItemComponents.push_back(view);
        }
        // The needle, sound and advert button start inactive and the spin button active, the
        // reverse of what a spin should leave, so the checks after TurnWheel() see real changes.
        coin->SpinWheelArrowCollider = make("Needle", o, false)->add<eng::UiCollider2D>();
        coin->ResultPanel = make("Result", o);
        coin->ResultIcon = make("Icon", coin->ResultPanel.get())->add<eng::Image>();
        coin->ResultCount = make("Count", coin->ResultPanel.get())->add<eng::Text>();
        coin->soundbg = make("Sound", o, false);
        coin->watchadbutton = make("WatchAd", o, false);
        coin->spinbutton = make("Spin", o);
        sfx = o->add<eng::SfxPlayer>();
        coin->soundPlayer = sfx;
        coin->awake();  // the fields are set after creation here: hide the result as at creation
        frame();
    }
};

TEST_F(Wheels, ACoinSpinEndsOnItsSliceAndPaysItOnce) {
    placeCoinWheel();
    coin->Init();
    EXPECT_EQ(coin->rewardItemComponents[4]->CountText->text, "50");
    EXPECT_FALSE(coin->ResultPanel->activeSelf());
    w.prefs().setInt("coins", 0);
    coin->OnTriggerNeedle();
    EXPECT_TRUE(sfx->played().empty());  // idle: no tick

    coin->TurnWheel();
    // The draw is random, so index and end angle are captured here and later expectations derive
    // from them.
    const int k = coin->_randomRewardIndex;
    const float end = coin->_endAngle;
    // The wheel turns negatively by whole turns plus k slices of 45 degrees. With k = 3 and 12
    // turns the end is -4455; taking 135 off 4455 leaves 4320, exactly 12 turns.
    const float turns = (-end - static_cast<float>(k * 45)) / 360.0f;
    EXPECT_EQ(turns, std::round(turns));
    EXPECT_GE(turns, 10.0f);
    EXPECT_LE(turns, 14.0f);
    EXPECT_GE(coin->_maxRotationTime, 5.0f);
    EXPECT_LE(coin->_maxRotationTime, 9.0f);
    EXPECT_TRUE(coin->SpinWheelArrowCollider->object().activeSelf());
    EXPECT_TRUE(coin->soundbg->activeSelf());
    EXPECT_FALSE(coin->spinbutton->activeSelf());
    EXPECT_TRUE(coin->watchadbutton->activeSelf());
    coin->OnTriggerNeedle();
    EXPECT_EQ(sfx->played(), (std::vector<std::string>{"spin_tuk"}));

    run(1);
    coin->TurnWheel();  // ignored while turning
    EXPECT_EQ(coin->_endAngle, end);
    // With the second already run this makes 9.1 s, just past the longest rotation of 9.
    run(8.1);
    EXPECT_FALSE(coin->_isStarted);
    EXPECT_FALSE(coin->soundbg->activeSelf());
    EXPECT_FALSE(coin->SpinWheelArrowCollider->enabled());
    const int j = SpinWheelController::paidSlice(k, 8);
    EXPECT_TRUE(coin->ResultPanel->activeSelf());
    EXPECT_EQ(coin->ResultCount->text, "x" + std::to_string((j + 1) * 10));
    EXPECT_EQ(coin->ResultIcon->sprite, "coins_" + std::to_string(j));
    EXPECT_NEAR(coin->Wheel->transform().eulerAngles().z, eng::repeat(end, 360.0f), 0.05f);
    EXPECT_EQ(w.prefs().getInt("coins", 0), (j + 1) * 10);
    run(3.4);
    EXPECT_FALSE(coin->ResultPanel->activeSelf());
    run(5);
    EXPECT_EQ(w.prefs().getInt("coins", 0), (j + 1) * 10);
    EXPECT_FALSE(coin->spinbutton->activeSelf());
    coin->trychange();
    EXPECT_TRUE(coin->spinbutton->activeSelf());
    EXPECT_FALSE(coin->watchadbutton->activeSelf());
}

TEST_F(Wheels, ShowResultPaysTheMirroredSliceAndNothingWithoutAPanel) {
    placeCoinWheel();
    w.prefs().setInt("coins", 7);
    // Index 3 mirrors to slice 5, worth 60: 7 + 60 = 67. With no panel the payment is skipped
    // along with the display.
    coin->ShowResult(3);
    EXPECT_EQ(coin->ResultCount->text, "x60");
    EXPECT_EQ(w.prefs().getInt("coins", 0), 67);
    coin->ResultPanel = nullptr;
    coin->ShowResult(3);
    EXPECT_EQ(w.prefs().getInt("coins", 0), 67);
}

TEST_F(Wheels, AFirstMoneySpinCostsTheWholeBalanceAndPaysOneSlot) {
    // Created inactive and activated after wiring, so the wheel starts with its fields filled in.
    eng::Object* o = make("Money", nullptr, false);
    auto* money = o->add<WheelManager>();
    money->text = make("Balance", o)->add<eng::Text>();
    money->go = make("NoMoney", o, false);
    money->win = make("Win", o, false);
    money->winT = make("Prize", money->win.get())->add<eng::Text>();
    o->setActive(true);
    frame();
    EXPECT_EQ(money->text->text, "300");
    // The first spin takes all 300. With nothing left, the second shows the no-money object and
    // takes nothing.
    money->Spin();
    EXPECT_EQ(w.prefs().getInt("money", -1), 0);
    money->Spin();
    EXPECT_TRUE(money->go->activeSelf());
    EXPECT_EQ(w.prefs().getInt("money", -1), 0);
    run(14);
    // The balance was 0 after the debit, so it now equals the prize; the slot read from the
    // resting angle must lead to the same amount.
    const int balance = w.prefs().getInt("money", -1);
    EXPECT_TRUE(balance == 100 || balance == 200 || balance == 300 || balance == 500) << balance;
    EXPECT_EQ(money->winT->text, std::to_string(balance));
    EXPECT_EQ(money->text->text, std::to_string(balance));
    const int slot = SpinWheel::slotAt(o->transform().eulerAngles().z, 8);
    EXPECT_EQ(WheelManager::prize(slot), balance);
}

}  // namespace
