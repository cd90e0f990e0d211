#pragma once
// A canvas: the root of a UI tree drawn over the screen. A disabled canvas hides (and stops hits on)
// everything below it. Root canvases are ordered by sortOrder (higher in front), then by creation
// (later in front); nested canvases draw in their parent's tree order.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class Canvas : public Component {
public:
    int sortOrder = 0;
    // Scales the canvas to a reference resolution (0, 0: one unit per pixel). matchWidthOrHeight
    // blends between fitting the width (0) and the height (1), logarithmically.
    glm::vec2 referenceResolution{0.0f, 0.0f};
    float matchWidthOrHeight = 0.0f;

    // Pixels per canvas unit.
    float scaleFactor() const;
    // True when this canvas has no canvas above it.
    bool isRootCanvas() const;

    void onEnable() override;
};

}  // namespace eng
