/*
 * Pays a coin pack when its rewarded video calls back, then opens the congratulation panel.
 */
#include "game/front_end/economy/coinspanel.h"

#include "engine/core/World.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/economy/Coins.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

void coinspanel::Watch_ads_coins(int coinAmount) {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (!ads) return;
    // The callback keeps a handle instead of the raw pointer, so a panel destroyed while the video
    // runs reads as null and the callback does nothing.
    eng::Handle<coinspanel> self(this);
    ads->ShowRewardedVideo(*this, [self, coinAmount] {
        if (coinspanel* panel = self.get()) panel->coins_btn_click(coinAmount);
    });
}

void coinspanel::coins_btn_click(int coinAmount) {
    creditCoins(world().prefs(), coinAmount);
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    show(hub.Congratulationspanel);
}

}  // namespace game
