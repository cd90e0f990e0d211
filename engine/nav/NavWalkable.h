#pragma once
// Marks an object as navigation geometry for the mesh built at scene load: its box colliders, or
// the box given by `center` and `size` (local, scaled by the transform) when it has none. With
// area NotWalkable the boxes only carve the mesh (walls, obstacles).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace eng {

enum class NavArea { Walkable = 0, NotWalkable = 1 };

class NavWalkable : public Component {
public:
    NavArea area = NavArea::Walkable;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // The boxes this object adds, in world space.
    std::vector<NavBox> boxes() const;
    void awake() override;
};

}  // namespace eng
