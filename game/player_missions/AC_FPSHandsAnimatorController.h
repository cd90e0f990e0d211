#pragma once
// Parameter wrappers for a hands animator that holds, places, swings, walks, throws and punches.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
}

namespace game {

class AC_FPSHandsAnimatorController : public eng::Component {
public:
    eng::Handle<eng::Animator> animator;

    void StartHoldingItem();
    void StoptHoldingItem();
    void PlaceItem();
    void PlayPlacingAnimation();
    void PlayAC_HeadPhoneDance();
    void SwingItem();
    void StartWalking();
    void StopWalking();
    void PlayerWalk(bool walking);
    void startThrow();
    void stopThrow();
    void Punch();
    void Punching();
    void ResetPunchBool();
    void ResetPunching();
    void ResetPunchAndPunching();

private:
    eng::Animator& hands();
};

}  // namespace game
