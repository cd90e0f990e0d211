/*
 * Handles the shop buttons through UI on the shared player rig; switching the pump on schedules
 * the completion panel to appear kPumpSeconds later.
 */
#include "game/player_missions/PlayerShopInteraction.h"

#include "game/common/SceneObjects.h"
#include "game/player_missions/PlayerDetection.h"

namespace game {

namespace {

PlayerDetection& rigOf(const eng::Component& c) {
    return c.require(PlayerDetection::instance, "PlayerDetection.instance");
}

}  // namespace

void PlayerShopInteraction::Onclick_Seed_next_Water_Pump() {
    show(WaterButton);
    rigOf(*this).showInstruction("Great Now Click on the Water button to drop a Water into the plant.");
}

void PlayerShopInteraction::Water_Pump_ON() {
    rigOf(*this).playCoinBurst(false);
    // The method is looked up by this string, so renaming it means changing the text too.
    invoke("Water_Pump_Function", kPumpSeconds);
}

void PlayerShopInteraction::Water_Pump_Function() {
    show(rigOf(*this).CompletePanel);
}

}  // namespace game
