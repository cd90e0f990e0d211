/*
 * Steals items through a flight into the hand and checks what lands in the bag, then checks the
 * loot sum that opens the way out of a level. The first group starts a pick, lets game time pass
 * until the item has landed, and reads the bag through the world, not through the item, so the bag
 * can be checked after the scene is gone. The second group wires an inactive tally to plain scene
 * objects, activates it, and hands it items directly, with no flight in between. Both lean on the
 * shared world fixture for frames, objects and logged events.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Math.h"
#include "tests/game/world/WorldFixture.h"

using game::Item;
using game::ItemPickUp;

namespace {

class Items : public test::WorldFixture {
protected:
    // Picks and lets the flight end.
    void steal(Item* it) {
        it->PikBox(hand());
        // The extra 0.1 s carries the wait past the landing frame, so on return the item is
        // already bagged and hidden.
        seconds(Item::kFlightSeconds + 0.1);
    }
    // Fetched from the world on each call instead of being kept in a field, so the same helper
    // works before and after a scene reload.
    const game::StolenGoods& bag() { return Item::pickedItems(w); }
};

TEST_F(Items, FlightEndsInTheHandThenTheItemIsBaggedAndHidden) {
    Item* vase = item("Vase", 300, true, "vase_icon");
    eng::Object* sparkle = object("Sparkle", false);
    vase->particles = sparkle;
    vase->PikBox(hand());
    // Two waits of 0.3 s bracket the landing: at 0.3 s the item is still visible and unbagged, at
    // 0.6 s it has arrived. A flight time outside that span breaks this test.
    seconds(0.3);
    EXPECT_TRUE(vase->isFlying());
    EXPECT_TRUE(bag().empty());
    EXPECT_TRUE(vase->object().activeSelf());
    seconds(0.3);
    EXPECT_FALSE(vase->isFlying());
    ASSERT_EQ(bag().size(), 1u);
    EXPECT_EQ(bag().items()[0].itemName, "Vase");
    EXPECT_EQ(bag().items()[0].price, 300);
    EXPECT_EQ(bag().items()[0].itemIcon, "vase_icon");
    EXPECT_FALSE(vase->object().activeSelf());
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_NEAR(glm::distance(vase->transform().position(), hand().position()), 0.0f, 1e-4f);
    auto* body = vase->object().get<eng::Rigidbody>();
    // Kinematic and without gravity, the body is no longer moved by physics, so the item stays
    // where the flight put it.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
}

TEST_F(Items, PickingAnItemAlreadyInTheBagLeavesTheBagAsItIs) {
    Item* vase = item("Vase", 300);
    steal(vase);
    // Landing hid the vase, so it is shown again before the second pick; the bag must still hold
    // one entry afterwards.
    vase->object().setActive(true);
    steal(vase);
    ASSERT_EQ(bag().size(), 1u);
    // after a sale emptied the bag the same item can be stolen again
    Item::pickedItems(w).clear();
    vase->object().setActive(true);
    steal(vase);
    EXPECT_EQ(bag().size(), 1u);
}

TEST_F(Items, APickWithoutABodyOrBeforeTheItemIsEnabledDoesNothing) {
    eng::Object* bare = object("Bare");
    auto* noBody = bare->add<Item>();
    noBody->manager = checkpoints();
    frames(1);
    eng::Object* later = object("Seed");
    later->add<eng::Rigidbody>();
    auto* disabled = later->add<Item>();
    disabled->manager = checkpoints();
    // Disabled before a frame has run, so this item has a body but was not enabled when picked;
    // the other one is enabled but has no body.
    disabled->setEnabled(false);
    frames(1);
    const glm::vec3 bareAt = bare->transform().position();
    noBody->PikBox(hand());
    disabled->PikBox(hand());
    seconds(1);
    EXPECT_TRUE(bag().empty());
    EXPECT_FALSE(noBody->isFlying());
    EXPECT_FALSE(disabled->isFlying());
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_TRUE(later->activeSelf());
    // An exact comparison: the refused pick must not move the item by even one step of a flight.
    EXPECT_EQ(bare->transform().position(), bareAt);
    EXPECT_FALSE(later->get<eng::Rigidbody>()->isKinematic());
}

TEST_F(Items, TheBagOutlivesAReloadAndItsIdsAreNeverReused) {
    steal(item("Vase", 300, true, "vase_icon"));
    steal(item("Clock", 500));
    const uint64_t firstId = bag().items()[0].id;
    const uint64_t secondId = bag().items()[1].id;
    EXPECT_NE(firstId, secondId);

    std::string err;
    // The reload destroys the scene's items, so whatever the bag still reports has to be its own
    // record of name, icon and price: 300 + 500 = 800.
    ASSERT_TRUE(w.scenes().loadNow(0, &err)) << err;
    EXPECT_EQ(w.findWithTag("Items"), nullptr);
    ASSERT_EQ(bag().size(), 2u);
    EXPECT_EQ(bag().items()[0].itemName, "Vase");
    EXPECT_EQ(bag().items()[0].itemIcon, "vase_icon");
    EXPECT_EQ(bag().items()[1].price, 500);
    EXPECT_EQ(bag().total(), 800);

    // The scene was replaced, so the hub is placed again before another item is stolen.
    placeHub();
    Item::pickedItems(w).clear();
    steal(item("Laptop", 1200));
    ASSERT_EQ(bag().size(), 1u);
    // Greater, not merely different: emptying the bag must not restart the numbering.
    EXPECT_GT(bag().items()[0].id, secondId);
}

// ---- the loot tally

class Tally : public test::WorldFixture {
protected:
    ItemPickUp* tally = nullptr;
    eng::Object* fence = nullptr;
    eng::Object* lockSign = nullptr;
    eng::Object* unlockSign = nullptr;
    eng::Object* escape = nullptr;
    eng::Object* coinsText = nullptr;
    eng::Object* waypoints = nullptr;
    eng::Object* waypoints1 = nullptr;
    eng::Object* coinEffect = nullptr;
    eng::Text* total = nullptr;
    eng::Text* target = nullptr;
    eng::Text* added = nullptr;

    void SetUp() override {
        eng::Object* o = object("Tally");
        // Inactive while it is being wired, so the tally's start runs in begin(), after the fields
        // below and a test's own changes are in place.
        o->setActive(false);
        tally = o->add<ItemPickUp>();
        tally->priceText = total = text("Total", "scene text");
        tally->levelCompletPrice = target = text("Target");
        tally->AddedPrice = added = text("Added");
        tally->coinsattarction = coinEffect = object("CoinEffect", false);
        tally->LockLevel = lockSign = object("Locked");
        tally->UnlockLockLevel = unlockSign = object("Unlocked");
        tally->fenceDoor = fence = object("FenceDoor");
        tally->escapetext = escape = object("Escape", false);
        tally->leveltextcoins = coinsText = object("LevelCoins");
        tally->waypointcanvas = waypoints = object("Waypoints");
        tally->waypointcanvas1 = waypoints1 = object("Waypoints1");
    }
    // Called again on a tally that is already active, this just runs one more frame.
    void begin() {
        tally->object().setActive(true);
        frames(1);
    }
    void pick(int price) {
        Item* it = item("Loot", price);
        tally->PickupItem(*it);
    }
};

TEST_F(Tally, StartShowsTheTargetUnderTheLockedSign) {
    tally->levelCompletionPrice = 1800;
    begin();
    EXPECT_EQ(ItemPickUp::instance.get(), tally);
    EXPECT_EQ(target->text, "1800");
    // The running total keeps the scene's text until the first pick; starting up writes the target
    // alone.
    EXPECT_EQ(total->text, "scene text");
    EXPECT_TRUE(lockSign->activeSelf());
    EXPECT_FALSE(unlockSign->activeSelf());
}

TEST_F(Tally, TheTargetUnlocksTheFenceDoorOnlyOnceReached) {
    struct Case {
        std::vector<int> prices;
        bool unlocked;
        int events;
    };
    // No target is set here, so the default of 2500 applies, and reaching it exactly counts. 1000
    // + 1499 stops at 2499 and stays locked, while -100 + 2600 gives 2500 and unlocks on the
    // second pick.
    const std::vector<Case> cases = {
        {{2499}, false, 0},      {{2500}, true, 1},      {{1000, 1499}, false, 0},
        {{1000, 1500}, true, 1}, {{3000, 100}, true, 2},  // every pick at or over the target reports again
        {{-100, 2600}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.prices));
        // One tally serves all cases, so the last case's state is undone by hand. The signs and
        // waypoints are not reset here: a locked case after an unlocked one depends on the calls
        // that follow to put them back.
        tally->totalPrice = 0;
        tally->isfencedoor = false;
        fence->tag = "Untagged";
        escape->setActive(false);
        coinsText->setActive(true);
        begin();
        tally->AfetrLevelcash();
        // Events pile up over the cases, so the count is compared with its value before this
        // case's picks.
        const int before = events("game_play_first_levelcompleted");
        for (int p : c.prices)
            pick(p);
        EXPECT_EQ(tally->isfencedoor, c.unlocked);
        EXPECT_EQ(fence->tag, c.unlocked ? "Door" : "Untagged");
        EXPECT_EQ(escape->activeSelf(), c.unlocked);
        EXPECT_EQ(coinsText->activeSelf(), !c.unlocked);
        EXPECT_EQ(unlockSign->activeSelf(), c.unlocked);
        EXPECT_EQ(lockSign->activeSelf(), !c.unlocked);
        EXPECT_EQ(waypoints->activeSelf(), c.unlocked);
        EXPECT_EQ(waypoints1->activeSelf(), c.unlocked);
        EXPECT_EQ(events("game_play_first_levelcompleted") - before, c.events);
    }
}

TEST_F(Tally, EachPickShowsItsPriceAndTheTotal) {
    begin();
    pick(300);
    EXPECT_EQ(added->text, " + 300");
    EXPECT_EQ(total->text, "300");
    pick(1200);
    EXPECT_EQ(added->text, " + 1200");
    EXPECT_EQ(total->text, "1500");
    EXPECT_TRUE(w.log().contains("Item picked: Loot | Total Price: 1500"));
}

TEST_F(Tally, TheSumSaturatesInsteadOfWrappingAround) {
    // With the target at the largest int, the first pick meets it exactly and the second would
    // overflow by 1; the sum must stay at the limit.
    tally->levelCompletionPrice = std::numeric_limits<int32_t>::max();
    begin();
    pick(std::numeric_limits<int32_t>::max());
    pick(1);
    EXPECT_EQ(tally->totalPrice, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(tally->isfencedoor);
    // The same at the lower end: 5 above the minimum, minus 10, would wrap, so it stops at the
    // minimum.
    tally->totalPrice = std::numeric_limits<int32_t>::min() + 5;
    pick(-10);
    EXPECT_EQ(tally->totalPrice, std::numeric_limits<int32_t>::min());
}

TEST_F(Tally, EachPickHidesTheCoinEffectTwoSecondsLater) {
    begin();
    pick(100);
    EXPECT_TRUE(coinEffect->activeSelf());
    seconds(1);
    pick(100);
    // 1.95 s after the first pick the effect is still on. The second pick does not postpone the
    // first one's hiding.
    seconds(0.95);
    EXPECT_TRUE(coinEffect->activeSelf());
    seconds(0.1);  // 2 s after the first pick, 1 s after the second
    EXPECT_FALSE(coinEffect->activeSelf());
}

TEST_F(Tally, AMissingPriceTextIsLoggedAndTheTallyStillCounts) {
    tally->priceText = nullptr;
    begin();
    EXPECT_TRUE(w.log().contains("priceText is not assigned!"));
    // Emptied so that the next check proves the pick logs the missing text again, apart from the
    // message at start.
    w.log().clear();
    pick(2500);
    EXPECT_TRUE(w.log().contains("priceText is not assigned!"));
    EXPECT_TRUE(tally->isfencedoor);
    EXPECT_EQ(events("game_play_first_levelcompleted"), 1);
}

}  // namespace
