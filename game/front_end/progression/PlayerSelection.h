#pragma once
// Character selection of the main menu. For now it carries the selection step: an unlocked
// character is stored and the menu moves on to the chase choice.
#include "engine/core/Component.h"

namespace game {

class PlayerSelection : public eng::Component {
public:
    int selectedCharacterIndex = 0;

    bool IsCharacterUnlocked(int index);
    void SelectCharacter();

private:
    eng::Routine player_Anim_revers();
};

}  // namespace game
