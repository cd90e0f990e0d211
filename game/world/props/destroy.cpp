/*
 * Destroys the pickup when a car-tagged collider enters, then plays the collect sound if a
 * SoundManager exists.
 */
#include "game/world/props/destroy.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/front_end/audio/SoundManager.h"

namespace game {

void destroy::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(tags::kCar)) return;
    world().destroy(&object());
    // The sound goes through the shared manager, so nothing of this object is used after the
    // destroy call.
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayCollectButtonClick();
}

}  // namespace game
