/*
 * Counts the player-tagged colliders inside, so that several parts of the player make one visit:
 * the first one in shows the prompts and runs the bindings, and the last one out hides the
 * prompts.
 */
#include "game/world/props/ProximityPrompt.h"

#include "engine/core/Bindings.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneObjects.h"

namespace game {

void ProximityPrompt::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(playerTag)) return;
    inside_ += 1;
    // The count has to rise before this return, or the exits would bring it to 0 too early. A body
    // and then a stick take it to 1 and 2, and just the body gets past here.
    if (inside_ > 1 || (once && entered_)) return;
    entered_ = true;
    for (const auto& p : prompts)
        show(p);
    eng::runBindings(*this, "onEnter", onEnter);
}

void ProximityPrompt::onTriggerExit(eng::Collider& other) {
    if (!other.object().compareTag(playerTag)) return;
    // Stops at 0, so an exit without a counted entry can't make the next arrival go wrong.
    inside_ = inside_ > 0 ? inside_ - 1 : 0;
    if (!hideOnExit || inside_ > 0) return;
    for (const auto& p : prompts)
        hide(p);
}

}  // namespace game
