#pragma once
// On a panel: an interstitial 0.95 s of scaled time after the panel is shown.
#include "engine/core/Component.h"

namespace game {

class Show_Admob_InterstitialAd : public eng::Component {
public:
    void onEnable() override;

    // By name, 0.95 s after each enable.
    void onfanel();
};

}  // namespace game
