#pragma once
// On a loading panel: an interstitial 3 s of scaled time after the panel is shown, then the panel
// hides itself.
#include "engine/core/Component.h"

namespace game {

class ShowAdmob_Int_Loading : public eng::Component {
public:
    void onEnable() override;

    // By name, 3 s after each enable.
    void LoadAd();
};

}  // namespace game
