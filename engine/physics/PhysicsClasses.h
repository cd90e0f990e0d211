#pragma once
// Registers the physics component classes (and their scene fields) with a registry.
namespace eng {

class Registry;

// Classes: Collider (base), BoxCollider, SphereCollider, CapsuleCollider, CharacterController,
// Rigidbody; enum RigidbodyConstraints.
void registerPhysicsClasses(Registry& registry);

}  // namespace eng
