#pragma once
// Holds the gameplay back while the intro cut-scene plays; finishing or skipping it brings it back.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class StartCutScene : public eng::Component {
public:
    eng::Handle<eng::Object> playercar;
    eng::Handle<eng::Object> playerMain;
    eng::Handle<eng::Object> allcanvas;
    eng::Handle<eng::Object> waypointcanvas;
    eng::Handle<eng::Object> waypoint;
    eng::Handle<eng::Object> CutScene;
    eng::Handle<eng::Object> carwaypoints;
    eng::Handle<eng::Object> missionHandler;
    eng::Handle<eng::Object> pickableobjects;

    void start() override;
    void FinishCutScen();
    void SkipCutScen();
};

}  // namespace game
