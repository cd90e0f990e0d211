/*
 * Answers visibility from the element's own state first and then from the canvases through
 * UiSystem, and looks up the nearest canvas.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace eng {

bool Graphic::isShown() const {
    if (!alive() || !enabled() || !object().activeInHierarchy()) return false;
    return UiSystem::shownByCanvases(object());
}

Canvas* Graphic::canvas() const {
    return object().getInParent<Canvas>();
}

void Graphic::onEnable() {
    world().system<UiSystem>();
}

}  // namespace eng
