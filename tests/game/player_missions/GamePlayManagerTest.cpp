/*
 * Runs the gameplay manager in a scene built in code and checks what its calls leave behind in
 * panels, texts, sounds and preferences. Each test calls start(), which stores the tutorial flag,
 * wires the objects and runs one frame so that the components start. The tests then press buttons
 * by calling the hub's methods directly and let fixed frames pass where a delay is involved.
 * Instruction text goes from the hub to the rig's text object and clips go to the voice source, so
 * text() and playing() read the results there and not from the hub.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "tests/game/player_missions/GameFixture.h"

using game::GamePlayManager;

namespace {

// The hub with the rig's instruction text, the hands and the panels the call chain touches.
struct Hub : test::GameWorld {
    GamePlayManager* hub = nullptr;
    game::PlayerDetection* rig = nullptr;
    eng::AudioSource* voice = nullptr;
    eng::Object *panel, *callBtn, *callTut, *unTut, *touchPad, *shopBtn, *shopTut, *shopHalo, *intro, *rain,
        *rigObject;

    // Left empty so that a test can store preferences before start() builds the scene, as the
    // first test does with "mode".
    void SetUp() override {}
    void start(int tutorialDone = 0) {
        // Has to be stored before the frame at the end of start(), in which the hub's start-up
        // picks the tutorial or the plain call panel.
        w.prefs().setInt("completeToturail", tutorialDone);
        rigObject = make("Player");
        rig = rigObject->add<game::PlayerDetection>();
        rig->InstructionText = make("InstructionText")->add<eng::Text>();
        rig->stealtext = make("Stolen")->add<eng::Text>();
        // Created inactive, so finding the phone active after start() proves that the start-up
        // showed it.
        rig->playerHandPhone = make("Phone", nullptr, false)->handle();
        eng::Object* eye = make("Eye", rigObject);
        eye->tag = "MainCamera";
        eye->add<eng::Camera>();
        eng::Object* handsObject = make("Hands");
        handsObject->add<eng::Animator>();
        handsObject->add<game::ThreeLayerHandController>();
        voice = make("Voice")->add<eng::AudioSource>();
        // Keeps the source silent until the hub plays something, so playing() can't report a sound
        // that began by itself.
        voice->playOnAwake = false;
        hub = make("Hub")->add<GamePlayManager>();
        hub->audioSource = voice;
        hub->playerTransform = rigObject->handle();
        // Fewer clips than the twelve default texts on purpose: answers from the fourth on must
        // still show their text, but without a sound.
        hub->instructionAudioClips = {"clip0", "clip1", "clip2"};
        panel = ref("Panel", &GamePlayManager::IntructionPanel);
        callBtn = ref("CallBtn", &GamePlayManager::CallInstruBtn);
        callTut = ref("CallTut", &GamePlayManager::CallTutlpanel);
        unTut = ref("UnTut", &GamePlayManager::unTutorailpanel);
        touchPad = ref("TouchPad", &GamePlayManager::TouchPad);
        shopBtn = ref("ShopBtn", &GamePlayManager::ShopBtn);
        shopBtn->add<eng::Animator>()->setEnabled(false);
        shopTut = ref("ShopTut", &GamePlayManager::ShopTutpanel);
        // The halo and the intro begin active, unlike the other panels, because the tests look for
        // them being hidden.
        shopHalo = ref("ShopHalo", &GamePlayManager::shopbtnpanel, true);
        intro = ref("Intro", &GamePlayManager::Startcutscene, true);
        rain = ref("Rain", &GamePlayManager::rainparticles);
        // The hub's start-up happens in this frame, so each reference it uses must be wired above.
        frames(1);
    }
    // Takes a pointer to the hub's handle field, so one call creates the object, wires it into the
    // hub and hands back the raw pointer for the test's checks.
    eng::Object* ref(const char* name, eng::Handle<eng::Object> GamePlayManager::*field,
                     bool active = false) {
        eng::Object* o = make(name, nullptr, active);
        hub->*field = o->handle();
        return o;
    }
    std::string text() const { return rig->InstructionText->text; }
    // Gives an empty string when the voice is silent, because the source may still hold the name
    // of its last clip.
    std::string playing() const { return voice->isPlaying() ? voice->clip : ""; }
};

}  // namespace

TEST_F(Hub, StartUpOnAFirstRun) {
    w.prefs().setInt("mode", 2);
    start();
    EXPECT_EQ(GamePlayManager::instance.get(), hub);
    EXPECT_TRUE(callTut->activeSelf());
    EXPECT_FALSE(unTut->activeSelf());
    EXPECT_TRUE(callBtn->activeSelf());
    EXPECT_TRUE(rig->playerHandPhone->activeSelf());
    EXPECT_FALSE(intro->activeSelf());  // hidden at every start
    EXPECT_EQ(w.prefs().getInt("cutscene"), 1);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_TRUE(logged("kkd"));
    auto& events = w.system<eng::ServicesSystem>().analytics();
    EXPECT_TRUE(events.findEvent("game_play_start").has_value());
}

TEST_F(Hub, StartUpWithTheTutorialDone) {
    start(1);
    EXPECT_FALSE(callTut->activeSelf());
    EXPECT_TRUE(unTut->activeSelf());
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_TRUE(logged("kkdss"));
}

TEST_F(Hub, AnswersWalkTheTextsAndClipsThenStop) {
    start();
    std::vector<std::string> texts = GamePlayManager::defaultInstructionTexts();
    ASSERT_EQ(texts.size(), 12u);
    // Runs one answer more than there are texts. The thirteenth (s = 12) must repeat the last
    // text, hence the cap at index 11 below.
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        // Silences the clip of the previous answer; otherwise "clip2" could still be playing at s
        // = 3, where no sound is expected.
        voice->stop();
        hub->Instruc_btn_click();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_FALSE(callBtn->activeSelf());
        EXPECT_EQ(text(), texts[std::min(s, 11)]);
        EXPECT_EQ(playing(), s < 3 ? "clip" + std::to_string(s) : "");
    }
    // The stage counts answers and not texts, so it goes on past the last text to 13.
    EXPECT_EQ(hub->instructionStage, 13);
    EXPECT_FALSE(callTut->activeSelf());
}

TEST_F(Hub, TheOpeningAnswerTurnsTheRigOnce) {
    start();
    hub->Instruc_btn_click();
    run(2.1);
    EXPECT_NEAR(rigObject->transform().eulerAngles().y, 90.0f, 0.5f);
    // A second turn would bring the rig to 180 degrees. The same wait as before gives it time to
    // show.
    hub->Instruc_btn_click();
    run(2.1);
    EXPECT_NEAR(rigObject->transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(Hub, HintsFollowTheStageTable) {
    start();
    // A null hint means that hintText must return no value; the loop turns both sides into "none"
    // to compare them. Stages 11 and -1 lie beyond the two ends of the range with hints.
    struct Row {
        int stage;
        const char* hint;
    };
    for (Row r : {Row{0, nullptr}, Row{1, "Got the crowbar?Head to the point Smash the fence. Press Pop."},
                  Row{2, "Arrow leads. Window ahead Break through."},
                  Row{7, "Arrow leads. Window ahead Break through."},
                  Row{10, "Hey Osrin! Keys in.Truck's good to go."}, Row{11, nullptr}, Row{-1, nullptr}}) {
        SCOPED_TRACE(r.stage);
        auto hint = GamePlayManager::hintText(r.stage);
        EXPECT_EQ(hint.value_or("none"), r.hint ? r.hint : "none");
    }
    // A marker text, so that a hint call which writes anything at all at stage 0 is noticed.
    rig->InstructionText->text = "before";
    hub->hint_button_click();  // stage 0: nothing
    EXPECT_EQ(text(), "before");
    EXPECT_FALSE(panel->activeSelf());
}

// The answer and the hint each schedule a hide of the same panel, and a later display does not
// postpone an earlier hide. The answer comes at 0 s and the hint at 5.0 s; the panel is still up
// at 7.4 s and gone at 7.6 s, although the hint has then been shown for 2.6 s at most.
TEST_F(Hub, TheOldestPendingDisplayHidesThePanel) {
    start();
    hub->Instruc_btn_click();
    run(5.0);
    hub->hint_button_click();  // stage 1
    EXPECT_EQ(text(), "Got the crowbar?Head to the point Smash the fence. Press Pop.");
    run(2.4);
    EXPECT_TRUE(panel->activeSelf());
    run(0.2);  // 7.5 s after the answer, 2.5 s after the hint
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(rig->playerHandPhone->activeSelf());
}

TEST_F(Hub, TheAutoHideRunsWhilePaused) {
    start();
    hub->Instruc_btn_click();
    // With scaled time stopped, a hide that waited on it would never come. The panel must close on
    // real time.
    w.setTimeScale(0.0f);
    run(7.6);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Hub, ReplayShowsTheLastAnsweredInstruction) {
    start();
    hub->ShowCurrentInstruction();
    EXPECT_TRUE(logged("No previous instruction available."));
    EXPECT_FALSE(panel->activeSelf());
    hub->Instruc_btn_click();
    hub->intsruction_panel();
    // Clears both outputs of the answer, so the text and the clip checked below can come only from
    // the replay.
    voice->stop();
    rig->InstructionText->text = "";
    hub->ShowCurrentInstruction();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text(), GamePlayManager::defaultInstructionTexts()[0]);
    EXPECT_EQ(playing(), "clip0");
}

TEST_F(Hub, ClosingAfterTheOpeningCallShowsTheTouchPadTutorial) {
    start();
    hub->Instruc_btn_click();
    hub->intsruction_panel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(touchPad->activeSelf());
}

// Covers both tutorial states in one world. The button appears between 4.6 and 4.8 s after the
// second answer in either case; the tutorial panel and halo accompany it on a first run, while the
// button's animator is enabled only when the tutorial is done.
TEST_F(Hub, TheShopButtonComesSomeSecondsAfterTheSecondAnswer) {
    for (int done : {0, 1}) {
        SCOPED_TRACE(done);
        start(done);
        hub->Instruc_btn_click();
        hub->Instruc_btn_click();
        run(4.6);
        EXPECT_FALSE(shopBtn->activeSelf());
        run(0.2);
        EXPECT_TRUE(shopBtn->activeSelf());
        EXPECT_EQ(shopTut->activeSelf(), done == 0);
        EXPECT_EQ(shopHalo->activeSelf(), done == 0);
        EXPECT_EQ(shopBtn->get<eng::Animator>()->enabled(), done == 1);
        // The hub and rig of this pass stay alive in the world, so the shared instances are
        // emptied to keep the next pass from starting with references to them.
        game::GamePlayManager::instance = {};
        game::PlayerDetection::instance = {};
    }
}
