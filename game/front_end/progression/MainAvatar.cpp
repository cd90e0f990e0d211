#include "game/front_end/progression/MainAvatar.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PrefKeys.h"
#include "game/front_end/progression/PlayerName.h"

namespace game {

void MainAvatar::start() {
    updateProfile();
}

void MainAvatar::updateProfile() {
    const eng::PrefStore& prefs = world().prefs();
    const int index = prefs.getInt(prefs::kSelectedAvatarIndex, 0);
    eng::Image& picture = require(selectedAvatarDisplay, "selectedAvatarDisplay");
    if (index >= 0 && index < static_cast<int>(selectedAvatarImage.size()))
        picture.sprite = selectedAvatarImage[static_cast<std::size_t>(index)];
    require(playername, "playername").setText(sanitizePlayerName(prefs.getString(prefs::kPlayerName, "")));
}

}  // namespace game
