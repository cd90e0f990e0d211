#pragma once
// Objects with a collider made at run time, like the editor's primitives: unit size, centred.
#include <string>

namespace eng {

class World;
class Object;

enum class PrimitiveType { Cube, Sphere, Capsule };

// A new active object (a root in the active scene, or under parent) with a BoxCollider of size 1,
// a SphereCollider of radius 0.5 or a CapsuleCollider of radius 0.5 and height 2. Queryable at once.
Object* createPrimitive(World& world, PrimitiveType type, std::string name = "", Object* parent = nullptr);
Object* createPrimitiveCube(World& world, std::string name = "Cube", Object* parent = nullptr);

}  // namespace eng
