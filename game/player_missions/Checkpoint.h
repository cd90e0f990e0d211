#pragma once
// A trigger volume that is a mission step: the first touch of the player or the car reports it to
// its list, once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class CheckpointManager;

class Checkpoint : public eng::Component {
public:
    eng::Handle<CheckpointManager> manager;
    bool isTrigger = false;  // reported already; the volume is spent

    void onTriggerEnter(eng::Collider& other) override;

private:
    void report(eng::Object& other);
};

}  // namespace game
