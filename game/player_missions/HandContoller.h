/*
 * Declares a component whose parameterless public methods each switch a hand pose, sharing one
 * animator and a set of scene objects.
 */
#pragma once
// The older hands facade, driven by scene bindings alone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
// Forward declarations are enough here, since the class holds these types through handles.
class Animator;
class Object;
}  // namespace eng

namespace game {

class HandContoller : public eng::Component {
public:
    static eng::Handle<HandContoller> instance;

    eng::Handle<eng::Animator> anim;
    eng::Handle<eng::Object> Mobilephone;
    eng::Handle<eng::Object> crowbarmodel;
    eng::Handle<eng::Object> lefthand;
    eng::Handle<eng::Object> righthand;

    void awake() override;

    void AttackCrowBar();
    void AttackWithAxe();
    void UnAttackCrowBar();
    void OnCrouchIdle();
    void OffCrouchIdle();
    void CrowbarGrab();
    void CrowbarunGrab();
    void Call();
    void OffCall();

private:
    // Common path to the animator; anim must be assigned before a pose method runs.
    void set(const char* parameter, bool value);
};

}  // namespace game
