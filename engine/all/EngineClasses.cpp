/*
 * Fills a Registry with the engine's classes by running each module's register function, then
 * installs the joint through which navigation reads physics boxes. The joint holds two callbacks
 * that append world-space boxes to the caller's vector, one for walkable geometry and one for
 * obstacles. registerEngineClasses is the entry point that runs all of this, with the joints last.
 */
#include "engine/all/EngineClasses.h"

#include "engine/animation/AnimationClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/core/FieldCodec.h"
#include "engine/input/InputClasses.h"
#include "engine/nav/NavAgent.h"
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
    // nav <- physics: a walkable object's box colliders are its navigation geometry; the solid box
    // colliders that never move (no body, no agent) block it
    NavColliderShapes shapes;
    // Takes the object's boxes without a filter, so disabled and trigger colliders count too; the
    // walkable flag is passed on unchanged to each box.
    shapes.collect = [](const Object& object, bool walkable, std::vector<NavBox>& out) {
        for (BoxCollider* box : object.getAll<BoxCollider>()) {
            const ColliderShape s = box->worldShape();
            out.push_back({s.center, s.rotation, s.halfExtents, walkable});
        }
    };
    shapes.obstacles = [](const Object& object, std::vector<NavBox>& out) {
        // One agent on the object rules out all its boxes, whatever their own state.
        if (object.get<NavAgent>()) return;
        for (BoxCollider* box : object.getAll<BoxCollider>()) {
            if (!box->enabled() || box->isTrigger() || box->attachedRigidbody()) continue;
            const ColliderShape s = box->worldShape();
            // The last value marks the box as not walkable, so it blocks instead of adding ground.
            out.push_back({s.center, s.rotation, s.halfExtents, false});
        }
    };
    registry.setJoint(std::move(shapes));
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
