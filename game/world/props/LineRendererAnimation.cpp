/*
 * Keeps its own running copy of the texture offset, read from the material at start and written
 * back each frame, so the scroll carries on from the offset the material began with.
 */
#include "game/world/props/LineRendererAnimation.h"

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LineRendererAnimation::start() {
    lineRenderer = object().get<eng::LineRenderer>();
    currentOffset = require(lineRenderer, "lineRenderer").material().mainTextureOffset();
}

void LineRendererAnimation::update() {
    eng::LineRenderer& line = require(lineRenderer, "lineRenderer");
    // Only x moves, and y keeps the value read at start; at the default speed one second takes 0.5
    // off x.
    currentOffset.x -= animationSpeed * world().time().deltaTime();
    line.material().setMainTextureOffset(currentOffset);
}

}  // namespace game
