// The security camera, the mines and the hit hint zone, entered by a "Player" collider and by others.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/world/adversaries/BombMines.h"
#include "game/world/adversaries/Callaxe.h"
#include "game/world/adversaries/CameraDetection.h"
#include "tests/game/player_missions/GameFixture.h"

using game::BombMines;
using game::CameraDetection;
using game::PlayerHealth;

namespace {

// Gives the derived fixtures a tagged player and an untagged dog. The tests pass these colliders
// straight to onTriggerEnter, so no movement or physics overlap is needed to enter a zone.
struct Alarms : test::GameWorld {
    eng::Collider* player = nullptr;
    eng::Collider* dog = nullptr;
    eng::Object* hud = nullptr;

    void SetUp() override {
        auto* hub = idleHub();
        hud = make("Hud");
        hub->MainPlayerCanvas = hud;
        eng::Object* p = make("Player");
        p->tag = "Player";
        player = p->add<eng::BoxCollider>();
        dog = make("Dog")->add<eng::BoxCollider>();
    }
};

struct Camera : Alarms {
    CameraDetection* cam = nullptr;
    eng::Object* light = nullptr;
    eng::Object* police = nullptr;
    eng::Object* alarm = nullptr;
    eng::Object* siren = nullptr;
    eng::Text* label = nullptr;

    void SetUp() override {
        Alarms::SetUp();
        eng::Object* o = make("Camera");
        cam = o->add<CameraDetection>();
        cam->redLight = light = make("Light", o, false);
        cam->policeMan = police = make("Police");
        cam->arlsound = alarm = make("Alarm", o, false);
        cam->policeSiran = siren = make("Siren", o, false);
        label = make("Label")->add<eng::Text>();
        cam->timerText = label;
        // The police object is created active on purpose: this first frame has to hide it and
        // write the full countdown to the label.
        frame();
    }
};

// A step is taken at the entry itself and then once a second, so the label reads 49 minus the
// seconds passed and reaches 0 at 49 s. The call comes at 50 s and hides the alarm, the police and
// siren appear at 51 s, and the light goes out at 53 s.
TEST_F(Camera, OneEntryCallsThePoliceFiftyOneSecondsLater) {
    EXPECT_FALSE(police->activeSelf());
    EXPECT_EQ(label->text, " 50");
    cam->onTriggerEnter(*dog);
    EXPECT_FALSE(light->activeSelf());
    const int64_t entry = w.time().realUs;
    cam->onTriggerEnter(*player);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(alarm->activeSelf());
    EXPECT_EQ(label->text, " 49");
    runSince(entry, 49.0);
    EXPECT_EQ(label->text, " 0");
    EXPECT_FALSE(logged("Police called!"));
    runSince(entry, 50.0);
    EXPECT_TRUE(logged("Police called!"));
    EXPECT_FALSE(alarm->activeSelf());
    EXPECT_FALSE(police->activeSelf());
    runSince(entry, 51.0);
    EXPECT_TRUE(police->activeSelf());
    EXPECT_TRUE(siren->activeSelf());
    runSince(entry, 52.9);
    EXPECT_TRUE(light->activeSelf());
    runSince(entry, 53.0);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(count("Police called!"), 1);
}

// Each entry starts its own routine, and both take steps from the one shared countdown. At 10.2 s
// the first has taken 11 steps and the second 10, leaving 50 - 21 = 29. After 25 steps each the
// countdown is 0 at 24.5 s, so the routines call at 25 and 25.5 s and both have brought the police
// by 27 s.
TEST_F(Camera, ASecondEntryCountsTwiceAsFastAndCallsThePoliceTwice) {
    const int64_t entry = w.time().realUs;
    cam->onTriggerEnter(*player);
    run(0.5);
    cam->onTriggerEnter(*player);
    EXPECT_EQ(label->text, " 48");
    // eleven steps of the first routine and ten of the second
    runSince(entry, 10.2);
    EXPECT_EQ(label->text, " 29");
    runSince(entry, 27.0);
    EXPECT_EQ(count("Police called!"), 2);
    EXPECT_TRUE(police->activeSelf());
}

// The countdown stays at 0 after a call, so a new entry has nothing left to count and calls
// straight away. The siren is hidden again and returns only after the one-second delay that
// follows each call.
TEST_F(Camera, AnEntryAfterTheCallCallsAgainAtOnce) {
    cam->onTriggerEnter(*player);
    run(54.0);
    ASSERT_TRUE(siren->activeSelf());
    ASSERT_FALSE(light->activeSelf());
    cam->onTriggerEnter(*player);
    EXPECT_EQ(count("Police called!"), 2);
    EXPECT_FALSE(siren->activeSelf());
    EXPECT_TRUE(light->activeSelf());
    EXPECT_FALSE(alarm->activeSelf());  // the call hides it at once
    run(1.05);
    EXPECT_TRUE(siren->activeSelf());
}

TEST_F(Camera, WithoutALabelItCountsAllTheSameAndEnablingStartsItOver) {
    cam->timerText = {};
    cam->onTriggerEnter(*player);
    run(10.0);
    // By 10 s the countdown has taken 10 or 11 steps, depending on whether the step due right then
    // has run, so 40 and 39 both pass.
    EXPECT_NEAR(cam->countdownTime, 39.0f, 1.0f);
    cam->object().setActive(false);
    cam->object().setActive(true);
    EXPECT_EQ(cam->countdownTime, 50.0f);
    // The label still shows its text from the set-up, because the camera no longer holds it; only
    // the countdown field moved and was reset.
    EXPECT_EQ(label->text, " 50");
}

// The health sits on the rig while the collider that steps on a mine belongs to a separate object,
// so the damage can't be reaching it through the collider. The defeat and fail panels are needed
// because a mine's damage runs the whole death sequence.
struct Mines : Alarms {
    PlayerHealth* health = nullptr;
    eng::Object* camera = nullptr;
    const glm::vec3 rest{0, 1.6f, 0};

    void SetUp() override {
        Alarms::SetUp();
        game::GamePlayManager::instance->defectedPanel = make("Defeated", nullptr, false);
        game::GamePlayManager::instance->FailPanel = make("Fail", nullptr, false);
        eng::Object* rig = make("Rig");
        camera = make("Camera", rig);
        camera->tag = "MainCamera";
        camera->transform().setLocalPosition(rest);
        camera->add<eng::Camera>();
        health = rig->add<PlayerHealth>();
        health->cam = camera->get<eng::Camera>();
        frame();
    }
    // The mine gets no camera here. It finds the one tagged MainCamera by itself, and the frame
    // gives it the chance to do so before a test uses it.
    BombMines* mine(const std::string& name) {
        eng::Object* o = make(name);
        auto* m = o->add<BombMines>();
        m->redzone = make("Red", o);
        m->blast = make("Blast", o, false);
        m->smoke = make("Smoke", o, false);
        frame();
        return m;
    }
};

TEST_F(Mines, EachStepBlastsAndKillsASecondLaterAndAlwaysRecordsTheRestart) {
    BombMines* m = mine("Mine");
    EXPECT_EQ(m->cam.get(), camera->get<eng::Camera>());
    m->onTriggerEnter(*dog);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(w.prefs().hasKey("beforeHouse"));
    // Set to 1 first, so that the 0 read after the step can only have been written by the mine.
    w.prefs().setInt("beforeHouse", 1);
    m->onTriggerEnter(*player);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(m->redzone->activeSelf());
    EXPECT_TRUE(m->blast->activeSelf());
    EXPECT_TRUE(m->smoke->activeSelf());
    EXPECT_EQ(w.prefs().getInt("beforeHouse"), 0);
    run(0.95);
    EXPECT_EQ(health->currentHealth, 100);
    run(0.1);
    EXPECT_EQ(health->currentHealth, 0);
    run(1.3);
    ASSERT_TRUE(health->isDead);
    // nothing disarms it: a dead player's step still records the restart; the damage is ignored
    w.prefs().setInt("beforeHouse", 1);
    m->onTriggerEnter(*player);
    EXPECT_EQ(w.prefs().getInt("beforeHouse"), 0);
    run(1.1);
    EXPECT_EQ(count("Player took damage: 100, current health: 0"), 1);
    EXPECT_EQ(count("Player died."), 1);
    EXPECT_FALSE(anyError());
}

// Two mines, and the death shake on top: every shake starts from where the camera already is.
TEST_F(Mines, ShakesAtOnceLeaveTheCameraWhereItWas) {
    BombMines* a = mine("A");
    BombMines* b = mine("B");
    a->onTriggerEnter(*player);
    frames(3);
    ASSERT_NE(camera->transform().localPosition(), rest);
    b->onTriggerEnter(*player);
    // The camera is off its rest position at this moment because the first mine is shaking it.
    // Were that jittered position recorded as the start, this shake would later put the camera
    // back in the wrong place for good.
    EXPECT_EQ(b->originalPos, rest);
    frames(4);
    a->onTriggerEnter(*player);  // restarts its own shake
    EXPECT_EQ(a->originalPos, rest);
    run(2.0);  // the damage, then the death and its shake
    ASSERT_TRUE(health->isDead);
    EXPECT_EQ(health->originalPos, rest);
    // Lets the death shake run out, since the camera is back at rest only when the last
    // overlapping shake has ended.
    run(0.5);
    EXPECT_EQ(camera->transform().localPosition(), rest);

    // a mine switched off mid-shake puts the camera back too
    b->duration = 5.0f;
    b->ShakeCamera();
    frames(3);
    b->object().setActive(false);
    EXPECT_EQ(camera->transform().localPosition(), rest);
}

TEST_F(Alarms, TheHitHintShowsAtTheFirstEntryOnly) {
    eng::Object* panel = make("HitPanel", nullptr, false);
    eng::Object* zone = make("Zone");
    auto* hint = zone->add<game::Callaxe>();
    hint->Hitspanel = panel;
    // The zone destroys itself on the player's first entry, which is what keeps the hint from
    // showing twice. A handle is taken beforehand because it can be tested after the object is
    // gone, unlike the plain pointer.
    eng::Handle<eng::Object> zoneHandle = zone;
    hint->onTriggerEnter(*dog);
    EXPECT_FALSE(panel->activeSelf());
    hint->onTriggerEnter(*player);
    EXPECT_TRUE(panel->activeSelf());
    frame();
    EXPECT_FALSE(zoneHandle);
}

}  // namespace
