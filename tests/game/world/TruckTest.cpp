/*
 * Checks the mission truck: its arrivals at the pawn shop and the police stations, parking,
 * vehicle sounds, and the simpler enter-car button. Arrivals go through physics, by putting the
 * truck inside a tagged trigger and stepping frames, whereas the methods behind the buttons are
 * called directly. They act on the objects hung on the rig and the hub, whose active flags and
 * positions the tests read back. Parking means that the body turns kinematic and the car
 * controller is switched off, and it follows after a delay in real time.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/world/vehicles/CarControler.h"
#include "game/world/vehicles/CarEnterExitManager.h"
#include "tests/game/world/WorldFixture.h"

using game::CarControler;
using game::CarEnterExitManager;

namespace {

class Truck : public test::WorldFixture {
protected:
    CarControler* truck = nullptr;
    eng::Rigidbody* body = nullptr;
    eng::CarController* kit = nullptr;
    eng::Object* player = nullptr;

    // The canvases, panels and buttons start in the opposite state to the one a mission step
    // should leave, so a step that does nothing fails its checks. The truck waits at x = 100, away
    // from the zones the tests place, and has no gravity to pull it off.
    void SetUp() override {
        eng::Object* car = object("Truck");
        car->transform().setPosition({100, 0, 0});
        body = car->add<eng::Rigidbody>();
        body->setUseGravity(false);
        car->add<eng::BoxCollider>();
        kit = car->add<eng::CarController>();  // enabled: the player drives
        truck = car->add<CarControler>();
        truck->playerDetection = rig;
        truck->car = car;
        rig->player = player = object("PlayerBody", false);
        rig->VehiclePlayerCanvas = object("VehicleCanvas");
        rig->MainCanveses = object("MainCanvas", false);
        rig->FadeImage = object("Fade", false);
        rig->waypointPanel = object("Waypoints", false);
        rig->OffIndicatorPanel = object("Indicators", false);
        rig->SaleEnter = object("ShopMarker");
        rig->TargetZone1 = object("TargetZone1");
        rig->TargetZone2 = object("TargetZone2");
        rig->TargetZone5 = object("TargetZone5");
        rig->PlayerExit = object("PlayerExit");
        rig->PlayerExit1 = object("PlayerExit1");
        rig->playerGun = object("Gun", false);
        rig->PawnShopPosition = object("ShopPoint");
        rig->PawnShopPosition->transform().setPosition({5, 0, 5});
        rig->Policstationpost = object("StationPoint");
        rig->Policstationpost->transform().setPosition({50, 0, 0});
        rig->Policstationpost1 = object("StationPoint1");
        rig->Policstationpost1->transform().setPosition({60, 0, 0});
        hub->objectivePanel = object("ArrivalPanel", false);
        hub->GokillObjective = object("GoKillPanel", false);
        hub->FireBtn = object("Fire", false);
        hub->reloadBtn = object("Reload", false);
        hub->JumpBtn = object("Jump");
        hub->CrouchBtn = object("Crouch");
        hub->newActionButton = object("NewAction");
        frames(1);
    }
    // A trigger zone with that tag at `at`.
    eng::Object* zone(const std::string& tag, glm::vec3 at) {
        eng::Object* z = object(tag + "Zone");
        z->tag = tag;
        z->transform().setPosition(at);
        z->add<eng::BoxCollider>()->setTrigger(true);
        return z;
    }
    void driveInto(eng::Object* z) {
        // Jumps straight into the zone; the two frames let physics find the overlap and report it
        // to the truck.
        truck->object().transform().setPosition(z->transform().position());
        frames(2);
    }
};

TEST_F(Truck, ArrivingAtThePawnShopPutsThePlayerThereAndParksTheTruckInRealTime) {
    driveInto(zone("SaleEnter", {0, 0, 30}));
    EXPECT_FALSE(rig->VehiclePlayerCanvas->activeSelf());
    EXPECT_TRUE(rig->MainCanveses->activeSelf());
    EXPECT_TRUE(hub->objectivePanel->activeSelf());
    // Arrival just places the player at the shop point. The player stays hidden until GoToPashShop
    // is called.
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(player->transform().position(), glm::vec3(5, 0, 5));
    EXPECT_FALSE(rig->SaleEnter->activeSelf());
    EXPECT_FALSE(rig->TargetZone1->activeSelf());
    EXPECT_TRUE(rig->waypointPanel->activeSelf());
    EXPECT_TRUE(rig->OffIndicatorPanel->activeSelf());
    // From here scaled time stands still, so a wait measured in it would never end and the parking
    // below would not happen.
    w.setTimeScale(0);
    seconds(1.4);
    // The checks at 1.4 s and 1.6 s bracket the moment of parking.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(kit->enabled());
    seconds(0.2);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(kit->enabled());
}

TEST_F(Truck, EnteringThePawnShopShowsThePlayerBehindAShortFade) {
    // Called without an arrival first, so the fade, the player's appearance and the parking are
    // shown to come from this method itself.
    truck->GoToPashShop();
    EXPECT_TRUE(rig->FadeImage->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    seconds(1.6);
    EXPECT_FALSE(rig->FadeImage->activeSelf());
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(Truck, EachPoliceStationArrivalUsesItsOwnPointAndHidesTheFirstLegsMarkers) {
    struct Case {
        const char* tag;
        glm::vec3 point;
    };
    for (const Case& c : {Case{"PlayerCarExit", {50, 0, 0}}, Case{"PlayerCarExit1", {60, 0, 0}}}) {
        SCOPED_TRACE(c.tag);
        // The first case leaves the player shown and these two markers hidden. They are put back
        // so that the second arrival has to change them again.
        player->setActive(false);
        rig->PlayerExit->setActive(true);
        rig->TargetZone2->setActive(true);
        driveInto(zone(c.tag, {0, 0, 30}));
        EXPECT_TRUE(player->activeSelf());
        // Each tag has a station point of its own, x = 50 for the first and x = 60 for the second,
        // so mixing them up shows here.
        EXPECT_EQ(player->transform().position(), c.point);
        EXPECT_TRUE(hub->GokillObjective->activeSelf());
        EXPECT_FALSE(rig->PlayerExit->activeSelf());
        EXPECT_FALSE(rig->TargetZone2->activeSelf());
        EXPECT_TRUE(rig->PlayerExit1->activeSelf());
        EXPECT_TRUE(rig->TargetZone5->activeSelf());
        EXPECT_EQ(leveltext->text, "kill The Police Man");
        EXPECT_FALSE(body->isKinematic());  // only the button parks it
        // Takes the truck out again and lets physics notice, so the next case also arrives from
        // outside.
        truck->object().transform().setPosition({100, 0, 0});
        frames(2);
    }
}

TEST_F(Truck, GoingToKillThePoliceArmsThePlayerAndParksEvenWhilePaused) {
    // Set by hand to the state an arrival and a running fade would leave, since this test calls
    // the method alone.
    rig->FadeImage->setActive(true);
    hub->GokillObjective->setActive(true);
    w.setTimeScale(0);
    truck->GoToKillPolice();
    EXPECT_FALSE(hub->GokillObjective->activeSelf());
    EXPECT_TRUE(rig->playerGun->activeSelf());
    EXPECT_TRUE(hub->FireBtn->activeSelf());
    EXPECT_TRUE(hub->reloadBtn->activeSelf());
    EXPECT_FALSE(hub->JumpBtn->activeSelf());
    EXPECT_FALSE(hub->CrouchBtn->activeSelf());
    EXPECT_FALSE(hub->newActionButton->activeSelf());
    EXPECT_EQ(events("game_play_3nd_levelcompleted"), 1);
    // Two waits are bracketed with the game paused: parking falls between 2.9 s and 3.1 s, and the
    // fade, still up at 3.1 s, is gone by 4.1 s.
    seconds(2.9);
    EXPECT_FALSE(body->isKinematic());
    seconds(0.2);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(rig->FadeImage->activeSelf());
    seconds(1.0);
    EXPECT_FALSE(rig->FadeImage->activeSelf());
}

TEST_F(Truck, VehicleSoundsMuteByNameMarkerOrByTheirCarController) {
    // It has no parent and no CarController, so its name is the one thing that can mark it as a
    // vehicle sound.
    eng::Object* engine = object("Truck_VehicleSound_Engine");
    auto* byName = engine->add<eng::AudioSource>();
    // This local hides the member of the same name, so the truck's own controller is not the one
    // used here.
    eng::Object* kit = object("KitCar");
    // The controller sits on the parent of the horn and is switched off, and the sound must be
    // found all the same.
    kit->add<eng::CarController>()->setEnabled(false);
    auto* byKit = object("Horn", true, kit)->add<eng::AudioSource>();
    auto* music = object("Music")->add<eng::AudioSource>();
    truck->offVehicleSound();
    EXPECT_TRUE(byName->mute);
    EXPECT_TRUE(byKit->mute);
    EXPECT_FALSE(music->mute);
    truck->onVehicleSound();
    EXPECT_FALSE(byName->mute);
    EXPECT_FALSE(byKit->mute);
}

TEST_F(Truck, TheSimpleCarEntryShowsItsButtonOnlyWhileThePlayerIsInside) {
    eng::Object* car = object("Car");
    car->add<eng::Rigidbody>()->setUseGravity(false);
    auto* controller = car->add<eng::CarController>();
    car->add<eng::BoxCollider>()->setTrigger(true);
    eng::Object* walker = object("Walker");
    // Starts 20 units away, outside the car's trigger at the origin. Neither body has gravity, so
    // they stay where the test puts them.
    walker->transform().setPosition({0, 0, 20});
    walker->add<eng::Rigidbody>()->setUseGravity(false);
    walker->add<eng::BoxCollider>();
    eng::Object* buttonObject = object("EnterCar");
    auto* button = buttonObject->add<eng::Button>();
    auto* entry = car->add<CarEnterExitManager>();
    entry->player = walker;
    entry->car = car;
    entry->enterCarButton = button;
    frames(1);
    // The first frame hides the button and switches off the controller, which was enabled when
    // added.
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_FALSE(controller->enabled());
    walker->transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_TRUE(buttonObject->activeSelf());
    walker->transform().setPosition({0, 0, 20});
    frames(2);
    EXPECT_FALSE(buttonObject->activeSelf());
    // Goes back in, because leaving has just hidden the button that is about to be clicked.
    walker->transform().setPosition({0, 0, 0});
    frames(2);
    // Ends the test if the click is not accepted, as the checks after it would then say nothing
    // about entering.
    ASSERT_TRUE(button->click());
    EXPECT_FALSE(walker->activeSelf());
    EXPECT_TRUE(controller->enabled());
    EXPECT_FALSE(buttonObject->activeSelf());
}

}  // namespace
