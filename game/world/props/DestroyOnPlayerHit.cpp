/*
 * Hands an entry by an axe-tagged collider to breakInto, which requires the glass but lets the
 * broken window be unset.
 */
#include "game/world/props/DestroyOnPlayerHit.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/world/props/Breakage.h"

namespace game {

void DestroyOnPlayerHit::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag(tags::kAxe)) breakInto(*this, windowbreak, windowGlas, "windowGlas");
}

}  // namespace game
