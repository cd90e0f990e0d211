#pragma once
// Where the engine's modules meet: every engine class is registered here, and so are the joints
// between two modules (nav reads the boxes of physics colliders through NavColliderShapes), so no
// module names another beside it.
namespace eng {
class Registry;
// Animation, audio, tween and render classes (no joints).
void registerPresentationClasses(Registry& registry);
// The joints between modules, on the registry (Registry::setJoint).
void registerEngineJoints(Registry& registry);
}  // namespace eng

// Every engine class (physics, navigation, presentation, UI, touch and vehicle kits) and every joint.
void registerEngineClasses(eng::Registry& registry);
