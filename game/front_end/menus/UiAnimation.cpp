/*
 * Turns each menu call into one animator bool set to true, all through raise, which requires the
 * animator handle.
 */
#include "game/front_end/menus/UiAnimation.h"

#include "engine/animation/Animator.h"

namespace game {

void UiAnimation::raise(const char* parameter) {
    require(animator, "animator").setBool(parameter, true);
}

void UiAnimation::Main_Anim_revers() {
    raise("Main");
}
void UiAnimation::privacy_Anim_revers() {
    raise("privacy");
}
void UiAnimation::Exit_Anim_revers() {
    raise("Exit");
}
// The parameter is "playerprofile", unlike the method's name, and is separate from the "profile"
// bool that profile_Anim_revers sets.
void UiAnimation::playerselection_Anim_revers() {
    raise("playerprofile");
}
void UiAnimation::modeselection_Anim_revers() {
    raise("mode");
}
void UiAnimation::profile_Anim_revers() {
    raise("profile");
}
void UiAnimation::daily_Anim_revers() {
    raise("daily");
}
void UiAnimation::setting_Anim_revers() {
    raise("setting");
}

}  // namespace game
