#include "game/world/props/thander_effect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace game {

void thander_effect::start() {
    startRoutine(Lightning());
}

eng::Routine thander_effect::Lightning() {
    // one cycle a pass: each cycle's first step follows the last wait of the one before at once
    for (;;) {
        for (size_t i = 0; i < kSteps.size(); ++i) {
            if (i == kThunderStep) invoke("wait", kThunderDelay);
            eng::Material* sky = world().system<eng::RenderSettings>().skybox();
            if (!sky) missing("skybox");
            sky->setFloat("_Exposure", kSteps[i].exposure);
            co_await eng::seconds(kSteps[i].wait);
        }
    }
}

void thander_effect::wait() {
    require(thandersounds, "thandersounds").play();
}

}  // namespace game
