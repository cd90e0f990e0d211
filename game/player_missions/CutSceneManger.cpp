#include "game/player_missions/CutSceneManger.h"

#include "engine/core/Object.h"

namespace game {

void CutSceneManger::CutsceneEnd() {
    if (!Cutsceneclick) return;
    Cutsceneclick = false;
    for (auto& h : Cut_Scene_Object)
        if (eng::Object* o = h.get()) o->setActive(false);
    for (auto& h : My_Game_Object)
        if (eng::Object* o = h.get()) o->setActive(true);
}

}  // namespace game
