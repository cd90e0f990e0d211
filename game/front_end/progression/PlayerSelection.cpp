#include "game/front_end/progression/PlayerSelection.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Analytics.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/menus/MainMenuManager.h"

namespace game {

bool PlayerSelection::IsCharacterUnlocked(int index) {
    return world().prefs().getInt("CharacterUnlocked_" + eng::formatInt(index), index == 0 ? 1 : 0) == 1;
}

void PlayerSelection::SelectCharacter() {
    if (!IsCharacterUnlocked(selectedCharacterIndex)) return;
    world().prefs().setInt("SelectedCharacterIndex", selectedCharacterIndex);
    startRoutine(player_Anim_revers());
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
    sendEvent(world(), "character_selection_chr_no_" + eng::formatInt(selectedCharacterIndex) + "_select");
}

eng::Routine PlayerSelection::player_Anim_revers() {
    MainMenuManager& menu = require(MainMenuManager::Instance, "MainMenuManager.Instance");
    hide(menu.Playerselection);
    show(menu.chasemodeSelection);
    co_return;
}

}  // namespace game
