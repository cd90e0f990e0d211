/*
 * Follows the player's health from a single hit to death, the fail panel and the revive, and
 * checks the analytics events sent by the run-end panels. A fatal hit only zeroes the health;
 * delayed steps then mark the player dead, show the defeat panel and swap it for the fail panel,
 * from which the hub's restart button revives. Those steps run on scaled game time, so the tests
 * advance frames to just before and just after each one. The fixture builds the few objects
 * involved by hand, without loading a scene.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/Camera.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Image.h"
#include "game/player_missions/CompleteEvent.h"
#include "game/player_missions/FailedEvent.h"
#include "tests/game/player_missions/GameFixture.h"

using game::PlayerHealth;

namespace {

// A player with health, its bar, overlay and camera; the hub with the run-end panels.
struct Health : test::GameWorld {
    PlayerHealth* health = nullptr;
    eng::Image* bar = nullptr;
    eng::Object* overlay = nullptr;
    eng::Object* guard = nullptr;
    eng::Object* camera = nullptr;
    game::GamePlayManager* hub = nullptr;

    void SetUp() override {
        // the hub is never started here: only its panels are used
        hub = idleHub();
        hub->defectedPanel = make("Defeated", nullptr, false);
        hub->FailPanel = make("Fail", nullptr, false);
        hub->disableCamera = make("SecurityCamera");
        hub->aiploiceman = make("Police");
        eng::Object* player = make("Player");
        camera = at("Camera", {0, 1.6f, 0}, player);
        camera->add<eng::Camera>();
        bar = make("Bar")->add<eng::Image>();
        overlay = make("Overlay", nullptr, false);
        guard = make("Guard");
        health = player->add<PlayerHealth>();
        health->healthBarImage = bar;
        health->fireScreen = overlay;
        health->aigrad = guard;
        health->cam = camera->get<eng::Camera>();
        // Health is filled from maxHealth during this first frame, not when the component is
        // added, so whatever is assigned above is in place by then.
        frame();
    }
    // Counts over the whole life of the test's world, so a test that repeats an action has to
    // compare with an earlier count.
    int events(const std::string& name) {
        int n = 0;
        for (const auto& e : w.system<eng::ServicesSystem>().analytics().events())
            n += e.name == name;
        return n;
    }
};

TEST_F(Health, StartsFullAndRegisters) {
    EXPECT_EQ(PlayerHealth::Instance.get(), health);
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}

// The new health is before minus amount, held between 0 and max, so a negative amount heals: 90 -
// (-25) = 115 becomes 100. Subtracting INT_MIN from 50 doesn't fit an int and must still end at
// the maximum instead of wrapping round to a negative value. The bar is a share of the maximum, so
// 100 of 200 gives 0.5.
TEST_F(Health, HitsSubtractAndClampIntoTheRange) {
    struct Case {
        int max, before, amount, after;
        float fill;
    };
    const Case cases[] = {
        {100, 100, 15, 85, 0.85f},     {100, 90, -25, 100, 1.0f},   {100, 30, 45, 0, 0.0f},
        {100, 50, INT_MIN, 100, 1.0f}, {100, 50, INT_MAX, 0, 0.0f}, {200, 150, 50, 100, 0.5f},
    };
    // Some rows end at zero health, which makes further damage ignored, so each row writes its own
    // starting health. No frame runs inside the loop, so a death begun by one row can't come due
    // during another.
    for (const Case& c : cases) {
        health->maxHealth = c.max;
        health->currentHealth = c.before;
        health->isDead = false;
        health->TakeDamage(c.amount);
        EXPECT_EQ(health->currentHealth, c.after) << c.before << " - " << c.amount;
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill) << c.before << " - " << c.amount;
    }
    EXPECT_TRUE(logged("Player took damage: 15, current health: 85"));
    EXPECT_TRUE(logged("Player took damage: -2147483648, current health: 100"));
}

TEST_F(Health, NoPositiveMaximumMeansAnEmptyBarAndNoDivision) {
    for (int max : {0, -5, INT_MIN}) {
        eng::Object* o = make("Other");
        auto* other = o->add<PlayerHealth>();
        auto* otherBar = make("OtherBar")->add<eng::Image>();
        other->healthBarImage = otherBar;
        other->fireScreen = overlay;
        // Set before the component's first frame, so the starting health is worked out from this
        // maximum and comes out as 0, even for negative values.
        other->maxHealth = max;
        frame();
        EXPECT_EQ(other->currentHealth, 0) << max;
        EXPECT_FLOAT_EQ(otherBar->fillAmount(), 0.0f) << max;
        EXPECT_FLOAT_EQ(other->fill(), 0.0f) << max;
        other->TakeDamage(-10);  // health 0 already: ignored, so no death either
        EXPECT_EQ(other->currentHealth, 0) << max;
        EXPECT_FALSE(other->isInvoking("Die"));
    }
}

// Each hit sets its own timer to hide the overlay, and a later hit doesn't extend an earlier one.
// The second hit lands at 0.3 s, yet the first hit's timer hides the overlay by 0.41 s, when the
// second flash is only 0.11 s old.
TEST_F(Health, EachHitFlashesTheOverlayForItsOwnTime) {
    health->TakeDamage(15);
    EXPECT_TRUE(overlay->activeSelf());
    run(0.3);
    health->TakeDamage(15);
    run(0.11);  // 0.41 s after the first hit
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(health->currentHealth, 70);
}

// Seen from the hit, death falls between 1.16 and 1.22 s, the defeat panel is up by 2.02 s, and
// the fail panel replaces it between 4.76 and 4.82 s. Every check is timed from hitUs rather than
// from the check before it, so rounding to whole frames doesn't add up along the way.
TEST_F(Health, TheDeathSequenceRunsOnceOnItsDelaysAndStandsThePolicemanDown) {
    eng::Object* cop = make("Cop");
    eng::Object* muzzle = make("Muzzle", cop);
    auto* police = cop->add<game::PolicemanAI>();
    police->amuzileeffect = muzzle;
    police->detectionRange = 0.0f;  // out of the fight here
    frame();

    health->TakeDamage(150);
    const int64_t hitUs = w.time().realUs;
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_FALSE(health->isDead);
    runSince(hitUs, 0.5);
    EXPECT_FALSE(overlay->activeSelf());
    // The first flash has to be over before this hit; otherwise an overlay still showing from it
    // would hide whether the new hit was ignored.
    health->TakeDamage(10);  // dying: nothing happens
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(count("Player took damage: 10, current health: 0"), 0);
    runSince(hitUs, 1.16);
    EXPECT_FALSE(health->isDead);
    runSince(hitUs, 1.22);
    EXPECT_TRUE(health->isDead);
    EXPECT_EQ(count("Player died."), 1);
    EXPECT_FALSE(guard->activeSelf());
    EXPECT_FALSE(hub->defectedPanel->activeSelf());
    runSince(hitUs, 2.02);
    EXPECT_TRUE(hub->defectedPanel->activeSelf());
    EXPECT_FALSE(hub->FailPanel->activeSelf());
    // The range was 0 from the start, so it is raised just before the last step. Finding it at 0
    // afterwards then proves that the sequence stood the policeman down.
    police->detectionRange = 25.0f;
    runSince(hitUs, 4.76);
    EXPECT_FALSE(hub->FailPanel->activeSelf());
    runSince(hitUs, 4.82);
    EXPECT_FALSE(hub->defectedPanel->activeSelf());
    EXPECT_TRUE(hub->FailPanel->activeSelf());
    EXPECT_FALSE(muzzle->activeSelf());
    EXPECT_EQ(police->detectionRange, 0.0f);
    health->TakeDamage(10);
    run(3.0);
    EXPECT_EQ(count("Player died."), 1);
    EXPECT_FALSE(anyError());
}

// The hub's police object here is a bare object without a PolicemanAI, so the last step finds no
// one to stand down and must still show the panel.
TEST_F(Health, WithoutAPolicemanTheFailPanelStillShows) {
    health->TakeDamage(100);
    run(4.9);
    EXPECT_TRUE(hub->FailPanel->activeSelf());
    EXPECT_FALSE(anyError());
}

TEST_F(Health, PauseHoldsTheDeathSequence) {
    health->TakeDamage(100);
    w.setTimeScale(0.0f);
    // Six seconds is longer than the whole sequence of about 4.8 s, so a delay counted in real
    // time would have finished during the pause.
    run(6.0);
    EXPECT_FALSE(health->isDead);
    EXPECT_FALSE(hub->FailPanel->activeSelf());
    w.setTimeScale(1.0f);
    run(4.9);
    EXPECT_TRUE(hub->FailPanel->activeSelf());
}

// The jitter stays within magnitude on x and y and leaves z alone. The end position is compared
// exactly, because a small error left by each shake would add up and make the camera drift.
TEST_F(Health, TheShakeJittersThenPutsTheCameraBackExactly) {
    const glm::vec3 before = camera->transform().localPosition();
    health->startRoutine(health->Shake());
    frame();
    glm::vec3 during = camera->transform().localPosition();
    EXPECT_LE(std::abs(during.x - before.x), health->magnitude + 1e-6f);
    EXPECT_LE(std::abs(during.y - before.y), health->magnitude + 1e-6f);
    EXPECT_EQ(during.z, before.z);
    run(0.2);
    EXPECT_EQ(camera->transform().localPosition(), before);
}

TEST_F(Health, AShakeCutShortPutsTheCameraBack) {
    const glm::vec3 before = camera->transform().localPosition();
    // Long enough that three frames can't finish the shake, so the return to the old position must
    // come from the switch-off.
    health->duration = 5.0f;
    health->startRoutine(health->Shake());
    frames(3);
    EXPECT_NE(camera->transform().localPosition(), before);
    health->object().setActive(false);  // stops the shake mid-way
    // Checked before another frame runs: a stopped routine gets no further turn, so the camera has
    // to be put back during the deactivation itself.
    EXPECT_EQ(camera->transform().localPosition(), before);
    frames(3);
    EXPECT_EQ(camera->transform().localPosition(), before);
}

// The revive must clear the dead flag as well as refill the health, or later damage would be
// ignored. The hits of 40 and 60 use up exactly the restored 100, and the second death has to run
// the full sequence again.
TEST_F(Health, TheReviveRestoresFullHealthAndTheNextDeathRunsAgain) {
    health->TakeDamage(100);
    run(4.9);
    ASSERT_TRUE(hub->FailPanel->activeSelf());
    hub->restart_btn_click();
    EXPECT_FALSE(hub->FailPanel->activeSelf());
    EXPECT_FALSE(health->isDead);
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_TRUE(hub->disableCamera->activeSelf());
    EXPECT_EQ(events("game_play_restart_btn__click"), 1);
    health->TakeDamage(40);
    EXPECT_EQ(health->currentHealth, 60);
    health->TakeDamage(60);
    run(4.9);
    EXPECT_EQ(count("Player died."), 2);
    EXPECT_TRUE(hub->FailPanel->activeSelf());
}

// Adds the two restart buttons and the component that chooses between them. The panel is still
// inactive here, so the choice waits until the panel is first shown, after both buttons are
// assigned.
struct FailPanel : Health {
    eng::Object* samePos = nullptr;
    eng::Object* fromStart = nullptr;
    void SetUp() override {
        Health::SetUp();
        samePos = make("SamePos", hub->FailPanel.get(), false);
        fromStart = make("FromStart", hub->FailPanel.get(), false);
        auto* failed = hub->FailPanel->add<game::FailedEvent>();
        failed->restartBTnSamePos = samePos;
        failed->restartbtnstart = fromStart;
    }
};

// A missing or zero value offers the restart from the start and leaves the camera and police
// objects active. The other values tried, 1 and 7, offer the restart on the spot and hide both
// objects.
TEST_F(FailPanel, BeforeHouseChoosesTheRestartTheFirstTimeOnly) {
    struct Case {
        int stored;  // -1: missing
        bool samePosShown;
    };
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{7, true}}) {
        w.prefs().deleteKey("beforeHouse");
        if (c.stored >= 0) w.prefs().setInt("beforeHouse", c.stored);
        auto* failed = hub->FailPanel->get<game::FailedEvent>();
        // The choice is made once per component, so each case replaces the component instead of
        // only hiding and showing the panel.
        w.destroy(failed);
        samePos->setActive(false);
        fromStart->setActive(false);
        hub->disableCamera->setActive(true);
        hub->aiploiceman->setActive(true);
        hub->FailPanel->setActive(false);
        frame();
        auto* fresh = hub->FailPanel->add<game::FailedEvent>();
        fresh->restartBTnSamePos = samePos;
        fresh->restartbtnstart = fromStart;
        const int before = events("game_play_failed");
        hub->FailPanel->setActive(true);
        EXPECT_EQ(samePos->activeSelf(), c.samePosShown) << c.stored;
        EXPECT_EQ(fromStart->activeSelf(), !c.samePosShown) << c.stored;
        EXPECT_EQ(hub->disableCamera->activeSelf(), !c.samePosShown) << c.stored;
        EXPECT_EQ(hub->aiploiceman->activeSelf(), !c.samePosShown) << c.stored;
        EXPECT_EQ(events("game_play_failed"), before + 1) << c.stored;
        // shown again (after a revive): nothing is chosen or sent again
        hub->FailPanel->setActive(false);
        // The stored value is flipped to the opposite choice, so reading it again would swap the
        // buttons: after 7 it becomes 0, yet the same-position button must stay.
        w.prefs().setInt("beforeHouse", c.samePosShown ? 0 : 1);
        hub->FailPanel->setActive(true);
        EXPECT_EQ(samePos->activeSelf(), c.samePosShown) << c.stored;
        EXPECT_EQ(fromStart->activeSelf(), !c.samePosShown) << c.stored;
        EXPECT_EQ(events("game_play_failed"), before + 1) << c.stored;
    }
}

TEST_F(Health, TheCompletePanelReportsOnce) {
    eng::Object* panel = make("Complete", nullptr, false);
    panel->add<game::CompleteEvent>();
    // A frame with the panel still hidden shows that adding the component sends nothing; the event
    // belongs to the first activation.
    frame();
    EXPECT_EQ(events("game_play_completed"), 0);
    panel->setActive(true);
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(events("game_play_completed"), 1);
}

}  // namespace
