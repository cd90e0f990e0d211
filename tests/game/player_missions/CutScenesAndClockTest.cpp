/*
 * Checks a game clock, first as plain text formatting and then as a component that ticks in a
 * stepped world, followed by the components that swap the game and its cut scenes and the end
 * point that arms a guard. The Clock and Intro fixtures run one frame in SetUp, so their
 * components have started before a test body begins. Time moves through frames() and run(), at 30
 * frames to the second.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "game/player_missions/CutSceneManger.h"
#include "game/player_missions/GameTimer.h"
#include "game/player_missions/StartCutScene.h"
#include "game/player_missions/endpoint.h"
#include "tests/game/player_missions/GameFixture.h"

using game::GameTimer;

TEST(ClockText, TwelveHourFormFromMinutesSinceMidnight) {
    struct Row {
        int minutes;
        const char* text;
    };
    // 1260 is 21 * 60, nine in the evening. 1260 + 180 is 1440, a full day, which wraps to
    // midnight. 1440 * 5 + 61 drops five whole days and leaves 61 minutes, or 01:01 AM. Hour 0 of
    // either half of the day is written as 12, as the rows for 720 and 0 show.
    for (Row r : {Row{1260, "09:00 PM"}, Row{1261, "09:01 PM"}, Row{1260 + 179, "11:59 PM"},
                  Row{1260 + 180, "12:00 AM"}, Row{1260 + 240, "01:00 AM"}, Row{720, "12:00 PM"},
                  Row{719, "11:59 AM"}, Row{0, "12:00 AM"}, Row{1440 * 5 + 61, "01:01 AM"}}) {
        SCOPED_TRACE(r.minutes);
        EXPECT_EQ(GameTimer::clockText(r.minutes), r.text);
    }
}

namespace {

struct Clock : test::GameWorld {
    eng::Object* face = nullptr;
    eng::Text* text = nullptr;
    void SetUp() override {
        face = make("Clock");
        text = face->add<eng::Text>();
        // A text the clock would not write itself, so a test can tell when its first update comes.
        text->text = "scene";
        face->add<GameTimer>()->timeText = text;
        frames(1);
    }
};

}  // namespace

TEST_F(Clock, AddsAMinuteEachScaledSecond) {
    frames(29);
    EXPECT_EQ(text->text, "scene");  // the scene's text for the first second
    frames(1);
    EXPECT_EQ(text->text, "09:01 PM");
    // Together with the 30 frames before, this makes 5399, one short of 180 seconds. 179 full
    // seconds have added 179 minutes to 09:00 PM.
    frames(178 * 30 + 29);
    EXPECT_EQ(text->text, "11:59 PM");  // 179 s
    frames(1);
    EXPECT_EQ(text->text, "12:00 AM");  // 180 s
    frames(60 * 30);
    EXPECT_EQ(text->text, "01:00 AM");  // 240 s
}

TEST_F(Clock, HaltsWhilePausedAndEndsForGoodWhenHidden) {
    // One tick falls at 1.0 second and 0.1 is left over. The pause adds no scaled time, so the
    // next full second brings exactly one more tick.
    run(1.1);
    w.setTimeScale(0.0f);
    run(5.0);
    EXPECT_EQ(text->text, "09:01 PM");
    w.setTimeScale(1.0f);
    run(1.0);
    EXPECT_EQ(text->text, "09:02 PM");
    face->setActive(false);
    run(1.0);
    face->setActive(true);
    // Five seconds would add five minutes if showing the face again restarted the clock.
    run(5.0);
    EXPECT_EQ(text->text, "09:02 PM");
}

namespace {

struct Intro : test::GameWorld {
    game::StartCutScene* intro = nullptr;
    std::vector<eng::Object*> held;  // what the intro holds back
    eng::Object* timeline = nullptr;

    void SetUp() override {
        timeline = make("Timeline");
        intro = timeline->add<game::StartCutScene>();
        // Pointers to members let one loop fill all eight fields. A field added here also changes
        // the 8 that the tests expect from shownCount().
        for (auto field : {&game::StartCutScene::playercar, &game::StartCutScene::playerMain,
                           &game::StartCutScene::allcanvas, &game::StartCutScene::waypointcanvas,
                           &game::StartCutScene::waypoint, &game::StartCutScene::carwaypoints,
                           &game::StartCutScene::missionHandler, &game::StartCutScene::pickableobjects}) {
            held.push_back(make("Held"));
            intro->*field = held.back()->handle();
        }
        // The intro sits on the same object that it hides when it ends.
        intro->CutScene = timeline->handle();
        frames(1);
    }
    // Each flag adds 0 or 1, so the result is the number of held objects that are active.
    int shownCount() const {
        int n = 0;
        for (auto* o : held)
            n += o->activeSelf();
        return n;
    }
    bool skipSent() {
        return w.system<eng::ServicesSystem>().analytics().findEvent("cut_scene_skip").has_value();
    }
};

}  // namespace

TEST_F(Intro, HoldsTheGameBackUntilItFinishes) {
    EXPECT_EQ(shownCount(), 0);
    EXPECT_TRUE(timeline->activeSelf());
    intro->FinishCutScen();
    EXPECT_EQ(shownCount(), 8);
    EXPECT_FALSE(timeline->activeSelf());
    EXPECT_EQ(w.prefs().getInt("cutscene"), 1);
    // The skip event belongs to skipping alone; an intro that runs to its end must not send it.
    EXPECT_FALSE(skipSent());
}

TEST_F(Intro, SkipOfflineRestoresAndReports) {
    // A missing network must not keep the player in the intro: the skip still restores the game,
    // and its event is still recorded.
    w.platform().setReachability(eng::Reachability::NotReachable);
    intro->SkipCutScen();
    EXPECT_EQ(shownCount(), 8);
    EXPECT_FALSE(timeline->activeSelf());
    EXPECT_EQ(w.prefs().getInt("cutscene"), 1);
    EXPECT_TRUE(skipSent());
}

namespace {
struct Scenes : test::GameWorld {};
}  // namespace

TEST_F(Scenes, ACutSceneEndsOnce) {
    auto* manager = make("Cut")->add<game::CutSceneManger>();
    eng::Object* shot = make("Shot");
    eng::Object* game = make("Game", nullptr, false);
    manager->Cut_Scene_Object = {shot->handle()};
    manager->My_Game_Object = {game->handle()};
    manager->CutsceneEnd();
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_TRUE(game->activeSelf());
    // Both objects are set back by hand, so that a second call with any effect would show up.
    shot->setActive(true);
    game->setActive(false);
    manager->CutsceneEnd();
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_FALSE(game->activeSelf());
}

TEST_F(Scenes, TheEndPointArmsTheGuardOnEveryEntry) {
    auto* hub = make("Hub")->add<game::GamePlayManager>();
    eng::Object* hud = make("Hud");
    hub->MainPlayerCanvas = hud->handle();
    // The end point has no field for the canvas set here and reaches it through this shared
    // instance, which therefore has to be set before the first entry.
    game::GamePlayManager::instance = hub;
    auto* end = make("End")->add<game::endpoint>();
    eng::Object* armed = make("Armed", nullptr, false);
    eng::Object* unarmed = make("Unarmed");
    eng::Object* danger = make("Danger");
    end->graudGunAi = armed->handle();
    end->graudwithoutGunAi = unarmed->handle();
    end->dangerarea = danger->handle();
    eng::Object* player = make("Hero");
    player->tag = "Player";
    auto* body = player->add<eng::BoxCollider>();
    eng::Object* other = make("Dog");
    auto* dogBody = other->add<eng::BoxCollider>();
    w.prefs().setInt("beforeHouse", 1);
    end->onTriggerEnter(*dogBody);
    EXPECT_TRUE(hud->activeSelf());
    for (int i = 0; i < 2; ++i) {
        end->onTriggerEnter(*body);
        EXPECT_FALSE(hud->activeSelf());
        EXPECT_FALSE(danger->activeSelf());
        EXPECT_FALSE(unarmed->activeSelf());
        EXPECT_TRUE(armed->activeSelf());
        EXPECT_EQ(w.prefs().getInt("beforeHouse"), 0);
        // The objects stay switched after the first entry, so this preference is what reveals
        // whether the second entry does its work again.
        w.prefs().setInt("beforeHouse", 1);
    }
}
