#pragma once
// The main hands facade of the rig: turns named operations into writes on the hands animator
// (left hand, right hand and crouch layers), the ring tone and the crowbar's hit window.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng

namespace game {

class ThreeLayerHandController : public eng::Component {
public:
    static eng::Handle<ThreeLayerHandController> instance;

    eng::Handle<eng::Animator> animator;  // on this object, taken at start
    int leftHandLayerIndex = 1;
    int rightHandLayerIndex = 2;
    int crouchLayerIndex = 3;
    eng::Handle<eng::Object> phoneRingTone;
    eng::Handle<eng::Object> Crowbar;  // carries the box collider of the hit window

    void start() override;

    void InitializeAnimatorLayers();
    void ResetAnimatorStates();
    void AttackWithAxe();
    void HandleCallInputbutton();
    eng::Routine ResetCallAfterAnimation();
    void InputCrouchButtonDown();
    void InputCrouchButtonUp();
    void call_function_input();
    void discall_function_input();
    void Enable_CrowBar_fun();
    void Disable_CrowBar_fun();
    void Pick_uP_fun_anim();
    void acttive_Crowbar_Col();
    void Dective_Crowbar_Col();

private:
    eng::Animator& hands();
    // Writes a bool and logs "Crouch toggled: " with the opposite of its value before the write.
    void setToggled(const char* parameter, bool value);
    void setCrowbarCollider(bool enabled);
    void clickSound();
};

}  // namespace game
