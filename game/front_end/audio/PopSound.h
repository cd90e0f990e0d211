#pragma once
// Plays the click effect each time its object is shown.
#include "engine/core/Component.h"

namespace game {

class PopSound : public eng::Component {
public:
    void onEnable() override;
};

}  // namespace game
