#pragma once
// Sets the menu animator's panel bools from buttons and animation events; nothing sets them back.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
}

namespace game {

class UiAnimation : public eng::Component {
public:
    eng::Handle<eng::Animator> animator;

    void Main_Anim_revers();
    void privacy_Anim_revers();
    void Exit_Anim_revers();
    void playerselection_Anim_revers();
    void modeselection_Anim_revers();
    void profile_Anim_revers();
    void daily_Anim_revers();
    void setting_Anim_revers();

private:
    void raise(const char* parameter);
};

}  // namespace game
