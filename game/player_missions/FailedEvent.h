#pragma once
// On the fail panel: the first time the panel shows, it offers one restart by "beforeHouse" and
// reports the failure.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class FailedEvent : public eng::Component {
public:
    eng::Handle<eng::Object> restartBTnSamePos;  // the revive
    eng::Handle<eng::Object> restartbtnstart;    // the reload from the start

    void onEnable() override;

private:
    bool shown_ = false;
};

}  // namespace game
