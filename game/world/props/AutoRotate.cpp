/*
 * Scales the turn by frame time: 20 degrees a second over 0.05 s gives 1 degree.
 */
#include "game/world/props/AutoRotate.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/world/props/PropMotion.h"

namespace game {

void AutoRotate::update() {
    spinLocal(transform(), rotationAxis, rotationSpeed * world().time().deltaTime());
}

}  // namespace game
