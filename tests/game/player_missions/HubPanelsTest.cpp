/*
 * Drives the hub's pause, level, skin, coin, crowbar and camera panels and checks which objects
 * are shown, what is stored and when delayed changes happen. SetUp leaves the hub on an inactive
 * object, so its start-up has not run when a test begins. Tests that need the start-up call
 * startHub() after storing their preferences, and the others call the button methods on the hub as
 * it is. Time-dependent tests set the world's time scale to tell real delays from scaled ones.
 */
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "tests/game/player_missions/GameFixture.h"

using game::GamePlayManager;

namespace {

// The hub with the panels and buttons of the pause menu, the shop, the crowbar cycle and the
// security-camera panel; no ad manager.
struct HubPanels : test::GameWorld {
    GamePlayManager* hub = nullptr;
    eng::Animator* hands = nullptr;
    eng::MeshRenderer* crowbar = nullptr;
    eng::Button *redSelect = nullptr, *greenSelect = nullptr;

    void SetUp() override {
        eng::Object* handsObject = make("Hands");
        hands = handsObject->add<eng::Animator>();
        handsObject->add<game::ThreeLayerHandController>();
        hub = make("Hub", nullptr, false)->add<GamePlayManager>();
        crowbar = make("Crowbar")->add<eng::MeshRenderer>();
        // Differs from the three skin names, so a test can see whether anything has touched the
        // material.
        crowbar->materialName = "scene_skin";
        hub->crowbarskin = crowbar;
        hub->materialred = "red";
        hub->materialgreen = "green";
        hub->materialyellow = "yellow";
        redSelect = make("RedSelect")->add<eng::Button>();
        greenSelect = make("GreenSelect")->add<eng::Button>();
        // Both select buttons start locked; a payout or a stored skin has to unlock them.
        redSelect->interactable = false;
        greenSelect->interactable = false;
        hub->redbarbtn = redSelect;
        hub->Greenedbarbtn = greenSelect;
        // These start hidden because the tests wait for them to appear. The crowbar button is the
        // exception: its test switches it on first.
        for (auto field : {&GamePlayManager::panelsCanvas, &GamePlayManager::PausePanel,
                           &GamePlayManager::padapanel, &GamePlayManager::crowbarRewardpanel,
                           &GamePlayManager::coinattraction, &GamePlayManager::disableSecurtyPanel,
                           &GamePlayManager::crowbarButton, &GamePlayManager::newActionButton})
            hub->*field = make("Panel", nullptr, false)->handle();
        // These start shown, so that hiding them is visible to a test. The loops go over member
        // pointers, which gives each field an object of its own.
        for (auto field : {&GamePlayManager::NextLevelPanel, &GamePlayManager::disableCamera,
                           &GamePlayManager::redcrowbarbtn, &GamePlayManager::greencrowbarbtn})
            hub->*field = make("Shown")->handle();
    }
    // The start-up needs the rig; the panels under test do not.
    void startHub() {
        eng::Object* rig = make("Player");
        game::PlayerDetection* detection = rig->add<game::PlayerDetection>();
        detection->playerHandPhone = make("Phone", nullptr, false)->handle();
        // Activating the hub lets its start-up run in the frame below. Preferences it should see
        // must be stored before this point.
        hub->object().setActive(true);
        frames(1);
    }
    // Reads the object through the hub's own handle, so the check follows the reference the hub
    // itself uses.
    bool shown(eng::Handle<eng::Object> GamePlayManager::*field) { return (hub->*field)->activeSelf(); }
};

TEST_F(HubPanels, PauseStopsScaledTimeAndResumeStartsIt) {
    hub->pause_btn_Click();
    EXPECT_TRUE(shown(&GamePlayManager::panelsCanvas));
    EXPECT_TRUE(shown(&GamePlayManager::PausePanel));
    EXPECT_EQ(w.timeScale(), 0.0f);
    hub->resume_btn_click();
    EXPECT_FALSE(shown(&GamePlayManager::panelsCanvas));
    EXPECT_FALSE(shown(&GamePlayManager::PausePanel));
    EXPECT_EQ(w.timeScale(), 1.0f);
}

// Shows that the fade runs on real time, since scaled time stands still throughout. Runs end on
// whole frames: the call comes at 0.033 s, the first run stops at 0.9 s and the second at 1.0 s,
// so the panel hides between 0.867 and 0.967 s after the call.
TEST_F(HubPanels, TheNextLevelFadeHidesAfterARealSecondAlsoWhilePaused) {
    startHub();
    w.setTimeScale(0.0f);
    hub->MovePlayerNextLevel();
    EXPECT_TRUE(shown(&GamePlayManager::padapanel));
    EXPECT_FALSE(shown(&GamePlayManager::NextLevelPanel));
    run(0.85);
    EXPECT_TRUE(shown(&GamePlayManager::padapanel));
    run(0.1);
    EXPECT_FALSE(shown(&GamePlayManager::padapanel));
}

// Separates a payout from a select. The payout applies the skin, stores 1, hides its own offer
// button, unlocks the matching select button and shows the reward panel. A select changes the
// material alone.
TEST_F(HubPanels, SkinPayoutsAndSelectsSetTheCrowbarMaterial) {
    hub->red_crowbar();
    EXPECT_EQ(crowbar->materialName, "red");
    EXPECT_EQ(w.prefs().getInt("materialred"), 1);
    EXPECT_FALSE(shown(&GamePlayManager::redcrowbarbtn));
    EXPECT_TRUE(redSelect->interactable);
    EXPECT_TRUE(shown(&GamePlayManager::crowbarRewardpanel));
    // From here to the key check, the green skin must be untouched by the red payout: still on
    // offer, still locked and not stored.
    EXPECT_TRUE(shown(&GamePlayManager::greencrowbarbtn));
    EXPECT_FALSE(greenSelect->interactable);
    EXPECT_FALSE(w.prefs().hasKey("greenmaterail"));

    hub->yellow_crowbar();
    EXPECT_EQ(crowbar->materialName, "yellow");
    hub->green_crowbar();  // the select alone stores nothing
    EXPECT_EQ(crowbar->materialName, "green");
    EXPECT_FALSE(w.prefs().hasKey("greenmaterail"));
    // The select for red, called with green in place so that the change back is visible.
    hub->redd_crowbar();
    EXPECT_EQ(crowbar->materialName, "red");
}

TEST_F(HubPanels, EarnedSkinsAreUnlockedAtStartButTheMaterialIsNotRestored) {
    // Stored before startHub(), because the start-up is what turns stored skins into unlocked
    // buttons.
    w.prefs().setInt("greenmaterail", 1);
    w.prefs().setInt("materialred", 2);  // only 1 counts
    startHub();
    EXPECT_FALSE(shown(&GamePlayManager::greencrowbarbtn));
    EXPECT_TRUE(greenSelect->interactable);
    EXPECT_TRUE(shown(&GamePlayManager::redcrowbarbtn));
    EXPECT_FALSE(redSelect->interactable);
    // Earning a skin does not apply it: green is unlocked here, yet the crowbar keeps the material
    // from the scene.
    EXPECT_EQ(crowbar->materialName, "scene_skin");
}

// Two paused seconds leave the effect on screen, so its delay counts scaled time. It then survives
// 1.6 s and is gone by 1.8 s.
TEST_F(HubPanels, TheCoinEffectHidesAfterScaledSeconds) {
    hub->show_Coins_Attraction();
    EXPECT_TRUE(shown(&GamePlayManager::coinattraction));
    w.setTimeScale(0.0f);
    run(2.0);
    EXPECT_TRUE(shown(&GamePlayManager::coinattraction));
    w.setTimeScale(1.0f);
    run(1.6);
    EXPECT_TRUE(shown(&GamePlayManager::coinattraction));
    run(0.2);
    EXPECT_FALSE(shown(&GamePlayManager::coinattraction));
}

// Follows two rounds of the cycle. A round shows the crowbar button for about 5 s, swaps it for
// the new-action button and then waits for a click without a time limit. The click swaps the
// buttons back and begins the next round by itself, with no new call to OnAttackWait().
TEST_F(HubPanels, TheCrowbarCycleSwapsTheButtonsAndASecondStartDoesNothing) {
    startHub();
    hub->crowbarButton->setActive(true);
    hub->OnAttackWait();
    EXPECT_TRUE(logged("dkd"));
    run(4.9);
    EXPECT_TRUE(hub->crowbarButton->activeSelf());
    // Comes at 4.9 s. If it restarted the wait, the swap would not be there 0.2 s later; if it ran
    // beside the first, "dkdss" would be logged twice in the end.
    hub->OnAttackWait();  // while the first runs
    run(0.2);
    EXPECT_FALSE(hub->crowbarButton->activeSelf());
    EXPECT_TRUE(hub->newActionButton->activeSelf());
    EXPECT_EQ(count("dkdss"), 1);
    EXPECT_FALSE(hands->getBool("Crowbar"));
    run(10.0);  // nobody clicks: the new-action button stays
    EXPECT_TRUE(hub->newActionButton->activeSelf());

    hub->OnCrowbarButtonClicked();
    frames(1);
    EXPECT_TRUE(hub->crowbarButton->activeSelf());
    EXPECT_FALSE(hub->newActionButton->activeSelf());
    // The click is used up by the round it ended. If the flag stayed set, the next round would not
    // wait at its new-action button.
    EXPECT_FALSE(hub->isCrowbarClicked);
    run(4.9);
    EXPECT_TRUE(hub->crowbarButton->activeSelf());
    run(0.2);
    EXPECT_TRUE(hub->newActionButton->activeSelf());
    // One line for the first start and one for the round after the click; the ignored start logged
    // none.
    EXPECT_EQ(count("dkd"), 2);
    EXPECT_EQ(count("dkdss"), 2);
}

// Both answers close the question panel, but "no" keeps the camera object and "yes" hides it. The
// panel is opened a second time because the first answer has closed it.
TEST_F(HubPanels, TheSecurityCameraPanel) {
    hub->OnclickSecurtyButtOn();
    EXPECT_TRUE(shown(&GamePlayManager::disableSecurtyPanel));
    hub->NoDisableCamera();
    EXPECT_FALSE(shown(&GamePlayManager::disableSecurtyPanel));
    EXPECT_TRUE(shown(&GamePlayManager::disableCamera));
    hub->OnclickSecurtyButtOn();
    hub->YesDisablecaemraSecurity();
    EXPECT_FALSE(shown(&GamePlayManager::disableSecurtyPanel));
    EXPECT_FALSE(shown(&GamePlayManager::disableCamera));
}

TEST_F(HubPanels, WithoutAnAdManagerTheAdButtonsDoNothing) {
    // A balance other than 0, so a coin reward or a reset by any of the four calls would show.
    w.prefs().setInt("coins", 120);
    hub->unlock_Red_crowbar();
    hub->Show_double();
    hub->Show_inter();
    hub->show_ads_inter();
    // Gives work that was put off to a later frame the chance to run before the checks.
    frames(2);
    EXPECT_EQ(w.prefs().getInt("coins"), 120);
    EXPECT_FALSE(w.prefs().hasKey("materialred"));
    EXPECT_FALSE(shown(&GamePlayManager::crowbarRewardpanel));
    EXPECT_FALSE(anyError());
}

}  // namespace
