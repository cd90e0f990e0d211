/*
 * Checks how routines and calls scheduled by name advance with frames, and how fixed steps follow
 * scaled time. A Timed component logs each step it reaches, and the tests run a counted number of
 * frames and compare the log. The fixture runs one frame before each test, so the clock already
 * stands at 33'333 us when the body begins. Most counts depend on three frames being 99'999 us,
 * just short of 0.1 s.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;

namespace {

class Timed : public Component {
public:
    std::vector<std::string> log;
    int calls = 0;
    void tick() {
        ++calls;
        log.push_back("tick@" + std::to_string(world().time().scaledUs));
    }
    void chain() {
        log.push_back("chain");
        invoke("tick", 0);  // scheduled during a pass: runs in a later pass
    }
    Routine steps(float wait) {
        log.push_back("s1");
        co_await seconds(wait);
        log.push_back("s2");
        co_await nextFrame();
        log.push_back("s3");
    }
    Routine realWait() {
        co_await realSeconds(1);
        log.push_back("real");
    }
    Routine child() {
        co_await nextFrame();
        log.push_back("child");
    }
    Routine parent() {
        // With two parents running, both "child" lines come before either "parent" line: a
        // finished child does not run its parent's next step on the spot.
        co_await child();
        log.push_back("parent");
    }
    Routine deactivateSelf() {
        co_await nextFrame();
        object().setActive(false);
        log.push_back("after-deactivate");  // the current step finishes
        co_await nextFrame();
        log.push_back("never");
    }
};

struct Fixture : ::testing::Test {
    World w;
    Timed* t = nullptr;
    void SetUp() override {
        // invoke finds its method by this registered name; a name that is not here logs an error
        // and schedules nothing.
        w.registry().add<Timed>("Timed").method("tick", &Timed::tick).method("chain", &Timed::chain);
        t = w.createObject("t")->add<Timed>();
        w.frame(test::kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(test::kFrame);
    }
};

}  // namespace

TEST_F(Fixture, FirstStepRunsInsideTheCaller) {
    t->startRoutine(t->steps(0.1f));
    EXPECT_EQ(t->log, (std::vector<std::string>{"s1"}));
    // Three frames add 99'999 us, 1 us short of the wait; the fourth brings 133'332 and s2.
    frames(3);  // 0.1 s is reached on the fourth frame after the start (33 ms frames)
    EXPECT_EQ(t->log.size(), 1u);
    frames(1);
    EXPECT_EQ(t->log.back(), "s2");
    frames(1);
    EXPECT_EQ(t->log.back(), "s3");
}

TEST_F(Fixture, ScaledWaitsHoldAtTimeScaleZeroRealWaitsDoNot) {
    t->startRoutine(t->steps(0.05f));
    t->startRoutine(t->realWait());
    w.setTimeScale(0);
    // 40 frames are about 1.33 s of real time, enough for the 1 s real wait, while scaled time
    // stands still.
    frames(40);
    EXPECT_EQ(t->log, (std::vector<std::string>{"s1", "real"}));
    w.setTimeScale(1);
    // Two frames give 66'666 us of scaled time, past the 0.05 s wait.
    frames(2);
    EXPECT_EQ(t->log.back(), "s2");
}

TEST_F(Fixture, SeveralInstancesAndChildRoutines) {
    t->startRoutine(t->parent());
    t->startRoutine(t->parent());
    frames(3);
    EXPECT_EQ(t->log, (std::vector<std::string>{"child", "child", "parent", "parent"}));
}

TEST_F(Fixture, DeactivationStopsAfterTheCurrentStepDisableDoesNot) {
    t->startRoutine(t->deactivateSelf());
    frames(3);
    EXPECT_EQ(t->log, (std::vector<std::string>{"after-deactivate"}));
    t->object().setActive(true);
    t->setEnabled(false);
    t->startRoutine(t->steps(0));
    frames(3);
    EXPECT_EQ(t->log.back(), "s3");  // a disabled component's routine still runs
}

TEST_F(Fixture, StartingOnInactiveObjectLogsAndDoesNothing) {
    t->object().setActive(false);
    EXPECT_FALSE(t->startRoutine(t->steps(0)));
    // Not even "s1" is logged, so a refused start does not run the first step.
    EXPECT_TRUE(t->log.empty());
    EXPECT_TRUE(w.log().contains("inactive"));
}

TEST_F(Fixture, RepeatingCallsDoNotDrift) {
    t->invokeRepeating("tick", 0.1f, 0.1f);
    frames(31);  // ~1.03 s
    // Counting each 0.1 s from the previous call would take four frames a time and give only 7
    // calls in 31 frames.
    ASSERT_EQ(t->calls, 10);
    // each call happens on the first frame at or after k * 0.1 s from the schedule time
    const int64_t start = test::kFrame;
    for (int k = 0; k < 10; ++k) {
        int64_t target = start + (k + 1) * 100'000;
        // Rounds the target up to a whole frame. For k = 0 the target is 133'333, 1 us past the
        // fourth frame, so the call lands on the fifth, at 166'665.
        int64_t frameEnd = ((target + test::kFrame - 1) / test::kFrame) * test::kFrame;
        EXPECT_EQ(t->log[k], "tick@" + std::to_string(frameEnd)) << k;
    }
}

TEST_F(Fixture, PendingCallsOfOneNameCoexistAndCancelTogether) {
    t->invoke("tick", 0.1f);
    t->invoke("tick", 0.2f);
    t->invoke("tick", 0.2f);
    EXPECT_TRUE(t->isInvoking("tick"));
    // Reaches 133'332 us, past the 0.1 s call but short of the two at 0.2 s, which the cancel then
    // removes together.
    frames(4);
    EXPECT_EQ(t->calls, 1);
    t->cancelInvoke("tick");
    EXPECT_FALSE(t->isInvoking("tick"));
    frames(10);
    EXPECT_EQ(t->calls, 1);
}

TEST_F(Fixture, CallsSurviveDeactivationAndDieWithTheComponent) {
    t->invoke("tick", 0.05f);
    t->object().setActive(false);
    frames(3);
    EXPECT_EQ(t->calls, 1);
    t->invoke("tick", 0.05f);
    w.destroy(t);
    frames(3);
    // Zero pending means that the dead component's call has left the queue, not just that it was
    // skipped.
    EXPECT_EQ(w.scheduler().pendingCalls(), 0u);
}

TEST_F(Fixture, SchedulingDuringAPassRunsInALaterPass) {
    t->invoke("chain", 0);
    // The inner call has a delay of 0 and is due at once, yet waits for the next frame. Otherwise
    // a method that reschedules itself with 0 would never let the pass end.
    frames(1);
    EXPECT_EQ(t->log, (std::vector<std::string>{"chain"}));
    frames(1);
    EXPECT_EQ(t->calls, 1);
}

TEST_F(Fixture, UnknownNameLogsAnError) {
    t->invoke("nope", 0.1f);
    EXPECT_TRUE(w.log().contains("nope"));
    EXPECT_FALSE(t->isInvoking("nope"));
}

TEST(Time, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    World w;
    auto* c = w.createObject("c")->add<Counter>();
    w.frame(test::kFrame);  // start happens here; 1 step due (20 ms <= 33 ms) but not started yet
    for (int i = 0; i < 29; ++i)
        w.frame(test::kFrame);
    EXPECT_EQ(w.time().scaledUs, 30 * test::kFrame);
    EXPECT_EQ(c->steps, 48);  // 49 steps in 0.99999 s minus the one before start
    w.setTimeScale(0);
    for (int i = 0; i < 10; ++i)
        w.frame(test::kFrame);
    EXPECT_EQ(c->steps, 48);
}
