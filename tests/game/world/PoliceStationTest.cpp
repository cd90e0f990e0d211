// The police fight from the game's place files: the cell with its policeman, the health HUD and the
// run-end panels, in a small station scene.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player_missions/FPSPlayerControl.h"
#include "tests/game/player_missions/GameFixture.h"

using game::PolicemanAI;

namespace {

struct Station : test::GameWorld {
    game::GamePlayManager* hub = nullptr;
    game::PlayerDetection* rig = nullptr;
    game::PlayerHealth* health = nullptr;
    game::FPSPlayerControl* gun = nullptr;
    PolicemanAI* cop = nullptr;

    void SetUp() override {
        // The root is set before the load because the station file lies in the test data, while
        // the place files belong to the game.
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
        std::string err;
        ASSERT_TRUE(w.scenes().loadFile(std::string(NT_SOURCE_DIR) + "/tests/data/police/station.json", 2,
                                        "station", &err))
            << err;
        eng::Object* managers = w.find("/Managers/GamePlayManager");
        hub = managers->get<game::GamePlayManager>();
        rig = managers->get<game::PlayerDetection>();
        // The shared instances and the panel references are set before the first frame, so the
        // policeman and the player's health find them from their first update on.
        game::GamePlayManager::instance = hub;
        game::PlayerDetection::instance = rig;
        hub->FailPanel = w.find("/RunEndCanvas/FailPanel");
        hub->defectedPanel = w.find("/RunEndCanvas/DefeatedPanel");
        hub->MainPlayerCanvas = w.find("/HUD");
        hub->IntructionPanel = w.find("/Instruction");
        hub->FireBtn = w.find("/HUD/FireBtn");
        hub->reloadBtn = w.find("/HUD/ReloadBtn");
        hub->JumpBtn = w.find("/HUD/JumpBtn");
        hub->CrouchBtn = w.find("/HUD/CrouchBtn");
        hub->leveltext = w.find("/HUD/Objective")->get<eng::Text>();
        rig->playerGun = w.find("/Player/Camera/Hands/Gun");
        rig->FadeImage = w.find("/Fade");
        rig->InstructionText = w.find("/Instruction/Text")->get<eng::Text>();
        health = w.find("/Player")->get<game::PlayerHealth>();
        gun = w.find("/Player")->get<game::FPSPlayerControl>();
        cop = w.find("/PoliceCell/Policeman")->get<PolicemanAI>();
        frame();
        // the gun handed out
        hub->FireBtn->setActive(true);
        // The buttons start the opposite way round from how the rescue leaves them, so the swap
        // checked at its end is a real change.
        hub->reloadBtn->setActive(true);
        hub->JumpBtn->setActive(false);
        hub->CrouchBtn->setActive(false);
    }
    eng::TouchInput& touch() { return w.system<eng::TouchInput>(); }
    float fill(const std::string& path) { return w.find(path)->get<eng::Image>()->fillAmount(); }
    // Looks at the parents as well: a visible button under a hidden HUD counts as not shown.
    bool shown(const std::string& path) { return w.find(path)->activeInHierarchy(); }
    // The player walks in at the doorway and faces the policeman's chest.
    void walkIn() {
        eng::Object* player = w.find("/Player");
        player->transform().setPosition(w.find("/PoliceCell/Doorway")->transform().position());
        player->transform().setRotation(eng::eulerToQuat({0, 180, 0}));
        // The camera is aimed after the player has been moved and turned, since it hangs under the
        // player and its position is read for the aim direction.
        eng::Transform& cam = w.find("/Player/Camera")->transform();
        cam.setRotation(
            eng::lookRotation(w.find("/PoliceCell/Policeman/Aim")->transform().position() - cam.position()));
    }
    // The frame after the release lets the game see the button go up. With 0.0 seconds this is a
    // bare tap, which is enough to start a reload.
    void hold(const char* button, double seconds) {
        touch().press(button);
        run(seconds);
        touch().release(button);
        frame();
    }
};

TEST_F(Station, FromTheArrivalPointThePolicemanHoldsFire) {
    // Long enough for two shots, at about 1.03 and 2.07 s, if he fired as he does once the player
    // has walked in.
    run(3.0);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 0);
    EXPECT_FLOAT_EQ(fill("/HealthCanvas/HealthBar"), 1.0f);
    EXPECT_FLOAT_EQ(fill("/PoliceCell/Policeman/HealthCanvas/Bar"), 1.0f);
    EXPECT_FALSE(anyError());
}

TEST_F(Station, AutomaticFireAndAReloadKillHimAndThePartnerIsFreed) {
    walkIn();
    hold("Fire", 0.9);  // eight shots
    // Eight hits of 5 take him from 100 to 60, and eight rounds leave 22 of 30. Less than a second
    // has passed, so he has not fired back yet.
    EXPECT_EQ(cop->currentHealth, 60);
    EXPECT_NEAR(fill("/PoliceCell/Policeman/HealthCanvas/Bar"), 0.6f, 1e-4f);
    EXPECT_EQ(gun->armoCount, 22);
    EXPECT_EQ(health->currentHealth, 100);
    hold("Reload", 0.0);
    // Together with the burst this makes about 1.5 s since the player came in: past his first
    // shot, short of his second near 2.07 s, hence exactly 15 damage.
    run(0.55);
    EXPECT_EQ(gun->armoCount, 30);
    EXPECT_EQ(health->currentHealth, 85);  // his first shot, a second after the player came in
    EXPECT_NEAR(fill("/HealthCanvas/HealthBar"), 0.85f, 1e-4f);
    // His remaining 60 health needs twelve more hits, which the full magazine covers without
    // another reload.
    hold("Fire", 1.5);
    EXPECT_TRUE(cop->isDead);
    EXPECT_EQ(count("Policeman is dead!"), 1);
    EXPECT_FALSE(shown("/PoliceCell/Policeman/Muzzle"));
    EXPECT_GT(health->currentHealth, 0);
    EXPECT_FALSE(shown("/HUD"));
    EXPECT_EQ(hub->leveltext->text, "Go House & Stolen ");
    EXPECT_EQ(rig->InstructionText->text, "Hey Osrin!...Thank you,You rescued me from the police!.");
    // The cut scene counts from his death, which falls somewhere inside the 1.5 s hold. The waits
    // therefore reach at least 3, 8 and 9.5 s after it: the camera on, the fade on, and the fade
    // gone with the gun taken.
    run(3.0);
    EXPECT_TRUE(shown("/PoliceCell/CutSceneCamera"));
    EXPECT_TRUE(shown("/PoliceCell/Partner"));
    EXPECT_TRUE(shown("/Instruction"));
    run(5.0);
    EXPECT_FALSE(shown("/PoliceCell/CutSceneCamera"));
    EXPECT_TRUE(shown("/Fade"));
    run(1.5);
    EXPECT_FALSE(shown("/Fade"));
    EXPECT_FALSE(shown("/Player/Camera/Hands/Gun"));
    EXPECT_FALSE(shown("/HUD/FireBtn"));
    EXPECT_TRUE(shown("/HUD/JumpBtn"));
    EXPECT_TRUE(shown("/HUD/CrouchBtn"));
    EXPECT_FALSE(anyError());
}

TEST_F(Station, StandingInHisFireThePlayerDiesOnceAndIsOfferedTheRestartFromTheStart) {
    walkIn();
    // Later waits are measured from this moment, so the rounding of single waits to whole frames
    // does not add up over seven shots.
    const int64_t inUs = w.time().realUs;
    // a shot every 30 or 31 frames: the float timer crosses its 2 s a hair late now and then
    auto shotAt = [](int k) { return k * 31.0 / 30.0; };
    for (int shot = 1; shot <= 6; ++shot) {
        // The check for shot 6 falls at 6.22 s. Even at 30 frames a shot the seventh would not
        // come before 7 s, so exactly six have landed and health is 100 - 90 = 10.
        runSince(inUs, shotAt(shot) + 0.02);
        EXPECT_EQ(health->currentHealth, 100 - 15 * shot) << shot;
        EXPECT_NEAR(fill("/HealthCanvas/HealthBar"), (100 - 15 * shot) / 100.0f, 1e-4f) << shot;
    }
    runSince(inUs, shotAt(7) + 0.02);
    // The seventh shot takes 15 from the 10 left, and health stops at 0 instead of going negative.
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_TRUE(shown("/HealthCanvas/FireScreen"));
    // The defeat panel is up about two seconds after the fatal shot, and by 4.85 s the fail panel
    // has replaced it.
    runSince(inUs, shotAt(7) + 2.05);
    EXPECT_TRUE(shown("/RunEndCanvas/DefeatedPanel"));
    runSince(inUs, shotAt(7) + 4.85);
    EXPECT_TRUE(shown("/RunEndCanvas/FailPanel"));
    EXPECT_FALSE(shown("/RunEndCanvas/DefeatedPanel"));
    EXPECT_TRUE(shown("/RunEndCanvas/FailPanel/FromStartBtn"));
    EXPECT_FALSE(shown("/RunEndCanvas/FailPanel/SamePosBtn"));
    // The fail sequence sets his range to zero, which stands him down. The five seconds after it
    // check that the death is not reported a second time.
    EXPECT_EQ(cop->detectionRange, 0.0f);
    run(5.0);
    EXPECT_EQ(count("Player died."), 1);
    EXPECT_FALSE(anyError());
}

}  // namespace
