#pragma once
// Mutes the vehicle kit's audio sources while its object is enabled, unmutes them when disabled.
#include "engine/core/Component.h"

namespace game {

class OffVehicleSound : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
