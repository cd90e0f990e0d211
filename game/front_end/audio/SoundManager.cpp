#include "game/front_end/audio/SoundManager.h"

namespace game {

eng::Handle<SoundManager> SoundManager::Instance;

void SoundManager::PlayButtonClick() {}
void SoundManager::PlayPickupButtonClick() {}
void SoundManager::PlayThrowButtonClick() {}
void SoundManager::PlayDeathSOund() {}
void SoundManager::PlayJumpSOund() {}
void SoundManager::PlayCrouchSOund() {}
void SoundManager::PlayRunningSOund() {}

}  // namespace game
