#pragma once
// Shows one of several level objects, by the stored level index.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class LevelHolder : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> levels;
    int currentLevelIndex = 0;

    void start() override;
    void ActivateLevel(int index);
    void CompleteCurrentLevel();
    // Forgets the stored index; what is shown changes at the next start.
    void ResetProgress();

private:
    bool valid(int index) const { return index >= 0 && index < static_cast<int>(levels.size()); }
};

}  // namespace game
