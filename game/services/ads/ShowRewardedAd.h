#pragma once
// On a panel: finds the ad manager each time the panel is shown; its button handler does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Ads_Manager;

class ShowRewardedAd : public eng::Component {
public:
    eng::Handle<Ads_Manager> mediation;

    void onEnable() override;

    void ShowAd(const std::string& RewardType);
};

}  // namespace game
