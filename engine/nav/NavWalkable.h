#pragma once
// Marks an object as navigation geometry for the mesh built at scene load: the boxes of its
// colliders (read through NavColliderShapes, which engine/all fills from the physics colliders), or
// the box given by `center` and `size` (local, scaled by the transform) when it has none. With
// area NotWalkable the boxes only carve the mesh (walls, obstacles).
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace eng {

enum class NavArea { Walkable = 0, NotWalkable = 1 };

// The joint to the colliders, set on the registry (Registry::setJoint) by engine/all. collect
// appends the world-space boxes of an object's colliders (without it only `center` and `size`
// count); obstacles appends, as blocking boxes, those of an object's static solid colliders (the
// buildings and walls), which carve the mesh of objects that carry no NavWalkable.
struct NavColliderShapes {
    std::function<void(const Object& object, bool walkable, std::vector<NavBox>& out)> collect;
    std::function<void(const Object& object, std::vector<NavBox>& out)> obstacles;
};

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
