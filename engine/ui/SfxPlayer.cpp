#include "engine/ui/SfxPlayer.h"

namespace eng {

void SfxPlayer::play(const std::string& clipName) { played_.push_back(clipName); }

}  // namespace eng
