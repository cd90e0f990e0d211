/*
 * Turns a trigger volume and one button into a one-way switch from walking to driving: start()
 * sets the on-foot state, the trigger callbacks show and hide the button, and a click hands
 * control over through setDrivable().
 */
#include "game/world/vehicles/CarEnterExitManager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"

namespace game {

void CarEnterExitManager::start() {
    eng::Button& button = require(enterCarButton, "enterCarButton");
    button.object().setActive(false);
    eng::Handle<CarEnterExitManager> self(this);
    // The listener holds a handle instead of `this`, so a click that arrives after the component
    // is gone gets null and does nothing.
    button.addListener([self] {
        if (CarEnterExitManager* m = self.get()) m->OnEnterCarButtonClick();
    });
    setDrivable(false);
}

bool CarEnterExitManager::isPlayer(const eng::Collider& other) const {
    // Compares addresses, so a collider on a child object of the player does not count.
    return &other.object() == player.get();
}

void CarEnterExitManager::onTriggerEnter(eng::Collider& other) {
    if (isPlayer(other)) require(enterCarButton, "enterCarButton").object().setActive(true);
}

void CarEnterExitManager::onTriggerExit(eng::Collider& other) {
    if (isPlayer(other)) require(enterCarButton, "enterCarButton").object().setActive(false);
}

void CarEnterExitManager::OnEnterCarButtonClick() {
    require(player, "player").setActive(false);
    setDrivable(true);
    require(enterCarButton, "enterCarButton").object().setActive(false);
}

void CarEnterExitManager::setDrivable(bool drivable) {
    eng::Object& vehicle = require(car, "car");
    if (auto* controller = vehicle.get<eng::CarController>())
        controller->setEnabled(drivable);
    else
        missing("car CarController");
}

}  // namespace game
