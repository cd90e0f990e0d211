/*
 * Rebuilds the list of child panels at each enabling, hides them all and shows a random one.
 * Further calls of ShowRandomChildPanel draw from the children not yet in shownPanels until the
 * round is complete.
 */
#include "game/front_end/menus/RandomPanelManager.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/SceneObjects.h"

namespace game {

void RandomPanelManager::onEnable() {
    GetChildPanels();
    OnParentPanelActivated();
}

void RandomPanelManager::GetChildPanels() {
    childPanels.clear();
    shownPanels.clear();
    eng::Object& parent = require(parentPanel, "parentPanel");
    for (const auto& child : parent.children()) {
        if (!child->alive()) continue;
        childPanels.emplace_back(child.get());
        child->setActive(false);
    }
}

void RandomPanelManager::OnParentPanelActivated() {
    show(parentPanel);
    ShowRandomChildPanel();
}

void RandomPanelManager::ShowRandomChildPanel() {
    if (childPanels.empty()) return;
    // A finished round starts afresh with every child, so the panel shown last may come up again
    // at once.
    if (shownPanels.size() >= childPanels.size()) shownPanels.clear();
    std::vector<eng::Handle<eng::Object>> candidates;
    for (const auto& panel : childPanels)
        if (std::find(shownPanels.begin(), shownPanels.end(), panel) == shownPanels.end())
            candidates.push_back(panel);
    if (candidates.empty()) return;
    // The pick indexes candidates and must stay below its size: three candidates allow 0, 1 or 2.
    const int pick = world().random().range(0, static_cast<int>(candidates.size()));
    for (const auto& panel : childPanels)
        hide(panel);
    show(candidates[static_cast<std::size_t>(pick)]);
    shownPanels.push_back(candidates[static_cast<std::size_t>(pick)]);
}

// shownPanels is kept, so a later OnParentPanelActivated continues the round, while onEnable
// begins a new one.
void RandomPanelManager::OnParentPanelDeactivated() {
    hide(parentPanel);
    for (const auto& panel : childPanels)
        hide(panel);
}

}  // namespace game
