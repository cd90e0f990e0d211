/*
 * Checks the street props: things that break, vanish, hide the crowbar, spin, or travel between
 * points. The trigger cases call onTriggerEnter directly with a freshly made, tagged collider, so
 * no physics step is needed and the result is read straight after the call. Spinners and movers
 * run on stepped frames instead, and their expected poses come from speed times elapsed time.
 * Settings such as axes, speeds and end points are filled in before the first frame runs. Several
 * tests send the wrong tag first, so that the later change can be put down to the right one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/world/props/AutoRotate.h"
#include "game/world/props/DestroyOnPlayerHit.h"
#include "game/world/props/Explosion.h"
#include "game/world/props/FanRotation.h"
#include "game/world/props/FenceBreaker.h"
#include "game/world/props/ItemHolder.h"
#include "game/world/props/MoveCar.h"
#include "game/world/props/MoveObject.h"
#include "game/world/props/callerDestroy.h"
#include "game/world/props/destroy.h"
#include "game/world/props/moveObstacle.h"
#include "tests/game/world/WorldFixture.h"

namespace {

class Props : public test::WorldFixture {
protected:
    // A collider on an object with that tag, as a contact's other side.
    eng::Collider& toucher(const std::string& tag) {
        eng::Object* o = object(tag + "Toucher");
        o->tag = tag;
        // The object belongs to the world, so the reference outlives this call. Calling again with
        // the same tag makes another object.
        return *o->add<eng::BoxCollider>();
    }
    // Compares the whole text of a line, so a longer line that merely contains the text is not
    // counted. The count lets a test tell one warning from two.
    int logged(const std::string& text) {
        int n = 0;
        for (const auto& l : w.log().lines())
            n += l.text == text;
        return n;
    }
    // The tolerance absorbs the frame step: 30 frames make 0.99999 s, so a turn of 50 degrees a
    // second ends at 49.9995.
    static bool sameRotation(glm::quat a, glm::quat b) { return eng::angleBetween(a, b) < 1e-2f; }
};

TEST_F(Props, BreakablesSwapOnTheCrowbarOnly) {
    struct Case {
        const char* name;
        bool withBrokenForm;
    };
    for (const Case c :
         {Case{"window", true}, Case{"window", false}, Case{"fence", true}, Case{"fence", false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.withBrokenForm ? " with" : " without") + " its broken form");
        eng::Object* intact = object("Intact");
        eng::Object* broken = object("Broken", false);
        eng::Object* holder = object("Breakable");
        eng::Component* breakable = nullptr;
        if (std::string(c.name) == "window") {
            auto* b = holder->add<game::DestroyOnPlayerHit>();
            b->windowGlas = intact;
            if (c.withBrokenForm) b->windowbreak = broken;
            breakable = b;
        } else {
            auto* b = holder->add<game::FenceBreaker>();
            b->notBrokenFence = intact;
            if (c.withBrokenForm) b->brokenFence = broken;
            breakable = b;
        }
        // The wrong tag comes first and must leave the intact form up, so the hiding checked below
        // is the work of the Axe tag.
        breakable->onTriggerEnter(toucher("Player"));
        EXPECT_TRUE(intact->activeSelf());
        breakable->onTriggerEnter(toucher("Axe"));
        EXPECT_FALSE(intact->activeSelf());
        // Without an assigned broken form the intact one still has to go, while this object,
        // unknown to the component, stays hidden.
        EXPECT_EQ(broken->activeSelf(), c.withBrokenForm);
    }
}

TEST_F(Props, ABoxBurstsOnceIntoACubeOfPiecesThatFlyApart) {
    eng::Object* box = object("Box");
    box->transform().setPosition({0, 1, 0});
    box->add<eng::BoxCollider>()->setTrigger(true);
    auto* e = box->add<game::Explosion>();
    // Two bystanders bracket the reach of the blast: the crate at 2 units has to be pushed, the
    // other at 20 units must not move at all.
    eng::Object* crate = object("Crate");
    crate->transform().setPosition({2, 1, 0});
    crate->add<eng::BoxCollider>();
    auto* crateBody = crate->add<eng::Rigidbody>();
    // With gravity on, both bodies would pick up speed by themselves, and the exact zero expected
    // of the far one could not hold.
    crateBody->setUseGravity(false);
    eng::Object* far = object("Far");
    far->transform().setPosition({20, 1, 0});
    far->add<eng::BoxCollider>();
    auto* farBody = far->add<eng::Rigidbody>();
    farBody->setUseGravity(false);
    frames(1);
    // Half the width of the cube of pieces: 5 in a row times 0.2, divided by 2.
    EXPECT_FLOAT_EQ(e->cubesPivotDistance, 0.5f);

    e->onTriggerEnter(toucher("Axe"));
    EXPECT_FALSE(box->activeSelf());
    std::vector<eng::Rigidbody*> pieces;
    for (eng::Rigidbody* b : w.findObjectsOfType<eng::Rigidbody>())
        if (b->object().name == "Piece") pieces.push_back(b);
    // Five pieces along each of three axes give 5 * 5 * 5 = 125. A wrong count ends the test here,
    // before the corners are measured.
    ASSERT_EQ(pieces.size(), 125u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (eng::Rigidbody* p : pieces) {
        lo = glm::min(lo, p->transform().position());
        hi = glm::max(hi, p->transform().position());
        EXPECT_FLOAT_EQ(p->mass(), 0.2f);
        EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.2f);
    }
    // The piece positions start half a width below the box on each axis: from (0, 1, 0) less 0.5
    // comes (-0.5, 0.5, -0.5). The fifth piece lies four steps of 0.2 further on, so the highest
    // corner is 0.8 more, at (0.3, 1.3, 0.3), and the grid is not symmetric about the box.
    EXPECT_NEAR(glm::distance(lo, glm::vec3(-0.5f, 0.5f, -0.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(hi, glm::vec3(0.3f, 1.3f, 0.3f)), 0.0f, 1e-4f);

    e->explode();  // hidden: nothing more bursts
    // Counted afresh over the whole world: a second burst would bring the total to 250.
    int after = 0;
    for (eng::Rigidbody* b : w.findObjectsOfType<eng::Rigidbody>())
        after += b->object().name == "Piece";
    EXPECT_EQ(after, 125);
    frames(2);
    EXPECT_GT(crateBody->velocity().x, 0.0f);
    EXPECT_EQ(farBody->velocity(), glm::vec3(0.0f));
}

TEST_F(Props, ASizeOfZeroBurstsIntoNothing) {
    eng::Object* box = object("Box");
    auto* e = box->add<game::Explosion>();
    // Zero per row means 0 * 0 * 0 pieces, yet the box itself must still disappear.
    e->cubesInRow = 0;
    frames(1);
    e->onTriggerEnter(toucher("Axe"));
    EXPECT_FALSE(box->activeSelf());
    for (eng::Rigidbody* b : w.findObjectsOfType<eng::Rigidbody>())
        EXPECT_NE(b->object().name, "Piece");
}

TEST_F(Props, OneShotTriggersVanishOnTheirTagAndTheTrucksPlaysTheCollectSound) {
    eng::Object* marker = object("Marker");
    auto* m = marker->add<game::callerDestroy>();
    eng::Object* pickup = object("Pickup");
    auto* p = pickup->add<game::destroy>();
    // Handles turn empty once their object is destroyed, so they can be asked afterwards, when the
    // raw pointers m and p must no longer be used.
    eng::Handle<eng::Object> markerH = marker->handle(), pickupH = pickup->handle();
    // Each one gets the other's tag first: the marker answers to the player and the pickup to the
    // truck, so both must survive this pair.
    m->onTriggerEnter(toucher("Car"));
    p->onTriggerEnter(toucher("Player"));
    EXPECT_TRUE(markerH.get());
    EXPECT_TRUE(pickupH.get());
    m->onTriggerEnter(toucher("Player"));
    EXPECT_FALSE(markerH.get());
    // without an audio manager the pickup just goes
    p->onTriggerEnter(toucher("Car"));
    EXPECT_FALSE(pickupH.get());

    eng::Object* audio = object("Audio");
    auto* sfx = audio->add<eng::AudioSource>();
    sfx->playOnAwake = false;
    auto* sound = audio->add<game::SoundManager>();
    sound->sfxSource = sfx;
    sound->collectsound = "collect";
    // No frame runs between adding the manager and using it, so the test sets the shared instance
    // itself.
    game::SoundManager::Instance = sound;
    auto* second = object("Pickup2")->add<game::destroy>();
    second->onTriggerEnter(toucher("Car"));
    // Has to stop the test on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(w.system<eng::AudioSystem>().plays().empty());
    EXPECT_EQ(w.system<eng::AudioSystem>().plays().back().clip, "collect");
}

TEST_F(Props, TheItemHolderHidesTheCrowbarAtEveryEntryOrWarnsEachTime) {
    eng::Object* crowbar = object("Crowbar");
    auto* h = object("Holder")->add<game::ItemHolder>();
    h->onTriggerEnter(toucher("Car"));
    // A tag other than the player's must be ignored before the missing reference is even looked
    // at, so nothing is logged yet.
    EXPECT_EQ(logged("Crowbar reference is not set in ItemHolder script."), 0);
    h->onTriggerEnter(toucher("Player"));
    h->onTriggerEnter(toucher("Player"));
    EXPECT_EQ(logged("Crowbar reference is not set in ItemHolder script."), 2);
    EXPECT_TRUE(crowbar->activeSelf());
    h->crowbar = crowbar;
    h->onTriggerEnter(toucher("Player"));
    EXPECT_FALSE(crowbar->activeSelf());
    // Shown again by hand, to prove that a later entry hides it once more and that the holder does
    // not work just once.
    crowbar->setActive(true);
    h->onTriggerEnter(toucher("Player"));
    EXPECT_FALSE(crowbar->activeSelf());
    EXPECT_EQ(logged("Crowbar has been turned off."), 2);
}

TEST_F(Props, SpinnersTurnAboutTheirOwnAxesAndStandStillWhenPaused) {
    eng::Object* fan = object("Fan");
    fan->transform().setLocalEulerAngles({0, 90, 0});  // its own Z points along world +X
    fan->add<game::FanRotation>();
    eng::Object* ceilingFan = object("CeilingFan");
    ceilingFan->add<game::FanRotation>()->poofan = true;
    eng::Object* sign = object("Sign");
    auto* a = sign->add<game::AutoRotate>();
    a->rotationAxis = {1, 0, 0};
    a->rotationSpeed = 30;
    eng::Object* still = object("Still");
    still->add<game::AutoRotate>()->rotationAxis = {0, 0, 0};
    eng::Object* obstacle = object("Obstacle");
    obstacle->add<game::moveObstacle>();
    frames(1);  // the starts; the first frame's turn counts too
    // Baselines are taken after the start, so the checks measure exactly the 30 frames that
    // follow.
    const glm::quat fan0 = fan->transform().rotation(), ceiling0 = ceilingFan->transform().rotation();
    const glm::quat sign0 = sign->transform().rotation(), obstacle0 = obstacle->transform().rotation();
    seconds(1);
    using eng::eulerToQuat;
    // The extra turn is multiplied on the right, which applies it in the object's own frame. For
    // the tilted fan, a turn about world Z would give a different pose.
    EXPECT_TRUE(sameRotation(fan->transform().rotation(), fan0 * eulerToQuat({0, 0, 50})));
    EXPECT_TRUE(sameRotation(ceilingFan->transform().rotation(), ceiling0 * eulerToQuat({0, 50, 0})));
    EXPECT_TRUE(sameRotation(sign->transform().rotation(), sign0 * eulerToQuat({30, 0, 0})));
    EXPECT_TRUE(sameRotation(obstacle->transform().rotation(), obstacle0 * eulerToQuat({0, 5, 0})));
    // A zero axis gives no direction to turn about, so the pose must remain exactly the identity,
    // which glm writes with w first.
    EXPECT_EQ(still->transform().rotation(), glm::quat(1, 0, 0, 0));
    w.setTimeScale(0);
    const glm::quat paused = fan->transform().rotation();
    // Frames keep running at time scale 0, but scaled time does not advance, so the rotation must
    // match exactly and not just closely.
    seconds(1);
    EXPECT_EQ(fan->transform().rotation(), paused);
}

TEST_F(Props, APingPongMoverTakesLengthOverSpeedForEachLegAndFacesItsWay) {
    eng::Object* a = object("A");
    eng::Object* b = object("B");
    b->transform().setPosition({10, 0, 0});
    eng::Object* boat = object("Boat");
    boat->transform().setPosition({3, 3, 3});
    auto* m = boat->add<game::MoveObject>();
    m->startPosition = a;
    m->endPosition = b;
    frames(1);
    // Ten units in the expected 5 s per leg means 2 units a second, which the positions below rely
    // on.
    EXPECT_FLOAT_EQ(m->journeyLength, 10.0f);
    seconds(2.5);
    EXPECT_NEAR(boat->transform().position().x, 5.0f, 0.1f);
    EXPECT_NEAR(boat->transform().eulerAngles().y, 90.0f, 5.0f);  // toward +X
    seconds(2.6);                                                 // the end at 5 s, then back at once
    EXPECT_FALSE(m->movingToEnd);
    // After about 5.1 s the boat is 0.1 s into the way back, and 0.1 * 2 = 0.2 units short of the
    // end at 10.
    EXPECT_NEAR(boat->transform().position().x, 9.8f, 0.1f);
    seconds(2.4);
    EXPECT_NEAR(boat->transform().position().x, 5.0f, 0.15f);
    // Heading for -X is a yaw of 270 degrees, the reverse of the 90 on the way out.
    EXPECT_NEAR(boat->transform().eulerAngles().y, 270.0f, 5.0f);
}

TEST_F(Props, APingPongMoverWithCoincidentEndsStaysAtItsStart) {
    eng::Object* a = object("A");
    a->transform().setPosition({1, 2, 3});
    eng::Object* boat = object("Boat");
    boat->transform().setLocalEulerAngles({0, 45, 0});
    auto* m = boat->add<game::MoveObject>();
    m->startPosition = a;
    // Both ends are one object, so the leg has length zero: there is no fraction of it to travel
    // and no direction to face. The boat must still be placed at the start, with its old yaw and
    // no invalid numbers in its pose.
    m->endPosition = a;
    seconds(1);
    EXPECT_EQ(boat->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(sameRotation(boat->transform().rotation(), eng::eulerToQuat({0, 45, 0})));
}

TEST_F(Props, APathFollowerDrivesItsPointsInOrderAndStopsAtTheLast) {
    eng::Object* p0 = object("P0");
    p0->transform().setPosition({0, 0, 5});
    eng::Object* p1 = object("P1");
    p1->transform().setPosition({5, 0, 5});
    eng::Object* car = object("Car");
    // The car begins turned away from its first point, yet must travel straight along +Z: the
    // route depends on the points, not on the heading.
    car->transform().setLocalEulerAngles({0, 200, 0});
    auto* c = car->add<game::MoveCar>();
    c->points = {p0, p1};
    seconds(0.5);
    // At 5 units a second, half a second covers 2.5 of the 5 units to the first point. The slack
    // of 0.2 leaves room for one frame, about 0.17 units.
    EXPECT_NEAR(glm::distance(car->transform().position(), glm::vec3(0, 0, 2.5f)), 0.0f, 0.2f);
    EXPECT_EQ(c->currentPointIndex, 0);
    seconds(2);
    // The two legs of 5 units take 2 s, so the route is finished by now. The index rests on the
    // last point and does not run past the list.
    EXPECT_EQ(c->currentPointIndex, 1);
    EXPECT_NEAR(glm::distance(car->transform().position(), p1->transform().position()), 0.0f, 1e-3f);
    EXPECT_FALSE(c->isMoving);
    const glm::quat parked = car->transform().rotation();
    // Moving the last point after arrival shows that a stopped car no longer follows it.
    p1->transform().setPosition({9, 0, 9});
    seconds(1);
    EXPECT_NEAR(car->transform().position().x, 5.0f, 1e-3f);
    EXPECT_EQ(car->transform().rotation(), parked);
}

TEST_F(Props, APathFollowerWithoutPointsOrOnItsOnlyPointKeepsItsPose) {
    eng::Object* idle = object("Idle");
    idle->transform().setLocalEulerAngles({0, 30, 0});
    idle->add<game::MoveCar>();
    eng::Object* p = object("P");
    p->transform().setPosition({1, 0, 1});
    eng::Object* parked = object("Parked");
    parked->transform().setPosition({1, 0, 1});
    parked->transform().setLocalEulerAngles({0, 30, 0});
    // This car already stands on its single point, so the direction to it is zero and must not
    // alter the yaw.
    parked->add<game::MoveCar>()->points = {p};
    seconds(1);
    for (eng::Object* o : {idle, parked}) {
        EXPECT_TRUE(sameRotation(o->transform().rotation(), eng::eulerToQuat({0, 30, 0}))) << o->name;
    }
    EXPECT_EQ(idle->transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(parked->transform().position(), glm::vec3(1, 0, 1));
}

}  // namespace
