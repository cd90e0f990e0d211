/*
 * Turns the platform's screen size into pixels per canvas unit, and tells root canvases from
 * nested ones by walking up the parents.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const Platform& p = world().platform();
    if (p.screenWidth() <= 0 || p.screenHeight() <= 0) return 1.0f;
    // Blending the log2 ratios gives a geometric mean: ratios of 2 and 0.5 with a match of 0.5
    // give 1, not 1.25.
    float lw = std::log2(static_cast<float>(p.screenWidth()) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(p.screenHeight()) / referenceResolution.y);
    float m = matchWidthOrHeight < 0.0f ? 0.0f : (matchWidthOrHeight > 1.0f ? 1.0f : matchWidthOrHeight);
    return std::exp2(lw + (lh - lw) * m);
}

bool Canvas::isRootCanvas() const {
    for (const Object* p = object().parent(); p; p = p->parent())
        if (p->get<Canvas>()) return false;
    return true;
}

void Canvas::onEnable() {
    world().system<UiSystem>();
}

}  // namespace eng
