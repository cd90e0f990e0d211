/*
 * Checks the sale of the stolen items: listing the bag, selling it, and paying the proceeds into
 * the stored coins after a delay. SellAllItems empties the bag and resets the displays at once,
 * while the sum waits in totalMoney until about 1.5 s have passed or something interrupts the
 * wait. The tests step frames to either side of that moment and read the "coins" preference, which
 * must receive each sum exactly once. SetUp builds a fully wired panel, and one test builds
 * another after a scene load has destroyed the first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "tests/game/world/WorldFixture.h"

using game::Item;
using game::SalePanelManager;

namespace {

class Sale : public test::WorldFixture {
protected:
    // These point at the parts of the panel built last, since makePanel overwrites them on each
    // call.
    SalePanelManager* sale = nullptr;
    eng::Object* panel = nullptr;
    eng::Object* list = nullptr;
    eng::Object* coinEffect = nullptr;
    eng::Text* money = nullptr;
    eng::Text* noItems = nullptr;
    eng::Text* robbery = nullptr;

    void SetUp() override { sale = makePanel("SalePanel"); }

    SalePanelManager* makePanel(const std::string& name) {
        eng::Object* o = object(name);
        // Held inactive while the references are filled in, so the component does not wake with
        // empty fields. Activating it and running one frame then lets it start with everything in
        // place.
        o->setActive(false);
        auto* s = o->add<SalePanelManager>();
        s->salePanel = panel = object(name + "Window", false);
        s->itemListParent = list = object(name + "List");
        std::string err;
        s->itemEntryPrefab = w.scenes().prefab("SaleEntry", &err);
        EXPECT_TRUE(err.empty()) << err;
        s->coinsatt = coinEffect = object(name + "Coins", false);
        s->moneyText = money = text(name + "Money");
        s->noItemsText = noItems = text(name + "NoItems");
        s->roberycash = robbery = text(name + "Robbery", " 2000 ");
        o->setActive(true);
        frames(1);
        return s;
    }
    void bagWith(std::vector<std::pair<std::string, int>> items) {
        // The Vase alone gets an icon name; the rest get an empty one, which lets the list test
        // cover both cases.
        for (auto& [name, price] : items)
            Item::pickedItems(w).add(name, price, name == "Vase" ? "vase_icon" : "");
    }
    int coins() { return w.prefs().getInt("coins", 0); }
    std::vector<eng::Object*> entries() {
        std::vector<eng::Object*> out;
        for (auto& c : list->children())
            if (c->alive()) out.push_back(c.get());
        return out;
    }
};

TEST_F(Sale, SellingCreditsTheWholeBagOneAndAHalfSecondsLater) {
    w.prefs().setInt("coins", 100);
    rig->totalItemsPicked = 3;
    bagWith({{"Vase", 300}, {"Clock", 500}, {"Laptop", 1200}});
    sale->OpenSalePanel();
    sale->SellAllItems();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(coinEffect->activeSelf());
    EXPECT_TRUE(Item::pickedItems(w).empty());
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(noItems->object().activeSelf());
    EXPECT_EQ(robbery->text, " 0 ");
    EXPECT_EQ(rig->totalItemsPicked, 0);
    EXPECT_EQ(stealtext->text, "Items Picked: 0");
    EXPECT_EQ(events("game_play_2nd_levelcompleted"), 1);
    // 42 frames, just under 1.4 s, so the credit is still pending: 300 + 500 + 1200 = 2000 sits in
    // totalMoney and the stored 100 is untouched.
    seconds(1.4);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(sale->totalMoney, 2000);
    // Rounds to 5 frames and brings the total to 47, about 1.57 s, just past the delay. The coins
    // become 100 + 2000 = 2100.
    seconds(0.15);
    EXPECT_EQ(coins(), 2100);
    EXPECT_EQ(sale->totalMoney, 0);
    EXPECT_EQ(money->text, "2100");
    EXPECT_FALSE(coinEffect->activeSelf());
    EXPECT_EQ(leveltext->text, "Go & Drive Truck");
}

TEST_F(Sale, AnEmptySaleShowsNoCoinsButStillResetsAndReports) {
    w.prefs().setInt("coins", 40);
    sale->SellAllItems();
    EXPECT_FALSE(coinEffect->activeSelf());
    EXPECT_EQ(robbery->text, " 0 ");
    EXPECT_EQ(events("game_play_2nd_levelcompleted"), 1);
    // The closing steps still run after the delay when there is nothing to pay: the balance is
    // written out and the next objective appears.
    seconds(1.6);
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(money->text, "40");
    EXPECT_EQ(leveltext->text, "Go & Drive Truck");
}

TEST_F(Sale, SalesWithinTheCreditDelayReachCoinsExactlyOnce) {
    bagWith({{"Laptop", 2000}});
    sale->SellAllItems();
    seconds(1);
    // The second sale, with an empty bag, falls inside the first one's delay. It must neither drop
    // the waiting 2000 nor pay it twice, which would give 4000.
    sale->SellAllItems();
    seconds(3);
    EXPECT_EQ(coins(), 2000);
}

TEST_F(Sale, PendingProceedsAreCreditedWhenThePanelGoesAwayOrTheAppPausesOrQuits) {
    const std::vector<std::pair<const char*, std::function<void(eng::World&)>>> cases = {
        {"scene unload", [](eng::World& world) { ASSERT_TRUE(world.scenes().loadNow(0)); }},
        {"app paused", [](eng::World& world) { world.applicationPause(true); }},
        {"app quits", [](eng::World& world) { world.platform().quit(); }},
    };
    for (auto& [what, interrupt] : cases) {
        SCOPED_TRACE(what);
        // The scene load destroys the panel and the hub objects, so the next case needs new ones.
        // After a pause the panel is still there and is used again.
        if (!SalePanelManager::instance) {
            placeHub();
            sale = makePanel("SalePanel");
        }
        w.prefs().setInt("coins", 10);
        bagWith({{"Vase", 300}, {"Clock", 500}});
        sale->SellAllItems();
        // A third of the delay, so the 300 + 500 is still waiting when the interruption comes and
        // must be paid at once: 10 + 800 = 810.
        seconds(0.5);
        interrupt(w);
        EXPECT_EQ(coins(), 810);
        // Runs well past the moment at which the ordinary credit would have fallen due.
        seconds(2);
        EXPECT_EQ(coins(), 810);  // and never twice
        w.applicationPause(false);
    }
}

TEST_F(Sale, CoinsSaturateAtTheTopOfTheRange) {
    w.prefs().setInt("coins", std::numeric_limits<int32_t>::max() - 10);
    // The two prices alone add up to 4294967294, which would wrap to -2 in 32 bits, so the sum has
    // to be held back before the balance is even added.
    bagWith(
        {{"Laptop", std::numeric_limits<int32_t>::max()}, {"Clock", std::numeric_limits<int32_t>::max()}});
    sale->SellAllItems();
    seconds(2);
    EXPECT_EQ(coins(), std::numeric_limits<int32_t>::max());
}

TEST_F(Sale, TheListHasOneEntryPerBaggedItemWithNamePriceAndIcon) {
    bagWith({{"Vase", 300}, {"Clock", 500}});
    sale->OpenSalePanel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(noItems->object().activeSelf());
    auto shown = entries();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getInChildren<eng::Text>()->text, "Vase_300");
    EXPECT_EQ(shown[0]->getInChildren<eng::Image>()->sprite, "vase_icon");
    EXPECT_EQ(shown[1]->getInChildren<eng::Text>()->text, "Clock_500");
    // With an empty icon name the entry keeps the sprite of its prefab.
    EXPECT_EQ(shown[1]->getInChildren<eng::Image>()->sprite, "template");
    EXPECT_TRUE(w.log().contains("Clock_500"));
    sale->PopulateSaleItems();  // rebuilding replaces the entries
    EXPECT_EQ(entries().size(), 2u);
}

TEST_F(Sale, OpeningWithAnEmptyBagShowsOnlyTheNoItemsText) {
    sale->OpenSalePanel();
    EXPECT_TRUE(noItems->object().activeSelf());
    EXPECT_TRUE(entries().empty());
}

TEST_F(Sale, EveryFinishedTheftRebuildsTheList) {
    // as in the scene, the list sits in the panel, which is hidden while the player steals
    list->transform().setParent(&panel->transform());
    Item* vase = item("Vase", 300, true, "vase_icon");
    vase->PikBox(hand());
    seconds(0.6);
    ASSERT_EQ(entries().size(), 1u);
    // The entries lie under a hidden panel, so the lookup has to include inactive objects.
    EXPECT_EQ(entries()[0]->getInChildren<eng::Text>(true)->text, "Vase_300");
    EXPECT_EQ(entries()[0]->getInChildren<eng::Image>(true)->sprite, "vase_icon");
    EXPECT_TRUE(w.log().contains("Vase_300"));
}

TEST_F(Sale, ASecondPanelDestroysItsOwnObject) {
    eng::Object* o = object("Duplicate");
    o->add<SalePanelManager>();
    // The object was active when the component was added, so the duplicate is already gone when
    // add returns, with no frame in between. The first panel stays the shared instance.
    EXPECT_FALSE(o->alive());
    EXPECT_EQ(SalePanelManager::instance.get(), sale);
}

}  // namespace
