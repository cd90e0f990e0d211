#pragma once
// Ends a cut-scene once: hides its objects, then shows the game objects it stood in for.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class CutSceneManger : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> Cut_Scene_Object;
    std::vector<eng::Handle<eng::Object>> My_Game_Object;
    bool Cutsceneclick = true;  // the cut-scene has not ended yet

    void CutsceneEnd();
};

}  // namespace game
