/*
 * Looks the manager up again on each enable, so the handle follows the scene's current one.
 */
#include "game/services/ads/ShowRewardedAd.h"

#include "engine/core/World.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

void ShowRewardedAd::onEnable() {
    mediation = world().findObjectOfType<Ads_Manager>();
}

void ShowRewardedAd::ShowAd(const std::string& RewardType) {}

}  // namespace game
