/*
 * Drives tweens in fixed 10 ms frames and checks values, timing and completion calls. A tween
 * function starts a tween in a world and returns a reference, on which delay, ease and callbacks
 * are chained before the frames run; World::frame then advances it. One table of tween kinds lets
 * a single timing test cover several sorts of value, and the later tests cover killing, destroyed
 * targets and owners, time scale and rotation paths. The easing curves are checked on their own,
 * without a world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace eng;

namespace {

constexpr int64_t kStep = 10'000;  // 10 ms frames: tween times land on frame boundaries

struct Tweens : ::testing::Test {
    World w;
    Object* o = w.createObject("target");
    Transform& t = o->transform();

    // Runs whole frames only: 0.5 s is 500,000 microseconds and gives 50 frames, and a remainder
    // shorter than a frame is dropped.
    void run(float seconds) {
        const int64_t n = toMicros(seconds) / kStep;
        for (int64_t i = 0; i < n; ++i)
            w.frame(kStep);
    }
};

void expectVec(glm::vec3 a, glm::vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A 2D value held by a component, as a UI element's anchored position is.
struct Panel : Component {
    glm::vec2 anchoredPosition{0.0f};
};

// One kind of tween: makes it (to "target" 10), moves the value by hand, and reads it.
struct Kind {
    const char* name;
    // The lambdas spell out Tween& because a deduced return type would drop the reference, and the
    // chained setters are meant for the tween that the world runs.
    std::function<Tween&(World&, Object&)> make;
    std::function<void(Object&, float)> set;
    std::function<float(Object&)> get;
};

const Kind kKinds[] = {
    {"move world",
     [](World& w, Object& o) -> Tween& {
         return tweenMove(w, o.transform(), {10, 0, 0}, 1.0f);
     },
     [](Object& o, float v) {
         o.transform().setPosition({v, 0, 0});
     },
     [](Object& o) { return o.transform().position().x; }},
    {"move local",
     [](World& w, Object& o) -> Tween& {
         return tweenMove(w, o.transform(), {10, 0, 0}, 1.0f).local();
     },
     [](Object& o, float v) {
         o.transform().setLocalPosition({v, 0, 0});
     },
     [](Object& o) { return o.transform().localPosition().x; }},
    {"scale", [](World& w, Object& o) -> Tween& { return tweenScale(w, o.transform(), 10.0f, 1.0f); },
     [](Object& o, float v) { o.transform().setLocalScale(glm::vec3(v)); },
     [](Object& o) { return o.transform().localScale().y; }},
    {"anchored",
     [](World& w, Object& o) -> Tween& {
         return tweenAnchorPos(w, *o.get<Panel>(), {10, 0}, 1.0f);
     },
     [](Object& o, float v) {
         o.get<Panel>()->anchoredPosition = {v, 0};
     },
     [](Object& o) { return o.get<Panel>()->anchoredPosition.x; }},
    {"yaw",
     [](World& w, Object& o) -> Tween& { return tweenRotate(w, o.transform(), glm::vec3(0, 10, 0), 1.0f); },
     [](Object& o, float v) {
         o.transform().setEulerAngles({0, v, 0});
     },
     [](Object& o) { return o.transform().eulerAngles().y; }},
};

}  // namespace

TEST_F(Tweens, StartValueIsTakenWhenTheDelayEnds) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        World world;
        Object* obj = world.createObject("x", world.createObject("parent"));
        obj->parent()->transform().setPosition({0, 5, 0});
        obj->add<Panel>();
        k.set(*obj, 1.0f);
        k.make(world, *obj).setDelay(0.5f).setEase(Ease::Linear);
        world.frame(kStep);
        EXPECT_NEAR(k.get(*obj), 1.0f, 1e-4f);  // waits, untouched
        k.set(*obj, 2.0f);                      // moved during the delay: this is the start
        for (int i = 0; i < 99; ++i)            // 0.5 s delay + 0.5 s of the tween
            world.frame(kStep);
        // Halfway from 2 to 10 is 6; a start taken at creation, when the value was 1, would give
        // 5.5.
        EXPECT_NEAR(k.get(*obj), 6.0f, 1e-3f);
        for (int i = 0; i < 50; ++i)
            world.frame(kStep);
        EXPECT_NEAR(k.get(*obj), 10.0f, 1e-4f);
    }
}

TEST_F(Tweens, DefaultEaseIsOutQuadAndTheEndIsExact) {
    t.setPosition({0.1f, 0, 0});
    Tween& tw = tweenMove(w, t, {0.3f, 0, 0}, 1.0f);
    EXPECT_EQ(tw.ease(), Ease::OutQuad);
    run(0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x is about 0.25.
    EXPECT_NEAR(t.position().x, 0.1f + 0.2f * 0.75f, 1e-5f);
    run(0.5f);
    // Compared exactly: 0.1f + (0.3f - 0.1f) may round to a neighbour of 0.3f, so the last step
    // has to land on the target itself.
    EXPECT_EQ(t.position().x, 0.3f);
}

namespace {
// Starts a tween from its first update.
struct Starter : Component {
    void update() override {
        if (started) return;
        started = true;
        tweenMove(world(), transform(), {1, 0, 0}, 0.1f).setEase(Ease::Linear);
    }
    bool started = false;
};
}  // namespace

TEST_F(Tweens, TimeCountsFromTheFrameOfCreation) {
    o->add<Starter>();
    w.frame(kStep);  // created in this frame's update: it begins at once, with no time yet
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_EQ(tweenCount(*o), 1);
    for (int i = 0; i < 5; ++i)
        w.frame(kStep);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-5f);
    for (int i = 0; i < 5; ++i)
        w.frame(kStep);
    // Ten frames after the creating one make up the 0.1 s. The finished tween is removed in that
    // same frame, so the count is already 0.
    EXPECT_EQ(t.position().x, 1.0f);
    EXPECT_EQ(tweenCount(*o), 0);
}

TEST_F(Tweens, CompletionRunsOnceInsideTheGuard) {
    int done = 0;
    tweenScale(w, t, 2.0f, 0.2f).onComplete([&] {
        ++done;
        throw std::runtime_error("boom");
    });
    int other = 0;
    // Ends at the same time as the throwing one, and so shows that one failed completion does not
    // keep another from running.
    tweenMove(w, t, {1, 0, 0}, 0.2f).onComplete([&] { ++other; });
    run(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(w.log().contains("tween completion failed: boom"));
    EXPECT_EQ(killTweens(*o, true), 0);  // nothing left to complete
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, KillByTargetWithOrWithoutCompleting) {
    int done = 0;
    tweenMove(w, t, {10, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] { ++done; });
    // Still in its delay when killed at 0.5 s; completing it has to apply the end scale of 3 all
    // the same and run its callback.
    tweenScale(w, t, 3.0f, 1.0f).setDelay(5.0f).onComplete([&] { ++done; });
    run(0.5f);
    EXPECT_EQ(tweenCount(*o), 2);
    EXPECT_EQ(killTweens(*o, true), 2);
    EXPECT_EQ(done, 2);
    expectVec(t.position(), {10, 0, 0});
    expectVec(t.localScale(), glm::vec3(3.0f));  // not yet begun: begins and ends at once

    // Killing by id stops the tween where it is and skips the callback, so done stays at 2 below.
    // A second kill with the same id finds nothing and returns false.
    const TweenId id = tweenMove(w, t, {0, 0, 0}, 1.0f).onComplete([&] { ++done; }).id();
    run(0.5f);
    const glm::vec3 held = t.position();
    EXPECT_TRUE(killTween(w, id));
    EXPECT_FALSE(killTween(w, id));
    run(1.0f);
    expectVec(t.position(), held);
    EXPECT_EQ(done, 2);
}

TEST_F(Tweens, DestroyedTargetKillsWithoutCompletion) {
    int done = 0;
    Object* child = w.createObject("child", o);
    tweenMove(w, child->transform(), {5, 0, 0}, 1.0f).onComplete([&] { ++done; });
    run(0.3f);
    w.destroy(o);  // the parent: the child dies with it
    run(2.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(w.system<TweenSystem>().count(), 0);
}

TEST_F(Tweens, KeepsRunningWhileTheTargetIsInactive) {
    int done = 0;
    tweenMove(w, t, {4, 0, 0}, 1.0f).onComplete([&] { ++done; });
    run(0.3f);
    o->setActive(false);
    run(1.0f);
    EXPECT_EQ(done, 1);
    expectVec(t.position(), {4, 0, 0});
}

TEST_F(Tweens, DroppedCompletionWhenTheOwnerIsGone) {
    Object* owner = w.createObject("owner");
    auto* c = owner->add<Panel>();
    int done = 0;
    // The second argument ties the callback, not the tween, to the life of a component.
    tweenMove(w, t, {1, 0, 0}, 0.5f).onComplete([&] { ++done; }, c);
    w.destroy(owner);
    run(1.0f);
    EXPECT_EQ(done, 0);
    expectVec(t.position(), {1, 0, 0});  // the tween itself still ran
}

TEST_F(Tweens, TimeScaleZeroHoldsScaledTweensOnly) {
    struct Case {
        bool unscaled;
        float expectX;
    };
    for (Case c : {Case{false, 0.0f}, Case{true, 2.0f}}) {
        SCOPED_TRACE(c.unscaled ? "unscaled" : "scaled");
        World world;
        Object* obj = world.createObject("x");
        world.setTimeScale(0.0f);
        // Unscaled, delay and tween take 0.7 s of the 1 s run below. Scaled, the value has to stay
        // at 0 until the time scale is back at 1, and then reach 2 within a second.
        tweenMove(world, obj->transform(), {2, 0, 0}, 0.5f).setUnscaled(c.unscaled).setDelay(0.2f);
        for (int i = 0; i < 100; ++i)
            world.frame(kStep);
        EXPECT_NEAR(obj->transform().position().x, c.expectX, 1e-5f);
        world.setTimeScale(1.0f);
        for (int i = 0; i < 100; ++i)
            world.frame(kStep);
        EXPECT_NEAR(obj->transform().position().x, 2.0f, 1e-5f);
    }
}

TEST_F(Tweens, RotationsTakeTheirPath) {
    struct Case {
        const char* name;
        float fromYaw;
        std::function<Tween&(World&, Transform&)> make;
        float halfwayYaw;
    };
    // The yaw at half time tells the paths apart. From 0 to 270 the short way is -90, so halfway
    // is -45, read as 315. From 300, the target 390 is the same heading as 30 and lies 90 ahead,
    // giving 345. FastBeyond360 turns the full 450, giving 225 where the short way would give 45.
    const Case cases[] = {
        {"quaternion, shortest way", 0.0f,
         [](World& w, Transform& t) -> Tween& {
             return tweenRotate(w, t, eulerToQuat({0, 270, 0}), 1.0f);
         },
         315.0f},
        {"euler fast: +90 from 300", 300.0f,
         [](World& w, Transform& t) -> Tween& { return tweenRotate(w, t, glm::vec3(0, 390, 0), 1.0f); },
         345.0f},
        {"euler beyond 360", 0.0f,
         [](World& w, Transform& t) -> Tween& {
             return tweenRotate(w, t, glm::vec3(0, 450, 0), 1.0f, RotateMode::FastBeyond360);
         },
         225.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Transform& tr = world.createObject("x")->transform();
        tr.setEulerAngles({0, c.fromYaw, 0});
        c.make(world, tr).setEase(Ease::Linear);
        for (int i = 0; i < 50; ++i)
            world.frame(kStep);
        EXPECT_NEAR(tr.eulerAngles().y, c.halfwayYaw, 1e-2f);
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (auto& [name, value] : easeNames()) {
        SCOPED_TRACE(name);
        const Ease e = static_cast<Ease>(value);
        EXPECT_EQ(easeFromName(name), e);
        EXPECT_EQ(easeName(e), name);
        EXPECT_EQ(applyEase(e, 0.0f), 0.0f);
        EXPECT_EQ(applyEase(e, 1.0f), 1.0f);
        // Time past the end is held at 1, so overrunning the duration does not push a value beyond
        // its target.
        EXPECT_EQ(applyEase(e, 2.0f), 1.0f);
    }
    // An unknown name gives a result that tests false instead of a fallback curve.
    EXPECT_FALSE(easeFromName("Wobble"));
    EXPECT_NEAR(applyEase(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
    // Only the two ends are fixed; midway a curve may leave the range 0 to 1, so code that uses
    // the result must not assume that range.
    EXPECT_GT(applyEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    // Flash: up, down, up
    EXPECT_NEAR(applyEase(Ease::Flash, 1.0f / 3), 1.0f, 1e-5f);
    EXPECT_NEAR(applyEase(Ease::Flash, 2.0f / 3), 0.0f, 1e-5f);
}
