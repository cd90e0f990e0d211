/*
 * Swaps the fences through breakInto when an axe-tagged collider enters; the whole fence is
 * resolved there before the broken one shows.
 */
#include "game/world/props/FenceBreaker.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/world/props/Breakage.h"

namespace game {

void FenceBreaker::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag(tags::kAxe))
        breakInto(*this, brokenFence, notBrokenFence, "notBrokenFence");
}

}  // namespace game
