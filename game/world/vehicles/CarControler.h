#pragma once
// The heist truck's story zones: arriving at the pawn shop or the police
// station puts the player back on foot there, and the arrival panels' buttons
// continue the story.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

class PlayerDetection;

class CarControler : public eng::Component {
public:
    eng::Handle<PlayerDetection> playerDetection;
    eng::Handle<eng::Object> car;  // the drivable truck, with a rigid body

    // Part of an audio object's name that marks it as the vehicle kit's.
    static constexpr const char* kVehicleSoundMarker = "VehicleSound";

    void onTriggerEnter(eng::Collider& other) override;

    void GoToPashShop();
    void GoToKillPolice();
    void offVehicleSound();
    void onVehicleSound();

    // Mutes or unmutes every audio source of the vehicle kit in the active scene
    // objects.
    static void setVehicleSoundsMuted(eng::World& world, bool muted);

private:
    void arriveAtPawnShop();
    void arriveAtPoliceStation(const eng::Handle<eng::Object>& placement, const char* placementName);
    void park();
    eng::Routine afterPawnShopArrival();
    eng::Routine afterGoToPashShop();
    eng::Routine afterGoToKillPolice();
};

}  // namespace game
