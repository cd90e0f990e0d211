#pragma once
// Registers the physics and navigation component classes (and their scene fields) with a registry.
namespace eng {

class Registry;

// Classes: Collider (base), BoxCollider, SphereCollider, CapsuleCollider, CharacterController,
// Rigidbody, NavAgent, NavWalkable; enums RigidbodyConstraints, NavArea.
void registerPhysicsClasses(Registry& registry);

}  // namespace eng
