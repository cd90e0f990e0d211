// PlayerDetection: story trigger zones, truck boarding and fades, scene reloads, moving and turning
// the player.
#include <cstdio>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneIds.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/player_missions/ThreeLayerHandController.h"
#include "game/world/vehicles/CarControler.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 3.0f;
constexpr float kReloadSeconds = 5.0f;

// The hub is looked up through its static handle on each call, not cached, and comes back as a
// reference, so the callers below carry no null checks; the label names the link being resolved.
GamePlayManager& hubOf(const eng::Component& c) {
    return c.require(GamePlayManager::instance, "GamePlayManager.instance");
}

void setObjective(const eng::Component& c, const std::string& text) {
    c.require(hubOf(c).leveltext, "GamePlayManager.leveltext").setText(text);
}

// "(x, y, z)" with two decimals each, whatever the locale.
std::string formatPosition(glm::vec3 p) {
    // snprintf cuts anything longer than 95 characters and still ends the string, so extreme
    // coordinates shorten the text but cannot overrun buf. The point (1.5, 0, -3) gives (1.50,
    // 0.00, -3.00).
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return buf;
}

}  // namespace

void PlayerDetection::onTriggerEnter(eng::Collider& other) {
    const std::string& tag = other.object().tag;
    // Read before the branches, so the flag written by the kCallInstr branch counts from the next
    // zone on: a crouch zone shows Crouchpanel at first, and after the phone zone it turns on the
    // CrouchBtn animator instead. Any nonzero value counts as done.
    const bool tutorialDone = world().prefs().getInt(prefs::kCompleteToturail) != 0;
    if (tag == tags::kCarEnter) {
        show(CarEnterBtn);
    } else if (tag == tags::kThrowItems) {
        show(ItemThrowBtn);
    } else if (tag == tags::kCrouchInstr) {
        if (tutorialDone)
            setAnimatorEnabled(hubOf(*this).CrouchBtn, true);
        else
            show(hubOf(*this).Crouchpanel);
    } else if (tag == tags::kCallInstr) {
        OnHandPhone();
        require(ThreeLayerHandController::instance, "ThreeLayerHandController.instance")
            .call_function_input();
        GamePlayManager& hub = hubOf(*this);
        show(hub.CallInstruBtn);
        setAnimatorEnabled(hub.CallInstruBtn, true);
        world().prefs().setInt(prefs::kCompleteToturail, 1);
    } else if (tag == tags::kSaleExit) {
        boardByZone(Boarding::SaleExit);
    } else if (tag == tags::kNewSaleEnter) {
        boardByZone(Boarding::NewSaleEnter);
    } else if (tag == tags::kNewCarTeftEnter) {
        boardByZone(Boarding::NewCarTeftEnter);
    } else if (tag == tags::kNewCarTeftSale) {
        boardByZone(Boarding::NewCarTeftSale);
    } else if (tag == tags::kHit) {
        if (tutorialDone)
            show(hubOf(*this).AttackBtn);
        else
            show(hubOf(*this).Hitpanel);
    } else if (tag == tags::kFinish) {
        show(hubOf(*this).CompletePanel);
    }
}

void PlayerDetection::onTriggerExit(eng::Collider& other) {
    if (other.object().compareTag(tags::kCarEnter)) hide(CarEnterBtn);
}

// The steps common to all zones come first; the switch then picks the markers, the objective and
// the spot. The truck is placed at once, while FadeImage is up, but it is unparked only in
// fadeOff, after the wait.
void PlayerDetection::boardByZone(Boarding zone) {
    show(FadeImage);
    show(VehiclePlayerCanvas);
    hide(MainCanveses);
    hide(CarEnterBtn);  // on board, the on-foot enter button must not board again
    eng::Object& truck = require(playerCar, "playerCar");
    truck.setActive(true);
    // Points at one of the handle members, so the lookup and its error label stand once, after the
    // switch. It is dereferenced there without a test: a new Boarding value needs a case that sets
    // it.
    const eng::Handle<eng::Object>* placement = nullptr;
    const char* objective = "";
    switch (zone) {
        case Boarding::SaleExit:
            show(TargetZone2);
            show(TargetZone3);
            show(PlayerExit);
            hide(waypointPanel);
            hide(OffIndicatorPanel);
            placement = &CarpositionafterPawnShop;
            objective = "Go To police Station";
            break;
        case Boarding::NewSaleEnter:
            hide(waypointPanel);
            hide(OffIndicatorPanel);
            placement = &Carpositionaftertheft;
            objective = "Sale Loot Items";
            break;
        case Boarding::NewCarTeftEnter:
            show(TargetZone5);
            show(PlayerExit1);
            placement = &CarpositionForCartheft;
            objective = "stolen Mores Items";
            break;
        case Boarding::NewCarTeftSale:
            show(TargetZone6);
            show(TargetZone1);
            show(SaleEnter);
            hide(waypointPanel);
            hide(OffIndicatorPanel);
            placement = &Carpositionaftertheftcar;
            objective = "Sale Loot Items";
            break;
    }
    const eng::Transform& point = require(*placement, "truck placement point").transform();
    truck.transform().setPosition(point.position());
    truck.transform().setRotation(point.rotation());
    // fadeOff starts with a wait, so the objective below is set while the fade image is still up.
    startRoutine(fadeOff());
    setObjective(*this, objective);
}

eng::Routine PlayerDetection::fadeOff() {
    co_await eng::realSeconds(kFadeSeconds);
    hide(FadeImage);
    hide(player);
    unparkTruck(require(playerCar, "playerCar"));
}

void PlayerDetection::unparkTruck(eng::Object& truck) {
    // The body is required and the controller optional. get returns a bare pointer, so it is
    // wrapped in a Handle to go through the same require check. A kinematic body would not respond
    // to the forces that drive it.
    require(eng::Handle<eng::Rigidbody>(truck.get<eng::Rigidbody>()), "truck Rigidbody").setKinematic(false);
    // the vehicle kit drives only while its controller is enabled
    if (auto* controller = truck.get<eng::CarController>()) controller->setEnabled(true);
}

void PlayerDetection::OnPlayerEnterCar() {
    show(VehiclePlayerCanvas);
    hide(MainCanveses);
    world().log().info("kssk");
    show(TargetZone1);
    hide(waypointPanel);
    hide(OffIndicatorPanel);
    // Two lookups, the CarControler first and then its car. This way of boarding leaves the car
    // where it stands and has no fade, while boardByZone moves playerCar to a placement point.
    unparkTruck(require(require(carControler, "carControler").car, "carControler.car"));
    show(SaleEnter);
    hide(player);
    hide(CarEnterBtn);  // the player has left the zone's ground; the button must not board twice
    setObjective(*this, "Sale Loot&Collect Rewards");
}

void PlayerDetection::Restart() {
    show(Loadingpanels);
    // The scene load waits behind the loading panel for kReloadSeconds; the string must match the
    // registered method name. Home works the same way.
    invoke("restartloaded", kReloadSeconds);
}

void PlayerDetection::restartloaded() {
    world().scenes().loadScene(scenes::kGameplayLoad);
}

void PlayerDetection::Home() {
    show(Loadingpanels);
    invoke("mainmenuloaded", kReloadSeconds);
}

void PlayerDetection::mainmenuloaded() {
    world().scenes().loadScene(scenes::kMainMenuLoad);
}

void PlayerDetection::MovePlayerNextLevel() {
    eng::Log& log = world().log();
    log.info("Moving Player...");
    eng::Object* body = player.get();
    eng::Object* point = changepsoition.get();
    // Both ends are checked before anything moves, so an empty reference costs a log line and
    // leaves the player in place.
    if (!body || !point) {
        log.error("Missing reference!");
        return;
    }
    const glm::vec3 target = point->transform().position();
    log.info("Target Position: " + formatPosition(target));
    if (auto* rb = body->get<eng::Rigidbody>()) {
        // A Rigidbody takes precedence when the player also has a CharacterController, and the
        // move goes through the physics body, not the transform.
        rb->movePosition(target);
    } else if (auto* controller = body->get<eng::CharacterController>()) {
        // Off while the transform is written and on again afterwards, so the controller does not
        // work against the jump.
        controller->setEnabled(false);
        body->transform().setPosition(target);
        controller->setEnabled(true);
    } else {
        body->transform().setPosition(target);
    }
}

void PlayerDetection::RotatePlayer() {
    const glm::vec3 away = eng::safeNormalize(
        require(nextDestination, "nextDestination").transform().position() - transform().position());
    // a destination at the rig's own position gives no direction: keep the rotation as it is
    if (away == glm::vec3(0.0f)) return;
    const glm::quat facing = eng::lookRotation(away, {0.0f, 1.0f, 0.0f});
    // The half turn is multiplied on the right, so it is about the rig's own up axis: for a
    // destination toward +x, facing looks along +x and turned along -x.
    const glm::quat turned = facing * eng::eulerToQuat({0.0f, 180.0f, 0.0f});
    eng::tweenRotate(world(), transform(), turned, 1.0f);
}

}  // namespace game
