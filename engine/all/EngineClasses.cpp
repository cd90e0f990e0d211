#include "engine/all/EngineClasses.h"

#include "engine/animation/AnimationClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/core/FieldCodec.h"
#include "engine/input/InputClasses.h"
#include "engine/nav/NavClasses.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/RenderClasses.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/UiClasses.h"
#include "engine/vehicle/VehicleClasses.h"

namespace eng {

void registerPresentationClasses(Registry& registry) {
    registerTweenClasses(registry);
    registerAnimationClasses(registry);
    registerAudioClasses(registry);
    registerRenderClasses(registry);
}

void registerEngineJoints(Registry& registry) {
    // nav <- physics: a walkable object's box colliders are its navigation geometry
    registry.setJoint(NavColliderShapes{[](const Object& object, bool walkable, std::vector<NavBox>& out) {
        for (BoxCollider* box : object.getAll<BoxCollider>()) {
            const ColliderShape s = box->worldShape();
            out.push_back({s.center, s.rotation, s.halfExtents, walkable});
        }
    }});
}

}  // namespace eng

void registerEngineClasses(eng::Registry& registry) {
    eng::registerPhysicsClasses(registry);
    eng::registerNavClasses(registry);
    eng::registerPresentationClasses(registry);
    eng::registerUiClasses(registry);
    eng::registerInputClasses(registry);
    eng::registerVehicleClasses(registry);
    eng::registerEngineJoints(registry);
}
