/*
 * Binds string names to the physics component types, to pointers to their data members and to one
 * enum, all in one function. Each add call starts a chain of base, field and method calls for one
 * type, and base links a type to its parent by the parent's registered name. Collider is added
 * ahead of the types that name it, so its two fields are stated once and not repeated for them.
 */
#include "engine/physics/PhysicsClasses.h"

#include "engine/core/FieldCodec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

void registerPhysicsClasses(Registry& r) {
    using C = RigidbodyConstraints;
    // The table mixes single bits with unions of them: FreezePosition is 2 | 4 | 8 = 14,
    // FreezeRotation is 16 | 32 | 64 = 112 and FreezeAll is 126. Other mixes, such as
    // FreezePositionX | FreezeRotationX = 18, have no entry of their own.
    r.enumType<RigidbodyConstraints>("RigidbodyConstraints",
                                     {{"None", static_cast<int>(C::None)},
                                      {"FreezePositionX", static_cast<int>(C::FreezePositionX)},
                                      {"FreezePositionY", static_cast<int>(C::FreezePositionY)},
                                      {"FreezePositionZ", static_cast<int>(C::FreezePositionZ)},
                                      {"FreezeRotationX", static_cast<int>(C::FreezeRotationX)},
                                      {"FreezeRotationY", static_cast<int>(C::FreezeRotationY)},
                                      {"FreezeRotationZ", static_cast<int>(C::FreezeRotationZ)},
                                      {"FreezePosition", static_cast<int>(C::FreezePosition)},
                                      {"FreezeRotation", static_cast<int>(C::FreezeRotation)},
                                      {"FreezeAll", static_cast<int>(C::FreezeAll)}});

    r.add<Collider>("Collider").field("center", &Collider::center_).field("isTrigger", &Collider::isTrigger_);
    r.add<BoxCollider>("BoxCollider").base("Collider").field("size", &BoxCollider::size_);
    r.add<SphereCollider>("SphereCollider").base("Collider").field("radius", &SphereCollider::radius_);
    r.add<CapsuleCollider>("CapsuleCollider")
        .base("Collider")
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
    // Radius and height belong to this type itself and are not shared with CapsuleCollider; center
    // and isTrigger come from the Collider base.
    r.add<CharacterController>("CharacterController")
        .base("Collider")
        .field("radius", &CharacterController::radius_)
        .field("height", &CharacterController::height_)
        .field("slopeLimit", &CharacterController::slopeLimit_)
        .field("stepOffset", &CharacterController::stepOffset_)
        .field("skinWidth", &CharacterController::skinWidth_)
        .field("minMoveDistance", &CharacterController::minMoveDistance_);
    // Has no base because a body is not a collider. The two velocities are registered beside the
    // settings, so a body's motion is reachable by name too.
    r.add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("constraints", &Rigidbody::constraints_)
        .field("velocity", &Rigidbody::velocity_)
        .field("angularVelocity", &Rigidbody::angularVelocity_)
        .method("wakeUp", &Rigidbody::wakeUp)
        .method("sleep", &Rigidbody::sleep);
}

}  // namespace eng
