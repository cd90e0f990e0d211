#pragma once
// Marks an object for the off-screen indicator: while enabled, an arrow of `color` points to it from
// the screen's edge when it is off screen. Whether it is on screen is set by whoever projects it
// (the camera code, a test).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class IndicatorTarget : public Component {
public:
    glm::vec4 color{1.0f, 0.0f, 0.0f, 1.0f};

    bool onScreen() const { return onScreen_; }
    void setOnScreen(bool on) { onScreen_ = on; }
    // Enabled, active and off screen: the indicator shows.
    bool indicatorShown() const { return isActiveAndEnabled() && !onScreen_; }

private:
    bool onScreen_ = false;
};

}  // namespace eng
