/*
 * Creates a named object through the world and attaches the single collider class that matches the
 * requested shape, leaving that collider at its default dimensions.
 */
#include "engine/physics/Primitives.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

Object* createPrimitive(World& world, PrimitiveType type, std::string name, Object* parent) {
    // An empty name falls back to the shape's own, so passing "" with PrimitiveType::Sphere gives
    // an object named "Sphere".
    if (name.empty())
        name = type == PrimitiveType::Cube ? "Cube" : type == PrimitiveType::Sphere ? "Sphere" : "Capsule";
    Object* o = world.createObject(std::move(name), parent);
    switch (type) {
        case PrimitiveType::Cube:
            o->add<BoxCollider>();
            break;
        case PrimitiveType::Sphere:
            o->add<SphereCollider>();
            break;
        case PrimitiveType::Capsule:
            o->add<CapsuleCollider>();
            break;
    }
    return o;
}

Object* createPrimitiveCube(World& world, std::string name, Object* parent) {
    return createPrimitive(world, PrimitiveType::Cube, std::move(name), parent);
}

}  // namespace eng
