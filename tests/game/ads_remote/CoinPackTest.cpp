/*
 * Drives the coin pack offer through scripted ad events and checks the stored balance, then times
 * the coin pile animation against fixed moments. The fixture starts the ad manager, publishes a
 * hub whose congratulations panel is inactive, and stores 50 coins, so a later balance of 50 means
 * nothing was paid. Ad events go in by name through step, which runs one frame afterwards so that
 * their effect can be read.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/front_end/economy/coinReward.h"
#include "game/front_end/economy/coinspanel.h"
#include "tests/game/ads_remote/AdsFixture.h"

namespace {

class CoinPack : public test::AdsWorld {
protected:
    game::coinspanel* panel = nullptr;
    eng::Object* congratulations = nullptr;

    void SetUp() override {
        svc.hub().registerAdFormat("rewarded", "reward-unit");
        started();
        eng::Object* hubObject = make("Hub", nullptr, false);
        auto* hub = hubObject->add<game::GamePlayManager>();
        congratulations = make("Congratulations", nullptr, false);
        hub->Congratulationspanel = congratulations;
        game::GamePlayManager::instance = hub;
        panel = make("CoinPacks")->add<game::coinspanel>();
        w.prefs().setInt("coins", 50);
    }
    void step(const char* event) {
        std::string why;
        ASSERT_TRUE(svc.hub().applyAdStep({"rewarded", event}, why)) << why;
        frame();
    }
};

// The ad has to be loaded before the pack is asked for, and the payout arrives with the reward
// event: 50 + 100 = 150.
TEST_F(CoinPack, AWatchedPackPaysItsAmountAndCongratulates) {
    step("loaded");
    panel->Watch_ads_coins(100);
    step("reward");
    EXPECT_EQ(w.prefs().getInt("coins", 0), 150);
    EXPECT_TRUE(congratulations->activeSelf());
}

TEST_F(CoinPack, AnUnavailableAdPaysNothing) {
    // No "loaded" event came first, so the request ends in the notice panel instead of an ad.
    panel->Watch_ads_coins(100);
    EXPECT_TRUE(notice->activeSelf());
    frames(2);
    EXPECT_EQ(w.prefs().getInt("coins", 0), 50);
    EXPECT_FALSE(congratulations->activeSelf());
}

TEST_F(CoinPack, APileOfFivePopsFliesAndVanishesInTurn) {
    eng::Object* holder = make("Reward", nullptr, false);
    eng::Object* pile = make("Pile", holder);
    std::vector<eng::Object*> coins;
    for (int i = 0; i < 5; ++i) {
        eng::Object* c = make("Coin" + std::to_string(i), pile);
        c->add<eng::RectTransform>()->anchoredPosition = {10.0f * static_cast<float>(i), 0};
        c->transform().setLocalScale(glm::vec3(0));
        coins.push_back(c);
    }
    eng::Object* target = make("Target", holder);
    target->transform().setLocalPosition({300, 200, 0});
    auto* sound = holder->add<eng::AudioSource>();
    // Without this the source could start by itself on activation and disturb the count of plays
    // at the end.
    sound->playOnAwake = false;
    auto* reward = holder->add<game::coinReward>();
    reward->pileOfCoins = pile;
    reward->Target = target;
    reward->au = sound;
    reward->coinsCollection = "collect";
    // These match the anchored positions given to the coins above, 10 units apart.
    reward->initialPos = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    reward->initialRotation.assign(5, glm::quat(1, 0, 0, 0));
    w.system<eng::AudioSystem>().defineClip("collect", 0.5f);
    // The holder stays inactive until every field is set, so the animation starts from complete
    // data.
    holder->setActive(true);
    auto scale = [&](int i) { return coins[static_cast<std::size_t>(i)]->transform().localScale().x; };
    auto pos = [&](int i) {
        return coins[static_cast<std::size_t>(i)]->get<eng::RectTransform>()->anchoredPosition;
    };
    run(0.35);
    EXPECT_NEAR(scale(0), 1.0f, 1e-3);
    // Exact comparison is meant: a coin whose turn has not come still has the zero scale set
    // above.
    EXPECT_EQ(scale(4), 0.0f);  // the last one starts at 0.4 s
    run(0.5);                   // 0.85 s: the last one has not begun to fly
    EXPECT_NEAR(pos(4).x, 40, 1e-3);
    run(0.6);  // 1.45 s: all at the target
    EXPECT_NEAR(pos(0).x, 300, 1e-3);
    EXPECT_NEAR(pos(4).x, 300, 1e-3);
    EXPECT_NEAR(pos(4).y, 200, 1e-3);
    run(0.8);  // 2.25 s
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(scale(i), 0.0f, 1e-3) << i;
    int plays = 0;
    for (auto& p : w.system<eng::AudioSystem>().plays())
        plays += p.clip == "collect";
    // Five coins give two plays of the clip, not one per coin.
    EXPECT_EQ(plays, 2);
}

}  // namespace
