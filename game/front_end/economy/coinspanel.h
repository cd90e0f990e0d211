#pragma once
// The gameplay scene's coin packs: each pack is paid by watching a rewarded video.
#include "engine/core/Component.h"

namespace game {

class coinspanel : public eng::Component {
public:
    void Watch_ads_coins(int coinAmount);
    void coins_btn_click(int coinAmount);
};

}  // namespace game
