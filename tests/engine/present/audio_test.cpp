/*
 * Steps a World in 10 ms frames and checks how long the voices of an AudioSource last, what holds
 * or ends them, and what the AudioSystem logs when they start. Clips are known to the system by
 * name and length, and sources refer to them by name, so the length decides when a voice ends. A
 * source keeps its own clip and its overlapping one-shots in one voice list. Tests read voice
 * times from the source and compare the system's play log, which also records starts that are
 * silent, muted or held by the pause.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/all/EngineClasses.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

constexpr int64_t kStep = 10'000;  // 10 ms frames

// The world comes first because the system reference and the object are both initialised from it.
struct Audio : ::testing::Test {
    World w;
    AudioSystem& audio = w.system<AudioSystem>();
    Object* o = w.createObject("Sfx");
    AudioSource* src = nullptr;

    void SetUp() override {
        // Lengths in seconds; the run times in the tests are chosen around them. The source is
        // added without a clip, so each test starts with an empty play log.
        audio.defineClip("Gun", 0.3f);
        audio.defineClip("Music", 1.0f);
        src = o->add<AudioSource>();
    }
    void run(float seconds) {
        const int64_t n = toMicros(seconds) / kStep;
        for (int64_t i = 0; i < n; ++i)
            w.frame(kStep);
    }
    // Turns the log into strings in start order, so one comparison covers kind, clip, object path
    // and resulting volume.
    std::vector<std::string> logTexts() const {
        std::vector<std::string> out;
        for (auto& p : audio.plays())
            out.push_back(p.text());
        return out;
    }
};

}  // namespace

TEST_F(Audio, OneShotsOverlapAndEndWithTheirClips) {
    src->setVolume(0.5f);
    src->playOneShot("Gun");
    run(0.1f);
    // The logged volume is the source's times the shot's: 0.5 * 0.5 = 0.25.
    src->playOneShot("Gun", 0.5f);
    run(0.1f);
    src->playOneShot("Gun", 0.0f);  // silent, but it plays
    EXPECT_EQ(src->oneShotCount(), 3);
    EXPECT_FALSE(src->isPlaying());  // one-shots are not the source's clip
    run(0.1f);
    EXPECT_EQ(src->oneShotCount(), 2);  // the first ended at 0.3 s
    // The shots started at 0, 0.1 and 0.2 s and last 0.3 s each, so at 0.5 s the last one has just
    // ended.
    run(0.2f);
    EXPECT_EQ(src->oneShotCount(), 0);
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"one-shot \"Gun\" /Sfx volume 0.5",
                                                    "one-shot \"Gun\" /Sfx volume 0.25",
                                                    "one-shot \"Gun\" /Sfx volume 0"}));
    EXPECT_EQ(audio.plays()[1].realUs, 100'000);
}

TEST_F(Audio, TheGlobalPauseHoldsEveryVoice) {
    src->clip = "Music";
    src->play();
    src->playOneShot("Gun");
    run(0.1f);
    audio.setPaused(true);
    src->playOneShot("Gun");  // started during the pause: logged, waits
    // Longer than either clip, so a voice that kept advancing would have ended by now.
    run(2.0f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.1f, 1e-6f);
    ASSERT_EQ(src->oneShotCount(), 2);
    // Index 0 is the source's own clip and the one-shots follow in start order. The first keeps
    // the 0.1 s it had played, the second has not begun.
    EXPECT_EQ(src->voices()[1].timeUs, 100'000);
    EXPECT_EQ(src->voices()[2].timeUs, 0);
    EXPECT_EQ(audio.plays().size(), 3u);
    audio.setPaused(false);
    run(0.2f);
    EXPECT_EQ(src->oneShotCount(), 1);  // the first one-shot ended at its 0.3 s
    EXPECT_NEAR(src->time(), 0.3f, 1e-6f);
}

TEST_F(Audio, TheClipEndsThePlayUnlessLooping) {
    struct Case {
        bool loop;
        bool playingAfter;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.loop ? "looping" : "once");
        src->clip = "Music";
        src->loop = c.loop;
        src->play();
        // 99 frames, one short of the 1 s clip. The next 26 reach 1.25 s, which a looping voice
        // wraps to 0.25.
        run(0.99f);
        EXPECT_TRUE(src->isPlaying());
        run(0.26f);
        EXPECT_EQ(src->isPlaying(), c.playingAfter);
        if (c.loop) {
            EXPECT_NEAR(src->time(), 0.25f, 1e-6f);
        }
        // Ends the looping voice, so that no play carries over into another case or test step.
        src->stop();
    }
}

TEST_F(Audio, SourcesRunOnRealTimeUnlessAskedForScaledTime) {
    struct Case {
        bool scaled;
        float time;
    };
    for (Case c : {Case{false, 0.5f}, Case{true, 0.0f}}) {
        SCOPED_TRACE(c.scaled ? "scaled" : "unscaled");
        // Scale 0 freezes scaled time while real time runs on, so the same half second moves one
        // source by 0.5 s and the other not at all.
        w.setTimeScale(0.0f);
        src->clip = "Music";
        src->useScaledTime = c.scaled;
        src->play();
        run(0.5f);
        EXPECT_NEAR(src->time(), c.time, 1e-6f);
        src->stop();
    }
}

TEST_F(Audio, StopPauseAndShowingControlEveryVoice) {
    src->clip = "Music";
    src->loop = true;
    src->play();
    src->playOneShot("Gun");
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    // Time passes while the source is paused, yet its clip must resume from 0.
    run(0.1f);
    src->unPause();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->oneShotCount(), 0);  // stop cuts the one-shots too

    // playOnAwake plays on every showing; hiding stops
    Object* bg = w.createObject("Spin");
    // Hidden first, so that clip and loop are set before the showing starts the play.
    bg->setActive(false);
    auto* s = bg->add<AudioSource>();
    s->clip = "Music";
    s->loop = true;
    bg->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    bg->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    // an inactive source refuses to play
    s->play();
    s->playOneShot("Gun");
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(w.log().contains("AudioSource on /Spin: cannot play \"Music\" while inactive or disabled"));
    bg->setActive(true);
    // The two refused calls on the hidden source leave no entry, and neither does unPause().
    EXPECT_EQ(logTexts().size(), 4u);  // Music, Gun, and the two showings
    EXPECT_EQ(logTexts().back(), "play \"Music\" /Spin volume 1");
}

TEST_F(Audio, EverySourceOfTheLoadedScenesIsFoundAndMutesAlone) {
    // The loader creates components by class name, and this fixture's SetUp does not register
    // them.
    registerPresentationClasses(w.registry());
    const std::string path = std::string(NT_BINARY_DIR) + "/audio_scene.json";
    // the library comes after the source that plays on load: lengths are looked up when time runs
    std::ofstream(path) << R"({ "objects": [
        { "name": "Music", "tag": "Music", "components": [
            { "class": "AudioSource", "clip": "Theme", "loop": false, "volume": 3 } ] },
        { "name": "Car", "components": [ { "class": "AudioSource", "clip": "Engine", "playOnAwake": false } ] },
        { "name": "Clips", "components": [ { "class": "AudioClipLibrary",
            "clips": [ { "name": "Theme", "length": 0.2 }, { "name": "Engine", "length": 1 } ] } ] } ] })";
    std::string err;
    ASSERT_NE(w.scenes().loadFile(path, 3, "audio", &err), nullptr) << err;
    auto sources = w.findObjectsOfType<AudioSource>();
    ASSERT_EQ(sources.size(), 3u);  // the fixture's and the scene's two
    auto* music = w.find("/Music")->get<AudioSource>();
    EXPECT_EQ(music->volume(), 1.0f);  // clamped
    EXPECT_TRUE(music->isPlaying());
    // Set before the one-shot, because the log entry takes the muted state at the start; the play
    // is still recorded.
    music->mute = true;
    music->playOneShot("Engine");
    EXPECT_TRUE(audio.plays().back().muted);
    run(0.1f);
    EXPECT_TRUE(music->isPlaying());
    // Reaches 0.2 s, the length of Theme, which shows that the library loaded after the source was
    // found in time.
    run(0.1f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(w.log().contains("not in the clip library"));
    // An unknown clip is not refused: it starts, counts as 0 s long and is gone after the next
    // frames, leaving a log line.
    src->playOneShot("Nope");
    run(0.1f);
    EXPECT_TRUE(w.log().contains("audio clip \"Nope\" is not in the clip library; it plays 0 s"));
    EXPECT_EQ(src->oneShotCount(), 0);
}
