/*
 * Places the object by interpolating between the end points from the time since the leg began, and
 * starts the opposite leg once the fraction reaches 1. The end points are read again every frame
 * but journeyLength is measured only at start, so a leg's duration stays fixed if they move.
 */
#include "game/world/props/MoveObject.h"

#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/world/props/PropMotion.h"

namespace game {

void MoveObject::start() {
    const glm::vec3 from = require(startPosition, "startPosition").transform().position();
    const glm::vec3 to = require(endPosition, "endPosition").transform().position();
    journeyLength = glm::distance(from, to);
    startTime = world().time().time();
    transform().setPosition(from);
}

void MoveObject::update() {
    const glm::vec3 a = require(startPosition, "startPosition").transform().position();
    const glm::vec3 b = require(endPosition, "endPosition").transform().position();
    // Guards the division below; written as a negated test, it also stops a NaN length.
    if (!(journeyLength > 0.0f)) return;
    const float now = world().time().time();
    // Over 10 units at 2 units a second, 2.5 s gives 0.5 and the leg ends at 5 s.
    const float fraction = (now - startTime) * moveSpeed / journeyLength;
    const glm::vec3 from = movingToEnd ? a : b;
    const glm::vec3 to = movingToEnd ? b : a;
    transform().setPosition(eng::lerp(from, to, eng::clamp01(fraction)));
    turnToward(transform(), to - transform().position(), world().time().deltaTime() * moveSpeed);
    if (fraction >= 1.0f) {
        movingToEnd = !movingToEnd;
        // The new leg is timed from this frame, so any time past the end of the old one is
        // dropped.
        startTime = now;
    }
}

}  // namespace game
