#pragma once
// Base of the drawn UI elements (images, texts): a colour and whether taps hit it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class Canvas;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    // Taps stop at the topmost enabled raycast target under the point.
    bool raycastTarget = true;

    // Enabled, active in hierarchy, and no canvas at or above it disabled.
    bool isShown() const;
    // The nearest canvas at or above this element; nullptr when there is none.
    Canvas* canvas() const;

    void onEnable() override;
};

}  // namespace eng
