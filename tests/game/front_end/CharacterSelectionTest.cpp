/*
 * Runs the character carousel inside a minimal menu and checks browsing, buying, selecting and
 * unlocking by ad. A test stores its starting values, calls build to create and activate the
 * screen, then presses the buttons by calling their methods. Unlock flags and coins live in the
 * preference store, while the screen keeps its own copy of the balance, so several tests change
 * the store behind the screen's back. Selection leads on to the chase panel through the menu's
 * shared instance.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/progression/PlayerSelection.h"
#include "tests/game/ads_remote/AdsFixture.h"

using game::PlayerSelection;

namespace {

// A carousel of `n` characters priced 100, 200, ... (the first free), with its buttons, bars, labels
// and buy panel, inside a menu whose chase choice follows the selection.
class Carousel : public test::AdsWorld {
protected:
    PlayerSelection* sel = nullptr;
    // The test's own list in carousel order, so chars[i] is the object for index i. A second build
    // appends to it unless it is cleared first.
    std::vector<eng::Object*> chars;
    eng::Object *panel = nullptr, *chase = nullptr, *buy = nullptr, *select = nullptr, *buyPanel = nullptr,
                *model = nullptr, *notice = nullptr;

    // Wires the whole screen while the panel is inactive and activates it last, so its start code
    // finds every field set. `shown` is the starting index and may lie outside the range on
    // purpose.
    void build(int n, int shown = 0) {
        eng::Object* menuObject = make("Menu", nullptr, false);
        auto* menu = menuObject->add<game::MainMenuManager>();
        panel = make("CharacterPanel", nullptr, false);
        chase = make("ChasePanel", nullptr, false);
        menu->Playerselection = panel;
        menu->chasemodeSelection = chase;
        // The menu object is left inactive, so the instance is published by hand for the selection
        // screen to find.
        game::MainMenuManager::Instance = menu;
        sel = panel->add<PlayerSelection>();
        sel->selectedCharacterIndex = shown;
        model = make("Model", panel);
        for (int i = 0; i < n; ++i) {
            chars.push_back(make("Thief" + std::to_string(i), model));
            sel->characters.push_back(chars.back()->handle());
            sel->characterPrices.push_back(100 * i);
        }
        buy = make("BuyBtn", panel, false);
        select = make("SelectBtn", panel);
        buyPanel = make("BuyPanel", panel, false);
        notice = make("NotEnough", buyPanel, false);
        sel->buyButton = buy;
        sel->selectButton = select;
        sel->buypanel = buyPanel;
        sel->cheftmodel = model;
        sel->enoughCoinsText = notice;
        sel->healthBar = make("Health", panel)->add<eng::Image>();
        sel->powerBar = make("Power", panel)->add<eng::Image>();
        sel->strengthBar = make("Strength", panel)->add<eng::Image>();
        sel->priceText = make("Price", panel)->add<eng::Text>();
        sel->currencyText = make("Coins", panel)->add<eng::Text>();
        panel->setActive(true);
        frames(1);
    }
    std::string price() const { return sel->priceText->text; }
    int shownCount() const {
        int k = 0;
        for (eng::Object* c : chars)
            k += c->activeSelf();
        return k;
    }
};

TEST_F(Carousel, AFreshStoreUnlocksOnlyTheFirstAndOnlyExactlyOneCounts) {
    // Stored before the screen starts: a 2 is neither overwritten nor taken as unlocked, since
    // just 1 counts.
    w.prefs().setInt("CharacterUnlocked_2", 2);
    build(4);
    EXPECT_EQ(sel->currency(), 500);  // the screen's default without a stored balance
    EXPECT_EQ(sel->currencyText->text, "Coins: 500");
    EXPECT_EQ(price(), "Unlocked");
    EXPECT_TRUE(select->activeSelf());
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_EQ(shownCount(), 1);
    EXPECT_TRUE(chars[0]->activeSelf());
    sel->NextCharacter();
    EXPECT_EQ(price(), "Price: 100");
    EXPECT_TRUE(buy->activeSelf());
    EXPECT_FALSE(select->activeSelf());
    EXPECT_FALSE(sel->IsCharacterUnlocked(2));
    // Being first and free gives no exemption: with its flag at 0 the character reads as locked
    // again.
    w.prefs().setInt("CharacterUnlocked_0", 0);
    EXPECT_FALSE(sel->IsCharacterUnlocked(0));
}

TEST_F(Carousel, TheCarouselWrapsAndTheBarsFollowTheTable) {
    build(5);
    struct Row {
        int index;
        float health, power, strength;
    };
    // index 4 has no row: the bars keep the values of index 3
    const Row rows[] = {{1, 0.6f, 0.5f, 0.8f},
                        {2, 0.4f, 0.8f, 0.5f},
                        {3, 0.6f, 0.5f, 0.8f},
                        {4, 0.6f, 0.5f, 0.8f},
                        {0, 0.7f, 0.9f, 0.5f}};
    // Five steps from index 0 visit 1, 2, 3, 4 and wrap to 0, so the rows must stay in this order.
    // Row 4 also relies on row 3 having been shown just before it.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        sel->NextCharacter();
        EXPECT_EQ(sel->selectedCharacterIndex, r.index);
        EXPECT_TRUE(chars[static_cast<std::size_t>(r.index)]->activeSelf());
        EXPECT_EQ(shownCount(), 1);
        EXPECT_FLOAT_EQ(sel->healthBar->fillAmount(), r.health);
        EXPECT_FLOAT_EQ(sel->powerBar->fillAmount(), r.power);
        EXPECT_FLOAT_EQ(sel->strengthBar->fillAmount(), r.strength);
    }
    sel->PreviousCharacter();
    EXPECT_EQ(sel->selectedCharacterIndex, 4);
}

TEST_F(Carousel, BadSceneDataDoesNothing) {
    // no characters: next, previous and a purchase change nothing
    build(0);
    sel->NextCharacter();
    sel->PreviousCharacter();
    EXPECT_EQ(sel->selectedCharacterIndex, 0);
    // an index past the carousel shows nothing and steps back in
    chars.clear();
    // Stepping back from 7 among three characters gives 2, the last one, not 6. Stepping forward
    // from -3 below gives 0, not -2.
    build(3, 7);
    EXPECT_EQ(shownCount(), 0);
    sel->PreviousCharacter();
    EXPECT_EQ(sel->selectedCharacterIndex, 2);
    sel->selectedCharacterIndex = -3;
    sel->NextCharacter();
    EXPECT_EQ(sel->selectedCharacterIndex, 0);
    EXPECT_TRUE(chars[0]->activeSelf());
    // a character without a price is not for sale
    w.prefs().setInt("coins", 1000);
    // Leaves a price for index 0 alone, so character 1 has an empty label and cannot be bought
    // even with 1000 coins.
    sel->characterPrices.resize(1);
    sel->NextCharacter();
    EXPECT_EQ(price(), "Price: ");
    sel->BuyCharacter();
    EXPECT_EQ(w.prefs().getInt("coins"), 1000);
    EXPECT_FALSE(sel->IsCharacterUnlocked(1));
    // Bad data is tolerated quietly: nothing at warning level or above may be logged.
    for (auto& l : w.log().lines())
        EXPECT_LT(l.level, eng::LogLevel::Warning) << l.text;
}

TEST_F(Carousel, APurchaseTestsTheStoredBalanceAndItsTwoWritesLandTogether) {
    w.prefs().setInt("coins", 299);
    build(4);
    sel->NextCharacter();
    sel->NextCharacter();            // price 200
    // The screen still holds 299, enough for the price of 200, but the store is one coin short.
    // The refusal below shows that the stored balance decides.
    w.prefs().setInt("coins", 199);  // credited or spent elsewhere since the screen loaded
    sel->buypanel_btn_clcik();
    EXPECT_TRUE(buyPanel->activeSelf());
    EXPECT_FALSE(model->activeSelf());
    sel->BuyCharacter();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(buyPanel->activeSelf());
    EXPECT_FALSE(sel->IsCharacterUnlocked(2));
    EXPECT_EQ(w.prefs().getInt("coins"), 199);
    // The notice hides itself: it is still up after 0.85 s and gone about a tenth of a second
    // later.
    run(0.85);
    EXPECT_TRUE(notice->activeSelf());
    run(0.1);
    EXPECT_FALSE(notice->activeSelf());

    // A balance equal to the price is enough and leaves exactly 0.
    w.prefs().setInt("coins", 200);
    // each write is seen only once both are stored
    std::vector<std::string> seen;
    // The observer reads both values back at each notification. "both" on the first entry means
    // the unlock was already stored when the coin write was reported, so no observer sees a
    // half-finished purchase.
    w.prefs().setWriteObserver([&](const std::string& key, const eng::PrefStore::Value&) {
        seen.push_back(key +
                       (w.prefs().getInt("coins") == 0 && sel->IsCharacterUnlocked(2) ? " both" : " alone"));
    });
    sel->BuyCharacter();
    // Removed at once because the callback refers to locals of this test.
    w.prefs().setWriteObserver({});
    EXPECT_EQ(seen, (std::vector<std::string>{"coins both", "CharacterUnlocked_2 both"}));
    // The copy goes from 299 to 99 while the store goes from 200 to 0: the price is taken from
    // each, and the copy is not reloaded.
    EXPECT_EQ(sel->currency(), 99);  // the screen's copy loses the price too
    EXPECT_EQ(sel->currencyText->text, "Coins: 99");
    EXPECT_EQ(price(), "Unlocked");
    EXPECT_FALSE(buyPanel->activeSelf());
    EXPECT_TRUE(model->activeSelf());
}

TEST_F(Carousel, SelectingALockedCharacterDoesNothingAndAnUnlockedOneMovesOn) {
    build(4);
    sel->NextCharacter();
    sel->SelectCharacter();
    EXPECT_TRUE(panel->activeSelf());
    // A refused selection must leave no trace: no stored index and no event.
    EXPECT_FALSE(w.prefs().hasKey("SelectedCharacterIndex"));
    EXPECT_TRUE(eventNames().empty());
    w.prefs().setInt("CharacterUnlocked_1", 1);
    sel->SelectCharacter();
    frames(1);
    EXPECT_EQ(w.prefs().getInt("SelectedCharacterIndex"), 1);
    EXPECT_EQ(eventNames(), std::vector<std::string>{"character_selection_chr_no_1_select"});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(chase->activeSelf());
}

TEST_F(Carousel, TheAdUnlocksTheCharacterShownWhenItWasAskedFor) {
    svc.hub().registerAdFormat("rewarded", "reward-unit");
    started();
    // Less than the price of 100 and unchanged at the end, so the ad path takes no coins.
    w.prefs().setInt("coins", 40);
    build(4);
    std::string why;
    ASSERT_TRUE(svc.hub().applyAdStep({"rewarded", "loaded"}, why)) << why;
    frame();
    sel->NextCharacter();
    sel->buypanel_btn_clcik();
    // The request belongs to index 1. By the time the reward arrives the carousel shows index 2,
    // which must stay locked.
    sel->watch_ads_unlock();
    sel->NextCharacter();  // the carousel moves on while the video plays
    ASSERT_TRUE(svc.hub().applyAdStep({"rewarded", "reward"}, why)) << why;
    frame();
    EXPECT_TRUE(sel->IsCharacterUnlocked(1));
    EXPECT_FALSE(sel->IsCharacterUnlocked(2));
    EXPECT_EQ(price(), "Price: 200");  // the shown character's label
    EXPECT_FALSE(buyPanel->activeSelf());
    EXPECT_EQ(w.prefs().getInt("coins"), 40);
    EXPECT_EQ(sel->currency(), 40);
}

}  // namespace
