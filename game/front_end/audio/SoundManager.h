#pragma once
// The audio manager, reached through its static Instance. Callers test for its presence first.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class SoundManager : public eng::Component {
public:
    static eng::Handle<SoundManager> Instance;

    void PlayButtonClick();
    void PlayPickupButtonClick();
    void PlayThrowButtonClick();
    void PlayDeathSOund();
    void PlayJumpSOund();
    void PlayCrouchSOund();
    void PlayRunningSOund();
};

}  // namespace game
