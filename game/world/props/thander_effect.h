#pragma once
// An endless lightning cycle of 8.4 s: the skybox's "_Exposure" flashes between 0.85 and 0.5 in ten
// steps, and the thunder plays 1.3 s into each cycle.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class AudioSource;
}

namespace game {

class thander_effect : public eng::Component {
public:
    struct Step {
        float exposure;
        float wait;  // scaled seconds
    };
    static constexpr std::array<Step, 10> kSteps = {{{0.85f, 0.05f},
                                                     {0.5f, 0.1f},
                                                     {0.85f, 0.15f},
                                                     {0.5f, 2.75f},
                                                     {0.85f, 0.2f},
                                                     {0.5f, 0.2f},
                                                     {0.85f, 0.2f},
                                                     {0.5f, 0.3f},
                                                     {0.85f, 0.45f},
                                                     {0.5f, 4.0f}}};
    static constexpr size_t kThunderStep = 3;  // the thunder is called at the start of this step
    static constexpr float kThunderDelay = 1.0f;

    eng::Handle<eng::AudioSource> thandersounds;

    void start() override;
    eng::Routine Lightning();
    void wait();
};

}  // namespace game
