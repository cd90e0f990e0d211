#pragma once
// A simpler step list: shows steps in order as they are reached and never hides the others.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class BasicStorie : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> checkpoints;
    int currentCheckpointIndex = 0;

    void start() override;
    // Shows the step at index; an index outside the list does nothing.
    void ActivateCheckpoint(int index);
    void ReachCheckpoint(eng::Handle<eng::Object> checkpoint);
};

}  // namespace game
