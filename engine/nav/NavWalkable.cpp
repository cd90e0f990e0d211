#include "engine/nav/NavWalkable.h"

#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

namespace eng {

std::vector<NavBox> NavWalkable::boxes() const {
    std::vector<NavBox> out;
    const bool walkable = area == NavArea::Walkable;
    if (const auto* shapes = world().registry().joint<NavColliderShapes>(); shapes && shapes->collect)
        shapes->collect(object(), walkable, out);
    if (out.empty()) {
        const Transform& t = transform();
        out.push_back(
            {t.transformPoint(center), t.rotation(), glm::abs(size * t.lossyScale()) * 0.5f, walkable});
    }
    return out;
}

// The system must exist before the scene-loaded notice so it builds the mesh then.
void NavWalkable::awake() {
    world().system<NavSystem>();
}

}  // namespace eng
