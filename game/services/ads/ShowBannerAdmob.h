#pragma once
// On a panel: shows the two mediation banners each time the panel is shown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Ads_Manager;

class ShowBannerAdmob : public eng::Component {
public:
    eng::Handle<Ads_Manager> mediation;  // found in the scene at each enable

    void onEnable() override;
};

}  // namespace game
