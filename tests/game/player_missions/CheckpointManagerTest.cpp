/*
 * Feeds reports and button presses straight into step lists, then checks which steps are shown,
 * where the index stands and what was logged. StepList builds a row of objects with a list that
 * points at them, and reads their active flags back as a string of ones and zeros. Volumes adds
 * tagged colliders, which are handed directly to a trigger volume that reports to the same list.
 * The last test borrows the row of objects for a second list type that is built by hand.
 */
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/player_missions/BasicStorie.h"
#include "game/player_missions/Checkpoint.h"
#include "game/player_missions/CheckpointManager.h"
#include "tests/game/player_missions/GameFixture.h"

using game::CheckpointManager;

namespace {

struct StepList : test::GameWorld {
    CheckpointManager* list = nullptr;
    std::vector<eng::Object*> steps;

    // Step 0 alone starts active, whatever startIndex is, so the objects look like a list at its
    // beginning. Steps are appended, so a second call needs steps cleared first or shown() would
    // cover both rows.
    void build(int count, int startIndex = 0) {
        list = make("Steps")->add<CheckpointManager>();
        for (int i = 0; i < count; ++i) {
            steps.push_back(make("Step" + std::to_string(i), nullptr, i == 0));
            list->checkpoints.push_back(steps.back()->handle());
        }
        list->currentCheckpointIndex = startIndex;
    }
    // One character per object in steps, so "010" means that step 1 is active and its neighbours
    // are not. It reads the raw pointers in steps, so a destroyed object must be taken out before
    // the call.
    std::string shown() const {
        std::string s;
        for (auto* o : steps)
            s += o->activeSelf() ? '1' : '0';
        return s;
    }
    eng::Handle<eng::Object> step(int i) const { return steps[i]->handle(); }
};

}  // namespace

TEST_F(StepList, InOrderShowsOneStepAtATimeToTheEnd) {
    build(3);
    list->ReachCheckpoint(step(0));
    EXPECT_EQ(shown(), "010");
    list->ReachCheckpoint(step(1));
    EXPECT_EQ(shown(), "001");
    list->ReachCheckpoint(step(2));
    EXPECT_EQ(shown(), "000");
    // The finished state is an index equal to the number of steps, with no step left to show.
    EXPECT_EQ(list->currentCheckpointIndex, 3);
    EXPECT_TRUE(logged("All checkpoints reached!"));
    EXPECT_FALSE(anyError());
    // after the end every report is refused and the skip button does nothing
    list->ReachCheckpoint(step(2));
    list->OnCheckpointButtonPress();
    EXPECT_EQ(list->currentCheckpointIndex, 3);
    EXPECT_EQ(count("Triggered checkpoint out of order: Step2"), 1);
}

TEST_F(StepList, OutOfOrderReportIsRefusedAndTheListStays) {
    build(3);
    eng::Object* stranger = make("Stranger");
    list->ReachCheckpoint(step(2));
    list->ReachCheckpoint(stranger->handle());
    // An empty handle is refused like a wrong step: the index stays at 0 and step 0 stays shown.
    list->ReachCheckpoint({});
    EXPECT_EQ(list->currentCheckpointIndex, 0);
    EXPECT_EQ(shown(), "100");
    EXPECT_TRUE(logged("Triggered checkpoint out of order: Step2"));
    EXPECT_TRUE(logged("Triggered checkpoint out of order: Stranger"));
    // A refusal must not hide the object that was reported.
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(StepList, IndexesOutsideTheListDoNothing) {
    // -1 lies just below the list, 3 is one past its last index, and 1 << 30 is far beyond it.
    for (int start : {-1, 3, 1 << 30}) {
        SCOPED_TRACE(start);
        steps.clear();
        build(3, start);
        list->ReachCheckpoint(step(0));
        list->OnCheckpointButtonPress();
        EXPECT_EQ(list->currentCheckpointIndex, start);
        EXPECT_EQ(shown(), "100");
    }
}

TEST_F(StepList, ActivateWithABadIndexHidesEveryStep) {
    build(3);
    // The row is now "101", so the check for "000" proves that a bad index hides all the steps and
    // not just the current one.
    steps[2]->setActive(true);
    list->ActivateCheckpoint(7);
    EXPECT_EQ(shown(), "000");
    EXPECT_TRUE(logged("Checkpoint index out of range: 7"));
    list->ActivateCheckpoint(1);
    EXPECT_EQ(shown(), "010");
}

TEST_F(StepList, SkipMovesPastAStepThatWasDestroyed) {
    build(3);
    w.destroy(steps[0]);
    frames(1);
    // The pointer to the destroyed object has to go before shown() reads it. The list keeps its
    // three handles, so its index 1 is Step1, which is now the first character of shown().
    steps.erase(steps.begin());
    list->OnCheckpointButtonPress();
    EXPECT_EQ(list->currentCheckpointIndex, 1);
    EXPECT_EQ(shown(), "10");
}

namespace {

struct Volumes : StepList {
    // The tag decides whether a volume reacts, and the name appears in its log line. No position
    // is needed, because the tests call onTriggerEnter themselves.
    eng::BoxCollider* body(const char* name, const char* tag) {
        eng::Object* o = make(name);
        o->tag = tag;
        return o->add<eng::BoxCollider>();
    }
};

}  // namespace

TEST_F(Volumes, ReportOnceForPlayerOrCarWhicheverComesFirst) {
    build(2);
    auto* volume = steps[0]->add<game::Checkpoint>();
    volume->manager = list;
    auto* player = body("Hero", "Player");
    auto* car = body("Truck", "Car");
    auto* dog = body("Dog", "Untagged");
    volume->onTriggerEnter(*dog);
    // isTrigger marks a volume as spent. A body with another tag leaves it false, so the car can
    // still set it off.
    EXPECT_FALSE(volume->isTrigger);
    volume->onTriggerEnter(*car);
    volume->onTriggerEnter(*player);
    EXPECT_EQ(list->currentCheckpointIndex, 1);
    EXPECT_EQ(count("Trigger entered: Truck"), 1);
    EXPECT_FALSE(logged("Trigger entered: Hero"));
    EXPECT_EQ(count("checkcurr::0"), 1);
}

TEST_F(Volumes, AVolumeTouchedOutOfOrderStaysSpentAndOnlySkipMovesOn) {
    build(2);
    steps[1]->setActive(true);  // the scene may show several steps at first
    auto* volume = steps[1]->add<game::Checkpoint>();
    volume->manager = list;
    auto* player = body("Hero", "Player");
    volume->onTriggerEnter(*player);
    // The touch itself spends the volume, even though the list refuses the report.
    EXPECT_TRUE(volume->isTrigger);
    EXPECT_TRUE(logged("Triggered checkpoint out of order: Step1"));
    list->ReachCheckpoint(step(0));
    volume->onTriggerEnter(*player);  // now current, but spent
    EXPECT_EQ(list->currentCheckpointIndex, 1);
    // Step 1 is current but its volume no longer reports, so the button takes the index from 1 to
    // 2, the end of the list.
    list->OnCheckpointButtonPress();
    EXPECT_EQ(list->currentCheckpointIndex, 2);
    EXPECT_EQ(shown(), "00");
}

TEST_F(StepList, BasicStorieShowsStepsAndIgnoresBadIndexes) {
    auto* story = make("Story")->add<game::BasicStorie>();
    for (int i = 0; i < 2; ++i) {
        // Both steps begin hidden, so the "10" after one frame is the story's own doing.
        steps.push_back(make("Step" + std::to_string(i), nullptr, false));
        story->checkpoints.push_back(steps.back()->handle());
    }
    frames(1);  // start shows step 0
    EXPECT_EQ(shown(), "10");
    story->ActivateCheckpoint(5);
    story->ActivateCheckpoint(-1);
    story->ReachCheckpoint(step(1));  // not current: nothing, no log
    EXPECT_EQ(shown(), "10");
    story->ReachCheckpoint(step(0));
    story->ReachCheckpoint(step(1));
    EXPECT_EQ(shown(), "00");
    EXPECT_TRUE(logged("All checkpoints reached!"));
    EXPECT_FALSE(logged("Triggered checkpoint out of order: Step1"));
}
