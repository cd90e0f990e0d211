/*
 * Guards a line's points by index: writes outside the current count are dropped and such reads
 * give zero, so set the count first.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace eng {

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the line; growing keeps existing points.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::setPosition(int index, glm::vec3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

glm::vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions[static_cast<std::size_t>(index)];
}

}  // namespace eng
