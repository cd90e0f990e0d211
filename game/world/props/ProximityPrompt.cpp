#include "game/world/props/ProximityPrompt.h"

#include "engine/core/Bindings.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneObjects.h"

namespace game {

void ProximityPrompt::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(playerTag)) return;
    if (once && entered_) return;
    entered_ = true;
    for (const auto& p : prompts)
        show(p);
    eng::runBindings(*this, "onEnter", onEnter);
}

void ProximityPrompt::onTriggerExit(eng::Collider& other) {
    if (!hideOnExit || !other.object().compareTag(playerTag)) return;
    for (const auto& p : prompts)
        hide(p);
}

}  // namespace game
