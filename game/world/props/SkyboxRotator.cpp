/*
 * Reads the angle back from the skybox material and adds this frame's share, so the material holds
 * the only running copy.
 */
#include "game/world/props/SkyboxRotator.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace game {

void SkyboxRotator::update() {
    // Looked up each frame, so a skybox changed during play is turned as well.
    eng::Material* sky = world().system<eng::RenderSettings>().skybox();
    if (!sky) missing("skybox");
    sky->setFloat("_Rotation", sky->getFloat("_Rotation") + rotationSpeed * world().time().deltaTime());
}

}  // namespace game
