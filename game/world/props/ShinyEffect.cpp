/*
 * Derives the smoothness from the game clock alone, with nothing accumulated between frames, and
 * sends it to the material through write, which needs the renderer found at start.
 */
#include "game/world/props/ShinyEffect.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace game {

void ShinyEffect::start() {
    objectMaterial = object().get<eng::Renderer>();
    write();
}

void ShinyEffect::update() {
    shininess = shininessAt(world().time().time());
    write();
}

float ShinyEffect::shininessAt(float gameTime) {
    // u runs from 0 to 2: 1 s gives 0.5 and a result of 0.5, 2 s gives 1 and the peak of 1, 3 s
    // gives 1.5 and 0.5 again, and 4 s wraps to 0.
    const float u = std::fmod(gameTime * 0.5f, 2.0f);
    return 1.0f - std::abs(u - 1.0f);
}

void ShinyEffect::write() {
    eng::Material& m = require(objectMaterial, "objectMaterial").material();
    m.setFloat("_Smoothness", shininess);
    m.setColor("_SpecColor", shinyColor);
}

}  // namespace game
