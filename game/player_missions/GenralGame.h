#pragma once
// Grow-room buttons that only need a target for their bindings.
#include "engine/core/Component.h"

namespace game {

class GenralGame : public eng::Component {
public:
    void start() override {}
    void SeedButton_Click() {}
    void Water_pump_Button_Click() {}
    void after_water_Button_Click() {}
};

}  // namespace game
