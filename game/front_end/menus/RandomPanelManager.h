#pragma once
// Shows one random child panel of a parent panel; within one enabling every child shows once
// before any repeats.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class RandomPanelManager : public eng::Component {
public:
    eng::Handle<eng::Object> parentPanel;
    std::vector<eng::Handle<eng::Object>> childPanels;
    std::vector<eng::Handle<eng::Object>> shownPanels;

    void onEnable() override;

    void GetChildPanels();
    void OnParentPanelActivated();
    void ShowRandomChildPanel();
    void OnParentPanelDeactivated();
};

}  // namespace game
