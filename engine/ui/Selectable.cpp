/*
 * Finds a control's image and builds the reason why it cannot be used; usable() only asks whether
 * that reason is empty.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Image* Selectable::image() const {
    if (auto* img = dynamic_cast<Image*>(targetGraphic.get())) return img;
    return object().get<Image>();
}

// The first failing check wins, so a disabled control on an inactive object reports the inactive
// object.
std::string Selectable::whyNotUsable() const {
    const std::string who = className() + " on " + object().path();
    if (!alive()) return who + " is destroyed";
    if (!object().activeInHierarchy()) return object().path() + " is inactive";
    if (!enabled()) return who + " is disabled";
    if (!interactable) return who + " is not interactable";
    if (!UiSystem::shownByCanvases(object())) return "the canvas of " + object().path() + " is disabled";
    return "";
}

void Selectable::onEnable() {
    world().system<UiSystem>();
}

}  // namespace eng
