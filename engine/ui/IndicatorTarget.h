#pragma once
// Marks an object for the off-screen indicator: while enabled, an arrow of `color` points to it from
// the screen's edge when it is off screen. Each frame the UI system projects every enabled target
// through the main camera (when there is one): on screen means in front of the camera and inside the
// screen. A disabled target keeps what its last projection found.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class IndicatorTarget : public Component {
public:
    glm::vec4 color{1.0f, 0.0f, 0.0f, 1.0f};

    bool onScreen() const { return onScreen_; }
    void setOnScreen(bool on) { onScreen_ = on; }
    // Sets onScreen from a screen point (pixels, and the distance in front of the camera).
    void project(glm::vec3 screenPoint, glm::vec2 screenSize);
    // Enabled, active and off screen: the indicator shows.
    bool indicatorShown() const { return isActiveAndEnabled() && !onScreen_; }

    void onEnable() override;

private:
    bool onScreen_ = false;
};

}  // namespace eng
