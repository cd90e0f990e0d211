/*
 * Swaps the visibility of two object lists; Cutsceneclick drops first, so repeated calls do
 * nothing.
 */
#include "game/player_missions/CutSceneManger.h"

#include "engine/core/Object.h"
#include "game/common/SceneObjects.h"

namespace game {

void CutSceneManger::CutsceneEnd() {
    if (!Cutsceneclick) return;
    Cutsceneclick = false;
    for (auto& h : Cut_Scene_Object)
        hide(h);
    for (auto& h : My_Game_Object)
        show(h);
}

}  // namespace game
