/*
 * Gives the registry the nav enum and two nav classes by pairing string names with member
 * pointers, one chained call per member.
 */
#include "engine/nav/NavClasses.h"

#include "engine/core/FieldCodec.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"

namespace eng {

void registerNavClasses(Registry& r) {
    // These names and numbers are written out by hand, so a change to the enumerators of NavArea
    // has to be repeated here.
    r.enumType<NavArea>("NavArea", {{"Walkable", 0}, {"NotWalkable", 1}});
    r.add<NavAgent>("NavAgent")
        .field("speed", &NavAgent::speed)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("acceleration", &NavAgent::acceleration)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("radius", &NavAgent::radius)
        .field("height", &NavAgent::height)
        .field("baseOffset", &NavAgent::baseOffset)
        .field("updateRotation", &NavAgent::updateRotation)
        .method("resetPath", &NavAgent::resetPath);
    r.add<NavWalkable>("NavWalkable")
        .field("area", &NavWalkable::area)
        .field("center", &NavWalkable::center)
        .field("size", &NavWalkable::size);
}

}  // namespace eng
