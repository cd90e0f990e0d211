#pragma once
// The seed-shop and water-pump buttons of the grow room.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class PlayerShopInteraction : public eng::Component {
public:
    eng::Handle<eng::Object> WaterButton;

    static constexpr float kPumpSeconds = 3.0f;

    void Onclick_Seed_next_Water_Pump();
    void Water_Pump_ON();
    void Water_Pump_Function();
};

}  // namespace game
