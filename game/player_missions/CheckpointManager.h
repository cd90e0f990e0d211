#pragma once
// A mission: an ordered list of step objects, one shown at a time. Reaching the current step hides
// it and shows the next; a step reported out of order is refused and the list stays as it is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class CheckpointManager : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> checkpoints;
    int currentCheckpointIndex = 0;

    // The current step, when currentCheckpointIndex names an entry of the list.
    bool hasCurrent() const;
    void ReachCheckpoint(eng::Handle<eng::Object> checkpoint);
    void ActivateCheckpoint(int index);
    // The skip button: reports the current step as reached.
    void OnCheckpointButtonPress();
};

}  // namespace game
