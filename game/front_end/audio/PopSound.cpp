/*
 * Asks the shared SoundManager for the click and stays silent when none is live.
 */
#include "game/front_end/audio/PopSound.h"

#include "game/front_end/audio/SoundManager.h"

namespace game {

void PopSound::onEnable() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

}  // namespace game
