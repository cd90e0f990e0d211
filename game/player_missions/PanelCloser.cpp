/*
 * Deactivates its own object, then plays the click if a sound manager exists.
 */
#include "game/player_missions/PanelCloser.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/front_end/audio/SoundManager.h"

namespace game {

void PanelCloser::Close() {
    object().setActive(false);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

}  // namespace game
