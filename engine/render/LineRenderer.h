#pragma once
// A line through points (world space unless useWorldSpace is false), with a width and a colour that
// may differ from start to end. Its material works as every renderer's.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with zero points, or drops the last ones; a negative count counts as 0.
    void setPositionCount(int count);
    // Out-of-range indexes are ignored on write and read as zero.
    void setPosition(int index, glm::vec3 p);
    glm::vec3 getPosition(int index) const;
    void setPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    // Both ends at once.
    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(glm::vec4 color) { startColor = endColor = color; }
};

}  // namespace eng
