#include "game/front_end/audio/SoundManager.h"

namespace game {

eng::Handle<SoundManager> SoundManager::Instance;

void SoundManager::PlayButtonClick() {}
void SoundManager::PlayPickupButtonClick() {}
void SoundManager::PlayThrowButtonClick() {}

}  // namespace game
