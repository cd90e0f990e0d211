#pragma once
// On the level-complete panel: reports the completion the first time the panel shows.
#include "engine/core/Component.h"

namespace game {

class CompleteEvent : public eng::Component {
public:
    void onEnable() override;

private:
    bool shown_ = false;
};

}  // namespace game
