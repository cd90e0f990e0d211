#pragma once
// On a panel: the medium rectangle shows while the panel is shown, and hides when it closes, also
// when the device is offline by then.
#include "engine/core/Component.h"

namespace game {

class ShowMediumRectangle : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
