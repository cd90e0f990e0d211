/*
 * Toggles doors, lids and drawers and checks the pose of the moving part, the clips played and the
 * side effects of the lock and the fence. openable() wires the three kinds alike, so the same
 * helpers read them, and AllKinds runs shared tests over them. With a duration above zero a toggle
 * only starts the motion and later frames carry it out, so tests wait a little over a second
 * before they read an end pose. The door sounds when it arrives, the lid and the drawer when they
 * start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/prefs/PrefStore.h"
#include "game/world/doors/DoorController.h"
#include "game/world/doors/DrawerPosition.h"
#include "game/world/doors/OpenableObject.h"
#include "tests/game/world/WorldFixture.h"

using game::DoorController;
using game::DrawerPosition;
using game::OpenableObject;

namespace {

class Doors : public test::WorldFixture {
protected:
    // An openable of kind T on `name`, turning or sliding the child "Part".
    template <class T>
    T* openable(const std::string& name) {
        eng::Object* root = object(name);
        // The part has to be the root's first child, because yaw() and z() read child(0).
        eng::Object* part = object("Part", true, root);
        auto* audio = root->add<eng::AudioSource>();
        audio->playOnAwake = false;
        auto* c = root->add<T>();
        c->door = part;
        c->doorAudio = audio;
        c->doorOpenSound = "open";
        c->doorCloseSound = "close";
        // One frame lets the new component start before a test changes its fields or toggles it.
        frames(1);
        return c;
    }
    // The angle is read back from a rotation, so a closed part may give a value just under 360
    // instead of 0; comparisons near zero go through deltaAngle.
    static float yaw(const eng::Component* c) {
        return c->object().transform().child(0)->localEulerAngles().y;
    }
    static float z(const eng::Component* c) { return c->object().transform().child(0)->localPosition().z; }
    // The clips played so far, in order.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& p : w.system<eng::AudioSystem>().plays())
            out.push_back(p.clip);
        return out;
    }
    using Clips = std::vector<std::string>;
};

TEST_F(Doors, ADoorSwingsOpenOverItsDurationAndSoundsWhenItArrives) {
    auto* d = openable<DoorController>("Door");
    d->ToggleDoor();
    EXPECT_TRUE(d->isOpen);
    EXPECT_TRUE(d->isMoving);
    seconds(0.5);
    // The wide band around 45 degrees leaves the easing open and asks only that the swing is under
    // way at half time.
    EXPECT_GT(yaw(d), 30.0f);
    EXPECT_LT(yaw(d), 60.0f);
    EXPECT_TRUE(sounds().empty());
    seconds(0.6);
    EXPECT_FALSE(d->isMoving);
    EXPECT_NEAR(yaw(d), 90.0f, 1e-3f);
    EXPECT_EQ(sounds(), Clips{"open"});
    d->ToggleDoor();
    seconds(1.1);
    EXPECT_NEAR(eng::deltaAngle(yaw(d), 0.0f), 0.0f, 1e-3f);
    EXPECT_EQ(sounds(), (Clips{"open", "close"}));
}

// The door goes by its isOpen flag, so one marked open has to close on the first press. The pitch
// of 10 and roll of 5 must vanish as well: the end pose is yaw alone, here the identity rotation,
// which the glm::quat constructor takes with w first.
TEST_F(Doors, ADoorSetOpenInTheSceneClosesFirstAndEndsOnAPureYaw) {
    auto* d = openable<DoorController>("Door");
    d->isOpen = true;
    eng::Transform& part = *d->object().transform().child(0);
    part.setLocalEulerAngles({10.0f, 90.0f, 5.0f});
    d->ToggleDoor();
    seconds(1.1);
    EXPECT_FALSE(d->isOpen);
    EXPECT_LT(eng::angleBetween(part.localRotation(), glm::quat(1, 0, 0, 0)), 1e-2f);
    EXPECT_EQ(sounds(), Clips{"close"});
}

// No frame runs after either toggle, so the end pose has to be set inside the call. For the door
// isMoving must also be clear on return, or the next press would be refused.
TEST_F(Doors, AZeroDurationSetsTheEndPoseAtOnce) {
    auto* d = openable<DoorController>("Door");
    d->duration = 0;
    d->ToggleDoor();
    EXPECT_NEAR(yaw(d), 90.0f, 1e-3f);
    EXPECT_FALSE(d->isMoving);
    auto* drawer = openable<DrawerPosition>("Drawer");
    drawer->duration = 0;
    drawer->ToggleDoor();
    EXPECT_EQ(z(drawer), 5.0f);
}

// One case per kind of openable: how to make one, and its pose read as "how open".
struct Kind {
    const char* name;
    std::function<eng::Component*()> make;
    // toggle and openness cast back to the type that make created, so the functions of one entry
    // belong together and cannot be mixed between kinds.
    std::function<void(eng::Component*)> toggle;
    std::function<float(eng::Component*)> openness;  // 0 closed .. 1 open
};

class AllKinds : public Doors {
protected:
    // The make functions capture the fixture, so a Kind is usable only while its test runs.
    // Openness maps 90 degrees of yaw, or 5 units of z, to 1, and fabs makes the direction of the
    // swing irrelevant.
    std::vector<Kind> kinds() {
        return {
            {"door", [this]() -> eng::Component* { return openable<DoorController>("Door"); },
             [](eng::Component* c) { static_cast<DoorController*>(c)->ToggleDoor(); },
             [](eng::Component* c) { return std::fabs(eng::deltaAngle(0.0f, yaw(c))) / 90.0f; }},
            {"lid", [this]() -> eng::Component* { return openable<OpenableObject>("Lid"); },
             [](eng::Component* c) { static_cast<OpenableObject*>(c)->ToggleDoor(); },
             [](eng::Component* c) { return std::fabs(eng::deltaAngle(0.0f, yaw(c))) / 90.0f; }},
            {"drawer", [this]() -> eng::Component* { return openable<DrawerPosition>("Drawer"); },
             [](eng::Component* c) { static_cast<DrawerPosition*>(c)->ToggleDoor(); },
             [](eng::Component* c) { return z(c) / 5.0f; }},
        };
    }
};

// The second press comes 0.3 s into the motion. Had it been kept, the part would turn back and a
// second clip would follow within the 1.5 s; instead it ends fully open after one sound. Clips are
// counted from a starting size because the kinds play into one list.
TEST_F(AllKinds, APressDuringAMotionIsDroppedNotRemembered) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        eng::Component* c = k.make();
        const std::size_t before = sounds().size();
        k.toggle(c);
        seconds(0.3);
        k.toggle(c);
        seconds(1.5);
        EXPECT_NEAR(k.openness(c), 1.0f, 1e-3f);
        EXPECT_EQ(sounds().size(), before + 1);
        EXPECT_EQ(sounds().back(), "open");
    }
    // Checked once after the loop, so it shows that at least one kind logged the refusal, not that
    // each of them did.
    EXPECT_TRUE(w.log().contains("Door is already moving!"));
}

// A motion ended by deactivation never reaches its normal end, so a mark of being in motion that
// stayed behind would make the next press count for nothing. The part stays where it was, between
// 0.05 and 0.95 open, and that press has to bring it back to 0.
TEST_F(AllKinds, AMotionCutShortByDeactivationDoesNotBlockTheNextOne) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        eng::Component* c = k.make();
        k.toggle(c);
        seconds(0.3);
        c->object().setActive(false);
        seconds(0.1);
        c->object().setActive(true);
        const float midway = k.openness(c);
        EXPECT_GT(midway, 0.05f);
        EXPECT_LT(midway, 0.95f);
        k.toggle(c);  // the door's direction was flipped by the first press; the others read their pose
        seconds(1.2);
        EXPECT_NEAR(k.openness(c), 0.0f, 1e-3f);
    }
}

// The lid decides from its pose: it opens when its yaw agrees with closeAngle and closes
// otherwise. The comparison has to be angular, since 359.996 is only 0.004 degrees from 0, and -90
// and 270 are the same yaw.
TEST_F(Doors, ALidAtItsClosedYawWithinToleranceOpens) {
    struct Case {
        float closeAngle;
        float sceneYaw;
        const char* firstSound;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, "open"},
        {0.0f, 359.996f, "open"},  // reads back just under 360
        {-90.0f, 270.0f, "open"},
        {0.0f, 30.0f, "close"},  // off its closed pose: counts as open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneYaw);
        auto* lid = openable<OpenableObject>("Lid");
        lid->closeAngle = c.closeAngle;
        lid->object().transform().child(0)->setLocalEulerAngles({0.0f, c.sceneYaw, 0.0f});
        const std::size_t before = sounds().size();
        lid->ToggleDoor();
        ASSERT_EQ(sounds().size(), before + 1);  // a lid sounds when it starts
        EXPECT_EQ(sounds().back(), c.firstSound);
        seconds(1.1);
        // Wrapping one side in std::string compares the text; two plain char pointers would
        // compare addresses.
        const float expected = std::string(c.firstSound) == "open" ? lid->openAngle : lid->closeAngle;
        EXPECT_NEAR(eng::deltaAngle(yaw(lid), expected), 0.0f, 1e-3f);
        // The pose reached by the first motion decides this press, so it has to do the opposite.
        lid->ToggleDoor();
        EXPECT_EQ(sounds().back(), std::string(c.firstSound) == "open" ? "close" : "open");
        seconds(1.1);
    }
}

TEST_F(Doors, ADrawerSlidesOutAndBackSoundingAsItStarts) {
    auto* drawer = openable<DrawerPosition>("Drawer");
    eng::Transform& part = *drawer->object().transform().child(0);
    // With x and y off zero, a slide that rebuilt the whole position instead of changing z alone
    // would be noticed.
    part.setLocalPosition({0.2f, 0.4f, 0.0f});
    drawer->ToggleDoor();
    EXPECT_EQ(sounds(), Clips{"open"});
    seconds(0.5);
    EXPECT_GT(part.localPosition().z, 1.0f);
    EXPECT_LT(part.localPosition().z, 4.0f);
    seconds(0.6);
    // Exact equality asks the motion to finish on the end position itself, as a sum of steps could
    // be off by rounding.
    EXPECT_EQ(part.localPosition(), glm::vec3(0.2f, 0.4f, 5.0f));
    drawer->ToggleDoor();
    EXPECT_EQ(sounds(), (Clips{"open", "close"}));
    seconds(1.1);
    EXPECT_EQ(part.localPosition(), glm::vec3(0.2f, 0.4f, 0.0f));
}

class LockedDoors : public Doors {
protected:
    DoorController* d = nullptr;
    eng::Text* lockText = nullptr;
    eng::Object* keyCam = nullptr;
    eng::Object* hud = nullptr;
    eng::Object* player = nullptr;

    // openable() has already run a frame, so the door must read these fields at the press, not at
    // its start. The lock text and key camera begin hidden, the HUD and player shown, so the swap
    // made by the key shot is visible on all four.
    void SetUp() override {
        d = openable<DoorController>("RoomDoor");
        d->islock = true;
        d->isroomdoor = true;
        d->LockText = lockText = text("LockText", "Locked");
        lockText->object().setActive(false);
        d->AnimatekeyCam = keyCam = object("KeyCam", false);
        d->mainmeuncanvas = hud = object("Hud");
        d->playermain = player = object("Player");
    }
};

// The first press swaps the HUD and player for the key camera, stores beforeHouse and clears
// isroomdoor at once; the views are back within 1.25 s. The cleared flag is what makes the second
// press differ: it still shows the lock text but starts no shot.
TEST_F(LockedDoors, TheFirstPressRunsTheKeyShotAndLaterPressesOnlyShowTheLock) {
    d->ToggleDoor();
    EXPECT_TRUE(lockText->object().activeSelf());
    EXPECT_TRUE(keyCam->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(w.prefs().getInt("beforeHouse", 0), 1);
    EXPECT_FALSE(d->isroomdoor);
    seconds(1.25);
    EXPECT_FALSE(lockText->object().activeSelf());
    EXPECT_FALSE(keyCam->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(d->isOpen);
    EXPECT_NEAR(yaw(d), 0.0f, 1e-3f);

    // The 1 left by the first press would hide a second write, so the key is removed before
    // pressing again.
    w.prefs().deleteKey("beforeHouse");
    d->ToggleDoor();
    EXPECT_TRUE(lockText->object().activeSelf());
    EXPECT_FALSE(keyCam->activeSelf());
    EXPECT_FALSE(w.prefs().hasKey("beforeHouse"));
    // This is longer than a full swing, so a door that had begun to open would show it in its yaw
    // or its sound.
    seconds(1.1);
    EXPECT_FALSE(d->isMoving);
    EXPECT_NEAR(yaw(d), 0.0f, 1e-3f);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(LockedDoors, UnlockingLetsTheDoorOpen) {
    // Without the room flag there is no key shot to run, and only the lock stands in the way until
    // islockis() clears it.
    d->isroomdoor = false;
    d->islockis();
    EXPECT_TRUE(w.log().contains("iislock!"));
    d->ToggleDoor();
    seconds(1.1);
    EXPECT_NEAR(yaw(d), 90.0f, 1e-3f);
    EXPECT_FALSE(lockText->object().activeSelf());
}

// The theft completes when the motion ends, not at the press: at 0.5 s the text and alarms are
// unchanged, at 1.1 s both have switched. isfencedoor is cleared by then, which keeps later
// motions from repeating it.
TEST_F(Doors, TheFenceDoorCompletesTheTheftAtTheEndOfItsFirstMotionOnly) {
    auto* fence = openable<DoorController>("Fence");
    fence->isfencedoor = true;
    eng::Object* alarms = object("Alarms");
    fence->alarms = alarms;
    leveltext->text = "Steal";
    fence->ToggleDoor();
    seconds(0.5);
    EXPECT_EQ(leveltext->text, "Steal");
    EXPECT_TRUE(alarms->activeSelf());
    seconds(0.6);
    EXPECT_EQ(leveltext->text, "Go & Drive Truck");
    EXPECT_FALSE(alarms->activeSelf());
    EXPECT_TRUE(hub->AfterTheftCompleteMission->activeSelf());
    EXPECT_FALSE(fence->isfencedoor);

    // Both results are undone by hand, so the closing motion would be caught if it set either of
    // them again.
    hub->AfterTheftCompleteMission->setActive(false);
    leveltext->text = "Later";
    fence->ToggleDoor();
    seconds(1.1);
    EXPECT_EQ(leveltext->text, "Later");
    EXPECT_FALSE(hub->AfterTheftCompleteMission->activeSelf());
}

}  // namespace
