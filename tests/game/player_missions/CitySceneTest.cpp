/*
 * Loads the real city scene from disk and checks how its objects are wired together. City loads
 * the build table and then scene 2 before a test; LaterChapters goes on to show zones that start
 * hidden and sets them off by moving the player or the truck onto them. Objects are reached by
 * their path in the scene, so renaming or moving one there affects these tests. Frames have to run
 * between a change and its check, because start code, triggers and fades act as the world
 * advances.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/CheckpointManager.h"
#include "game/player_missions/FPSPlayerControl.h"
#include "game/world/items/Item.h"
#include "tests/game/player_missions/GameFixture.h"

namespace {

struct City : test::GameWorld {
    // The order is fixed: the table's path is built from the root, and scene 2 is looked up in the
    // loaded table. A failed ASSERT returns from this function at once, and the message carries
    // the loader's error text.
    void SetUp() override {
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
        std::string error;
        ASSERT_TRUE(w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &error)) << error;
        ASSERT_TRUE(w.scenes().loadNow(2, &error)) << error;
    }
    // False both for a path that finds nothing and for an object hidden by itself or by a parent.
    // A false result therefore does not prove that the object exists.
    bool shown(const char* path) {
        eng::Object* o = w.find(path);
        return o && o->activeInHierarchy();
    }
};

}  // namespace

TEST_F(City, LoadsUnderBothNamesAndStartsWithTheRigInView) {
    EXPECT_EQ(w.scenes().activeName(), "final city environment new");
    // The active scene goes by one name while the table also finds it as "GameScene"; index 2 ties
    // that entry to the scene loaded in SetUp.
    ASSERT_NE(w.scenes().entry("GameScene"), nullptr);
    EXPECT_EQ(w.scenes().entry("GameScene")->index, 2);
    frames(2);
    EXPECT_FALSE(anyError());
    // The shared instance has to be the very component that sits on /Player, not a second one
    // elsewhere in the scene.
    EXPECT_EQ(game::PlayerDetection::instance.get(), w.find("/Player")->get<game::PlayerDetection>());
    EXPECT_TRUE(shown("/Player"));
    EXPECT_TRUE(shown("/MainCanvas"));
    EXPECT_TRUE(shown("/Pickables"));
    EXPECT_FALSE(shown("/Intro"));
    EXPECT_TRUE(shown("/ClockCanvas/Clock"));
    EXPECT_EQ(w.findAllWithTag("Player").size(), 1u);
}

// Started on the city itself (`--scene 2`), the run still has its audio manager: the city's music
// plays and the controls' sounds are heard.
TEST_F(City, LoadedFirstItHasTheAudioManagerAndItsMusic) {
    frames(1);
    game::SoundManager* sound = game::SoundManager::Instance.get();
    ASSERT_NE(sound, nullptr);
    // Searches the whole record of plays, so neither the order nor the number of plays matters.
    const auto played = [this](const char* clip) {
        for (const auto& p : w.system<eng::AudioSystem>().plays())
            if (p.clip == clip) return true;
        return false;
    };
    EXPECT_TRUE(played("city_theme"));
    // This call plays nothing when there is no audio manager, so finding "jump" in the record
    // shows that the two are connected.
    w.find("/Player")->get<game::FPSPlayerControl>()->Jump_sound();
    EXPECT_TRUE(played("jump"));
    EXPECT_FALSE(anyError());
}

TEST_F(City, AnIntroShownLaterGivesTheRigBackWhenItsTimelineEnds) {
    frames(1);
    // find() also returns hidden objects, which is how the intro can be switched on by its path.
    w.find("/Intro")->setActive(true);
    frames(1);
    EXPECT_FALSE(shown("/Player"));
    EXPECT_FALSE(shown("/MainCanvas"));
    // Nothing calls finish or skip here: the timeline has to run out by itself within these 12.1
    // seconds and hand the rig back.
    run(12.1);
    EXPECT_TRUE(shown("/Player"));
    EXPECT_TRUE(shown("/MainCanvas"));
    EXPECT_TRUE(shown("/Pickables"));
    EXPECT_FALSE(shown("/Intro/Timeline"));
    EXPECT_EQ(w.prefs().getInt("cutscene"), 1);
}

namespace {

// The city with the zones of chapters not built yet shown, as those chapters will show them.
struct LaterChapters : City {
    void SetUp() override {
        City::SetUp();
        // Set before the first frame, so that code which runs at the start of the scene already
        // reads 1.
        w.prefs().setInt("completeToturail", 1);
        frames(1);
        for (const char* zone :
             {"/Zones/Story/ThrowItems", "/Zones/Story/Finish", "/Zones/Story/NewSaleEnter",
              "/Zones/Story/NewCarTeftEnter", "/Zones/Story/NewCarTeftSale"})
            w.find(zone)->setActive(true);
        frames(1);
    }
    // Puts the player exactly on the zone, then lets two frames pass so that the overlap is
    // noticed and handled before the caller checks anything.
    void go(const char* path) {
        w.find("/Player")->transform().setPosition(w.find(path)->transform().position());
        frames(2);
    }
    // The same move for the truck, for zones that are reached by driving.
    void drive(const char* path) {
        w.find("/PlayerCar")->transform().setPosition(w.find(path)->transform().position());
        frames(2);
    }
    std::string objective() { return w.find("/StoryCanvas/Objective")->get<eng::Text>()->text; }
    // Degrees about the vertical axis, compared as positive angles: the tests expect 270, not -90.
    float yaw(const char* path) { return w.find(path)->transform().eulerAngles().y; }
    float distance(const char* a, const char* b) {
        return glm::length(w.find(a)->transform().position() - w.find(b)->transform().position());
    }
};

}  // namespace

TEST_F(LaterChapters, TheThrowAndFinishZonesOfferTheirButtonAndPanel) {
    go("/Zones/Story/ThrowItems");
    EXPECT_TRUE(shown("/MainCanvas/PlayerCanvas/ThrowBtn"));
    go("/Zones/Story/Finish");
    EXPECT_TRUE(shown("/MainCanvas/CompletePanel"));
    EXPECT_FALSE(anyError());
}

TEST_F(LaterChapters, EachBoardingZonePlacesTheTruckBehindTheFadeAndSetsItsObjective) {
    go("/Zones/Story/NewSaleEnter");
    EXPECT_TRUE(shown("/FadeCanvas/Fade"));
    EXPECT_TRUE(shown("/VehicleCanvas"));
    EXPECT_FALSE(shown("/MainCanvas/PlayerCanvas"));
    EXPECT_FALSE(shown("/WaypointCanvas"));
    // Objective texts are compared letter for letter, so the spelling here has to match what the
    // game writes.
    EXPECT_EQ(objective(), "Sale Loot Items");
    EXPECT_TRUE(shown("/StoryCanvas/Objective"));
    EXPECT_LT(distance("/PlayerCar", "/Zones/Story/TruckPointAfterTheft"), 0.01f);
    EXPECT_NEAR(yaw("/PlayerCar"), 270.0f, 0.5f);
    // The checks above see the state while the fade still covers the screen. After 3.1 seconds the
    // fade is gone, the player is hidden and the truck can be driven.
    run(3.1);
    EXPECT_FALSE(shown("/FadeCanvas/Fade"));
    EXPECT_FALSE(shown("/Player"));
    EXPECT_TRUE(w.find("/PlayerCar")->get<eng::CarController>()->enabled());

    // back on foot beside the car-theft zone, then the car-theft boarding
    w.find("/Player")->setActive(true);
    // The first boarding left the player hidden, so he is switched on again before he is moved
    // onto the next zone.
    go("/Zones/Story/NewCarTeftEnter");
    EXPECT_EQ(objective(), "stolen Mores Items");
    EXPECT_TRUE(shown("/Zones/TargetZone5"));
    EXPECT_TRUE(shown("/PoliceStation/PlayerExit1"));
    EXPECT_LT(distance("/PlayerCar", "/Zones/Story/TruckPointForCarTheft"), 0.01f);
    run(3.1);

    // the second police-station arrival leaves the car-theft markers as they were
    drive("/PoliceStation/PlayerExit1");
    // Arriving with the truck puts the player back on foot, which is why the next go() needs no
    // setActive call.
    EXPECT_TRUE(shown("/Player"));
    EXPECT_LT(distance("/Player", "/PoliceStation/PlayerPoint1"), 0.01f);
    EXPECT_TRUE(shown("/MainCanvas/GoKillPanel"));
    EXPECT_EQ(objective(), "kill The Police Man");
    EXPECT_TRUE(shown("/PoliceStation/PlayerExit1"));
    EXPECT_TRUE(shown("/Zones/TargetZone5"));

    go("/Zones/Story/NewCarTeftSale");
    EXPECT_EQ(objective(), "Sale Loot Items");
    EXPECT_TRUE(shown("/Zones/TargetZone6"));
    EXPECT_TRUE(shown("/Zones/TargetZone1"));
    EXPECT_TRUE(shown("/Zones/SaleEnter"));
    EXPECT_LT(distance("/PlayerCar", "/Zones/Story/TruckPointAfterCarTheft"), 0.01f);
    EXPECT_NEAR(yaw("/PlayerCar"), 90.0f, 0.5f);
    EXPECT_FALSE(anyError());
}

TEST_F(LaterChapters, TheRigMovesToTheNextLevelPointAndTurnsAwayFromItsDestination) {
    auto* rig = w.find("/Player")->get<game::PlayerDetection>();
    rig->MovePlayerNextLevel();
    // Ties the test to the scene's data: the line holds the position of NextLevelPoint, written
    // with two decimals.
    EXPECT_TRUE(logged("Target Position: (-26.00, 0.00, -2.00)"));
    EXPECT_LT(distance("/Player", "/Zones/Story/NextLevelPoint"), 0.01f);
    // the destination lies straight north of the point
    w.find("/Player")->transform().setRotation(glm::quat(1, 0, 0, 0));
    // The identity rotation set above gives a yaw of 0, facing the destination. The turn takes
    // time, so it is checked after 1.1 seconds, when facing away reads as 0 + 180 degrees.
    rig->RotatePlayer();
    run(1.1);
    EXPECT_NEAR(yaw("/Player"), 180.0f, 0.5f);
    EXPECT_FALSE(anyError());
}

// Each item reports its pick to its step list, so the list names it. A list under way shows its
// current step and hides the others until their turn; a list whose story has not begun shows none.
TEST_F(City, EveryItemIsAStepOfItsListAndOnlyTheCurrentStepsShow) {
    frames(1);
    // The argument true takes in hidden items, which matters because steps that are not current
    // are hidden.
    for (game::Item* item : w.findObjectsOfType<game::Item>(true)) {
        SCOPED_TRACE(item->object().path());
        game::CheckpointManager* list = item->manager.get();
        ASSERT_NE(list, nullptr);
        bool listed = false;
        for (const auto& step : list->checkpoints)
            listed = listed || step.get() == &item->object();
        EXPECT_TRUE(listed);
    }
    for (game::CheckpointManager* list : w.findObjectsOfType<game::CheckpointManager>(true)) {
        for (std::size_t i = 0; i < list->checkpoints.size(); ++i) {
            eng::Object* step = list->checkpoints[i].get();
            ASSERT_NE(step, nullptr);
            SCOPED_TRACE(step->path());
            // With index 1 in a list under way, step 1 has to be active while steps 0 and 2 are
            // not. If the list's own object is hidden, even step 1 has to be inactive. The cast
            // keeps the comparison between signed numbers.
            const bool current = static_cast<int>(i) == list->currentCheckpointIndex;
            EXPECT_EQ(step->activeSelf(), current && list->object().activeInHierarchy());
        }
    }
}
