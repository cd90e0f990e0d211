/*
 * Checks which contact events are raised, to whom and in what order, for triggers and for solid
 * collisions. Most tests start from one trigger zone and one kinematic mover, reposition an object
 * from code, run a single step and compare the journal text exactly, so a missing, extra or
 * reordered event fails. The dispatch and replay tests build worlds of their own instead. Moving a
 * transform raises nothing by itself; events come out when a physics step runs.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// The zone reaches 1 m from the origin and the mover has a radius of 0.5, so along x they overlap
// while the mover is within 1.5 of the origin.
struct Contacts : test::PhysicsTest {
    // a static trigger zone at the origin and a kinematic mover placed by code
    Object* zone = nullptr;
    Object* mover = nullptr;
    void SetUp() override {
        zone = box("Zone", {0, 0, 0}, glm::vec3(2.0f), true);
        listen(zone, "zone");
        mover = sphere("Mover", {-5, 0, 0});
        body(mover)->setKinematic(true);
        listen(mover, "mover");
    }
    // Clears the journal first, so the result holds the events of this one frame only. Anything
    // logged earlier and not yet read is lost.
    std::string step() {
        log.clear();
        w.frame(test::kFrame);
        return joined();
    }
};

}  // namespace

TEST_F(Contacts, TriggerEnterStayExitAcrossSteps) {
    EXPECT_EQ(step(), "");
    mover->transform().setPosition({0, 0, 0});
    EXPECT_EQ(log.size(), 0u);  // only physics steps raise events
    EXPECT_EQ(step(), "zone.enter(Mover) mover.enter(Zone)");
    EXPECT_EQ(step(), "zone.stay(Mover) mover.stay(Zone)");
    // 1.2 is outside the zone's face at x = 1 but within the 1.5 reach of the mover's surface.
    mover->transform().setPosition({1.2f, 0, 0});  // still overlapping
    EXPECT_EQ(step(), "zone.stay(Mover) mover.stay(Zone)");
    mover->transform().setPosition({5, 0, 0});
    EXPECT_EQ(step(), "zone.exit(Mover) mover.exit(Zone)");
    EXPECT_EQ(step(), "");
}

// Here the static side moves and the other side stands still, so overlaps must be found even
// though the body or controller has not moved.
TEST_F(Contacts, AStaticTriggerMovedByCodeMeetsWhatStandsStill) {
    struct Case {
        const char* what;
        std::function<Object*(test::PhysicsTest&)> make;
    };
    const Case cases[] = {
        {"kinematic body",
         [](test::PhysicsTest& t) {
             Object* o = t.sphere("Still", {3, 0, 0});
             t.body(o)->setKinematic(true);
             return o;
         }},
        {"controller",
         [](test::PhysicsTest& t) {
             Object* o = t.w.createObject("Still");
             o->transform().setPosition({3, -1, 0});
             o->add<CharacterController>()->setRadius(0.5f);
             return o;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Object* still = c.make(*this);
        listen(still, "still");
        frames(10);  // both settle
        // the zone (2 m wide) sweeps in steps of 0.1 m over the other standing at x = 3
        std::vector<std::pair<std::string, float>> seen;
        for (int i = 1; i <= 60; ++i) {
            // Computed from the index so that rounding errors do not build up over 60 additions.
            const float x = 0.1f * static_cast<float>(i);
            zone->transform().setPosition({x, 0, 0});
            const std::string events = step();
            for (const char* e : {"enter", "exit"})
                if (events.find(std::string("zone.") + e + "(Still)") != std::string::npos)
                    seen.push_back({e, x});
        }
        // the surfaces meet at x = 1.5 and part at x = 4.5: each event within two steps of that
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].first, "enter");
        // The window around 1.6 accepts the steps at 1.5, 1.6 and 1.7.
        EXPECT_NEAR(seen[0].second, 1.6f, 0.11f);
        EXPECT_EQ(seen[1].first, "exit");
        EXPECT_NEAR(seen[1].second, 4.6f, 0.11f);
        w.destroy(still);
        // Puts the zone back for the next case and lets two frames pass, so no leftover pair
        // reaches that case's events.
        zone->transform().setPosition({0, 0, 0});
        frames(2);
    }
}

TEST_F(Contacts, NothingHappensWhileTimeIsStopped) {
    w.setTimeScale(0.0f);
    mover->transform().setPosition({0, 0, 0});
    // At time scale 0 no fixed step runs, so the overlap goes unnoticed. The first step after time
    // resumes must report it as an enter, not a stay.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(step(), "");
    w.setTimeScale(1.0f);
    EXPECT_EQ(step(), "zone.enter(Mover) mover.enter(Zone)");
}

TEST_F(Contacts, DisabledReceiversStillGetEvents) {
    // Disabling a component does not cut it off from contact callbacks. A receiver that should go
    // quiet has to check its own state.
    zone->get<test::ContactLog>()->setEnabled(false);
    mover->get<test::ContactLog>()->setEnabled(false);
    mover->transform().setPosition({0, 0, 0});
    EXPECT_EQ(step(), "zone.enter(Mover) mover.enter(Zone)");
}

TEST_F(Contacts, NeedABodyOrAController) {
    box("Crate", {0.5f, 0, 0});                         // static in a static trigger
    box("Other", {0, 0.5f, 0}, glm::vec3(1.0f), true);  // two static triggers
    EXPECT_EQ(step(), "");
    Object* walker = w.createObject("Walker");
    walker->transform().setPosition({0, 0, 0});
    walker->add<CharacterController>();
    // The walker has no log of its own, so only the zone's side of the pair appears.
    EXPECT_EQ(step(), "zone.enter(Walker)");
}

TEST_F(Contacts, LeavingTheWorldDropsPairsAndComingBackEntersAgain) {
    mover->transform().setPosition({0, 0, 0});
    step();
    // deactivated inside: no exit, no more stays; activated inside: a fresh enter
    mover->setActive(false);
    EXPECT_EQ(step(), "");
    mover->setActive(true);
    // The pair was forgotten when the mover left, so this is an enter although the mover has not
    // moved since.
    EXPECT_EQ(step(), "zone.enter(Mover) mover.enter(Zone)");
    // the same for a disabled collider
    mover->get<SphereCollider>()->setEnabled(false);
    EXPECT_EQ(step(), "");
    mover->get<SphereCollider>()->setEnabled(true);
    EXPECT_EQ(step(), "zone.enter(Mover) mover.enter(Zone)");
    // destroyed inside: the zone is told nothing
    w.destroy(mover);
    EXPECT_EQ(step(), "");
    EXPECT_EQ(step(), "");
}

// One step finds two pairs, Zone with A and Zone with B, and a callback for the first removes B
// before the second is delivered. The dispatcher therefore has to check that each receiver is
// still present at the moment it calls it.
TEST_F(Contacts, ReceiversThatDieOrLeaveEarlierInTheDispatchAreSkipped) {
    struct Case {
        const char* what;
        std::function<void(World&, Object*)> act;
    };
    const Case cases[] = {
        {"destroyed", [](World& w, Object* o) { w.destroy(o); }},
        {"deactivated", [](World&, Object* o) { o->setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        std::vector<std::string> lines;
        auto make = [&](const char* name, float x, bool trigger) {
            Object* o = world.createObject(name);
            o->transform().setPosition({x, 0, 0});
            o->add<SphereCollider>()->setTrigger(trigger);
            auto* l = o->add<test::ContactLog>();
            l->lines = &lines;
            l->label = name;
            return o;
        };
        Object* zone = make("Zone", 0, true);
        Object* a = make("A", -5, false);
        Object* b = make("B", -5, false);
        // Both bodies are kinematic, so although A and B will overlap each other, no collision
        // event between them mixes into the expected text.
        a->add<Rigidbody>()->setKinematic(true);
        b->add<Rigidbody>()->setKinematic(true);
        // the zone's first callback takes B out; a second log on the zone shows the order
        auto* second = zone->add<test::ContactLog>();
        second->lines = &lines;
        second->label = "zone2";
        bool done = false;
        // Fires during Zone.enter(A), the first callback of the step. The flag keeps B from being
        // removed again on later events.
        zone->get<test::ContactLog>()->onEvent = [&](const std::string&) {
            if (!done) c.act(world, b);
            done = true;
        };
        a->transform().setPosition({0, 0, 0});
        b->transform().setPosition({0.2f, 0, 0});
        world.frame(test::kFrame);
        std::string s;
        for (auto& l : lines)
            s += (s.empty() ? "" : " ") + l;
        // A full dispatch would end with B.enter(Zone). Only that call is dropped: both logs on
        // the zone still hear of B, because its pair was already found in this step.
        EXPECT_EQ(s, "Zone.enter(A) zone2.enter(A) A.enter(Zone) Zone.enter(B) zone2.enter(B)");
    }
}

// The bumper is a child without a body, so its collider belongs to the car's body. Its pair is
// reported to the bumper itself and also to the car, which is why car.enter(Zone) appears twice.
TEST_F(Contacts, ABodyEntersOncePerColliderAndItsObjectHearsOfEach) {
    Object* car = sphere("Car", {-5, 0, 0}, 0.3f);
    body(car)->setKinematic(true);
    Object* bumper = w.createObject("Bumper", car);
    bumper->transform().setLocalPosition({0.5f, 0, 0});
    bumper->add<BoxCollider>()->setSize(glm::vec3(0.3f));
    listen(car, "car");
    listen(bumper, "bumper");
    car->transform().setPosition({0, 0, 0});
    EXPECT_EQ(step(),
              "zone.enter(Car) car.enter(Zone) zone.enter(Bumper) bumper.enter(Zone) car.enter(Zone)");
    car->transform().setPosition({0, 10, 0});
    EXPECT_EQ(step(), "zone.exit(Car) car.exit(Zone) zone.exit(Bumper) bumper.exit(Zone) car.exit(Zone)");
}

TEST_F(Contacts, CollisionsNeedAMovingBodyAndReportTheOtherSide) {
    Object* floor = box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    listen(floor, "floor");
    // a kinematic body resting on the floor touches it, but neither side is dynamic
    mover->transform().setPosition({5, 0.5f, 0});
    EXPECT_EQ(step(), "");

    // The journal keeps only names, so this receiver stores the whole Collision for the field
    // checks below.
    struct Hits : Component {
        std::vector<Collision> got;
        void onCollisionEnter(const Collision& c) override { got.push_back(c); }
    };
    // This spot is clear of both the zone and the mover, so the ball meets the floor alone. It
    // falls 2.5 m and lands at about sqrt(2 * 9.81 * 2.5) = 7 m/s.
    Object* ball = sphere("Ball", {5, 3, 5});
    Rigidbody* rb = body(ball);
    listen(ball, "ball");
    auto* hits = ball->add<Hits>();
    std::string all;
    for (int i = 0; i < 100; ++i)
        all += step();
    // The ball lands after about 0.7 s of the 2 s, so a single hit also shows that resting contact
    // raises no further enter.
    EXPECT_EQ(all, "floor.hit(Ball) ball.hit(Floor)");
    ASSERT_EQ(hits->got.size(), 1u);
    const Collision& c = hits->got[0];
    EXPECT_EQ(c.collider, floor->get<BoxCollider>());
    // The floor has no body, so the other side's rigidbody is null while its collider is set.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.thisCollider, ball->get<SphereCollider>());
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3);  // from the floor toward the ball
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.15);
    EXPECT_GT(c.relativeVelocity.y, 5.0f);  // the floor rises toward the falling ball
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05);
    rb->setVelocity({0, 8, 0});
    // At 8 m/s the ball rises about 0.16 m per step. Two steps are joined so that the parting may
    // be reported in either one.
    EXPECT_EQ(step() + step(), "floor.part(Ball) ball.part(Floor)");
}

// Guards determinism: the order of events must not depend on anything that differs between two
// runs in one process, such as memory addresses.
TEST(ContactReplay, TheSameSceneGivesTheSameEventsInTheSameOrder) {
    auto run = [] {
        World w;
        std::vector<std::string> lines;
        auto add = [&](Object* o, const std::string& label) {
            auto* l = o->add<test::ContactLog>();
            l->lines = &lines;
            l->label = label;
        };
        Object* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->add<BoxCollider>()->setSize({30, 1, 30});
        add(floor, "floor");
        Object* zone = w.createObject("Zone");
        zone->transform().setPosition({0, 1, 0});
        auto* z = zone->add<BoxCollider>();
        z->setSize({6, 2, 6});
        z->setTrigger(true);
        add(zone, "zone");
        for (int i = 0; i < 12; ++i) {
            Object* o = w.createObject("B" + std::to_string(i));
            // Lays the bodies out in four columns and three rows, each 0.7 m higher than the last.
            // For i = 5 that is x = -0.5, y = 6.5, z = 0. All of them start above the zone, whose
            // top is at y = 2, and fall through it.
            o->transform().setPosition({(i % 4) * 1.1f - 1.6f, 3.0f + i * 0.7f, (i / 4) * 1.1f - 1.1f});
            if (i % 2)
                o->add<BoxCollider>();
            else
                o->add<SphereCollider>();
            o->add<Rigidbody>()->setVelocity({0.3f * (i % 3), 0, -0.2f * (i % 2)});
            add(o, o->name);
        }
        for (int f = 0; f < 150; ++f)
            w.frame(test::kFrame);
        return lines;
    };
    const auto first = run();
    // Without a lower bound, two empty or nearly empty journals would compare equal and prove
    // nothing.
    EXPECT_GT(first.size(), 30u);
    EXPECT_EQ(first, run());
}
