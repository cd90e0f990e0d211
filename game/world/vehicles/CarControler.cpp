/*
 * Turns the trigger zones the truck enters into mission stages: the zone's tag picks an arrival,
 * which swaps the vehicle canvas for the main one, shows an objective and moves the player to a
 * marker. GoToPashShop and GoToKillPolice then hide the objective of their arrival and carry the
 * stage on. The delayed steps run as routines on real time and park the truck. The scene state is
 * reached through PlayerDetection and GamePlayManager, so both have to exist before a stage
 * begins.
 */
#include "game/world/vehicles/CarControler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/common/Analytics.h"
#include "game/common/Tags.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerDetection.h"

namespace game {

namespace {

// The event name is sent exactly as spelt here; any change to it makes a different event.
constexpr const char* kThirdLevelCompleted = "game_play_3nd_levelcompleted";

// Requires the handle before switching the object, so an empty one isn't passed over; field is the
// name given to require for it.
void setShown(eng::Component& owner, const eng::Handle<eng::Object>& h, const char* field, bool shown) {
    owner.require(h, field).setActive(shown);
}

// The sound is optional: without a SoundManager the calling method still does the rest of its
// work.
void clickSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

}  // namespace

void CarControler::onTriggerEnter(eng::Collider& other) {
    const std::string& tag = other.object().tag;
    if (tag == tags::kSaleEnter) {
        arriveAtPawnShop();
    } else if (tag == tags::kPlayerCarExit) {
        // The two police zones run the same arrival and differ just in the marker the player is
        // placed on.
        arriveAtPoliceStation(require(playerDetection, "playerDetection").Policstationpost,
                              "Policstationpost");
    } else if (tag == tags::kPlayerCarExit1) {
        arriveAtPoliceStation(require(playerDetection, "playerDetection").Policstationpost1,
                              "Policstationpost1");
    }
}

void CarControler::arriveAtPawnShop() {
    PlayerDetection& rig = require(playerDetection, "playerDetection");
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    setShown(*this, rig.VehiclePlayerCanvas, "VehiclePlayerCanvas", false);
    setShown(*this, rig.MainCanveses, "MainCanveses", true);
    setShown(*this, hub.objectivePanel, "objectivePanel", true);
    // The routine parks the truck 1.5 s later, while the rest of the arrival goes on without
    // waiting for it.
    startRoutine(afterPawnShopArrival());
    // The player is only moved here; GoToPashShop is what sets it active.
    require(rig.player, "player")
        .transform()
        .setPosition(require(rig.PawnShopPosition, "PawnShopPosition").transform().position());
    setShown(*this, rig.SaleEnter, "SaleEnter", false);
    setShown(*this, rig.TargetZone1, "TargetZone1", false);
    setShown(*this, rig.waypointPanel, "waypointPanel", true);
    setShown(*this, rig.OffIndicatorPanel, "OffIndicatorPanel", true);
}

// The caller passes the marker together with its field name, so that require is given the right
// name for either zone. Unlike the pawn shop arrival, this one shows the player at once and starts
// no parking routine; the truck is parked after GoToKillPolice.
void CarControler::arriveAtPoliceStation(const eng::Handle<eng::Object>& placement,
                                         const char* placementName) {
    PlayerDetection& rig = require(playerDetection, "playerDetection");
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    setShown(*this, rig.player, "player", true);
    setShown(*this, rig.VehiclePlayerCanvas, "VehiclePlayerCanvas", false);
    setShown(*this, rig.MainCanveses, "MainCanveses", true);
    setShown(*this, hub.GokillObjective, "GokillObjective", true);
    setShown(*this, rig.PlayerExit, "PlayerExit", false);
    setShown(*this, rig.TargetZone2, "TargetZone2", false);
    setShown(*this, rig.waypointPanel, "waypointPanel", true);
    setShown(*this, rig.OffIndicatorPanel, "OffIndicatorPanel", true);
    require(rig.player, "player")
        .transform()
        .setPosition(require(placement, placementName).transform().position());
    require(hub.leveltext, "leveltext").setText("kill The Police Man");
}

// Makes the truck's body kinematic, so forces no longer move it, and switches its controller off.
// A second call leaves the same state, which matters because the pawn shop stage can get here
// twice: after the arrival and again after GoToPashShop.
void CarControler::park() {
    eng::Object& truck = require(car, "car");
    // get gives a plain pointer, so it is wrapped in a handle to let require check it by name. The
    // body is a must, while the controller below may be absent.
    require(eng::Handle<eng::Rigidbody>(truck.get<eng::Rigidbody>()), "car Rigidbody").setKinematic(true);
    // the vehicle kit's controller is on exactly while the truck can be driven
    if (auto* controller = truck.get<eng::CarController>()) controller->setEnabled(false);
}

// Waits in real time, so a changed game time scale doesn't stretch or shorten the delay.
eng::Routine CarControler::afterPawnShopArrival() {
    co_await eng::realSeconds(1.5f);
    park();
}

void CarControler::GoToPashShop() {
    PlayerDetection& rig = require(playerDetection, "playerDetection");
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    setShown(*this, rig.FadeImage, "FadeImage", true);
    setShown(*this, rig.player, "player", true);
    setShown(*this, hub.objectivePanel, "objectivePanel", false);
    // FadeImage, shown above, is hidden again by this routine after 1.5 s, just before the truck
    // is parked.
    startRoutine(afterGoToPashShop());
    clickSound();
}

eng::Routine CarControler::afterGoToPashShop() {
    co_await eng::realSeconds(1.5f);
    setShown(*this, require(playerDetection, "playerDetection").FadeImage, "FadeImage", false);
    park();
}

void CarControler::GoToKillPolice() {
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    // Takes the rig from the shared instance and not from the playerDetection field the other
    // methods use. The routine started below goes back to the field, so both have to be set.
    PlayerDetection& rig = require(PlayerDetection::instance, "PlayerDetection.instance");
    setShown(*this, hub.GokillObjective, "GokillObjective", false);
    setShown(*this, rig.playerGun, "playerGun", true);
    setShown(*this, hub.FireBtn, "FireBtn", true);
    setShown(*this, hub.reloadBtn, "reloadBtn", true);
    setShown(*this, hub.JumpBtn, "JumpBtn", false);
    setShown(*this, hub.CrouchBtn, "CrouchBtn", false);
    setShown(*this, hub.newActionButton, "newActionButton", false);
    startRoutine(afterGoToKillPolice());
    clickSound();
    sendEvent(world(), kThirdLevelCompleted);
}

// Counted from GoToKillPolice, the truck is parked at 3 s and FadeImage is hidden at 4 s. If park
// fails, the second step isn't reached.
eng::Routine CarControler::afterGoToKillPolice() {
    co_await eng::realSeconds(3.0f);
    park();
    co_await eng::realSeconds(1.0f);
    setShown(*this, require(playerDetection, "playerDetection").FadeImage, "FadeImage", false);
}

void CarControler::offVehicleSound() {
    setVehicleSoundsMuted(world(), true);
}

void CarControler::onVehicleSound() {
    setVehicleSoundsMuted(world(), false);
}

// Sets the flag on the sources found at the moment of the call, so a source created later isn't
// affected until the next call.
void CarControler::setVehicleSoundsMuted(eng::World& world, bool muted) {
    for (eng::AudioSource* source : world.findObjectsOfType<eng::AudioSource>()) {
        const eng::Object& o = source->object();
        // Either test is enough: the name marker also catches vehicle sounds kept outside the
        // truck's hierarchy, and the parent lookup catches sources whose names lack the marker.
        // Other sources keep their mute flag.
        if (o.name.find(kVehicleSoundMarker) != std::string::npos || o.getInParent<eng::CarController>())
            source->mute = muted;
    }
}

}  // namespace game
