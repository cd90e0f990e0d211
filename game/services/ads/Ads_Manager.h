#pragma once
// The ad facade, reached through its static instance. Callers test for its presence first.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Ads_Manager : public eng::Component {
public:
    static eng::Handle<Ads_Manager> instance;

    void ShowInterstitial();
};

}  // namespace game
