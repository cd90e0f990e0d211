/*
 * Drives the sound manager, the settings panel and the pop sound through a small test world, and
 * checks them by the list of clips the audio system was asked to play. A test builds a manager
 * with its two sources, runs frames or loads scenes by build index, then compares the list or
 * reads the mute flags. The stored MusicOn and SoundOn numbers are the state shared between
 * manager and settings, while the pop sound depends on a manager being present.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "game/front_end/audio/PopSound.h"
#include "game/front_end/audio/Sattings.h"
#include "tests/game/front_end/LaunchFixture.h"

using game::SoundManager;

namespace {

class Audio : public test::LaunchWorld {
protected:
    // An audio manager with its two tagged sources, as the first screen holds it.
    SoundManager* manager(const std::string& name = "SoundManager") {
        // The tree stays inactive while sources, tags and clip names are filled in, so the manager
        // first becomes active with its fields complete.
        eng::Object* root = make(name);
        root->setActive(false);
        eng::Object* music = make("Music", root);
        music->tag = "Music";
        auto* ms = music->add<eng::AudioSource>();
        ms->playOnAwake = false;
        eng::Object* sfx = make("Sfx", root);
        sfx->tag = "sfx";
        auto* ss = sfx->add<eng::AudioSource>();
        ss->playOnAwake = false;
        auto* s = root->add<SoundManager>();
        s->musicSource = ms;
        s->sfxSource = ss;
        s->mainMenuMusic = "menu_theme";
        s->gameplayMusic = "city_theme";
        s->buttonClickSound = "click";
        root->setActive(true);
        return s;
    }
    // Turns the log of plays into text in order, so one comparison checks clip, kind and sequence,
    // and an unwanted restart shows up as an extra entry.
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        for (auto& p : w.system<eng::AudioSystem>().plays())
            out.push_back((p.oneShot ? "one-shot " : "play ") + p.clip);
        return out;
    }
    // A fatal assertion here leaves just this helper, not the calling test. The frame afterwards
    // lets the manager react to the new scene.
    void load(int index) {
        std::string err;
        ASSERT_TRUE(w.scenes().loadNow(index, &err)) << err;
        frame();
    }
};

TEST_F(Audio, MusicFollowsTheSceneNameAndNeverRestartsTheSameClip) {
    SoundManager* s = manager();
    frame();
    EXPECT_TRUE(plays().empty());  // the first screen has no music of its own
    load(1);
    load(1);  // the menu again: no restart
    load(3);  // another scene: the music goes on
    EXPECT_EQ(plays(), (std::vector<std::string>{"play menu_theme"}));
    load(2);
    EXPECT_EQ(s->musicSource->clip, "city_theme");
    EXPECT_TRUE(s->musicSource->loop);
    EXPECT_EQ(plays(), (std::vector<std::string>{"play menu_theme", "play city_theme"}));
}

TEST_F(Audio, ASecondManagerDestroysItselfAndTheFirstKeepsPlaying) {
    SoundManager* first = manager();
    frame();
    load(1);
    // Held through a handle because the object is gone after the next frame: the handle then reads
    // as null where a raw pointer would dangle.
    eng::Handle<SoundManager> second(manager("SoundManager2"));
    frame();
    EXPECT_FALSE(second.get());
    EXPECT_EQ(SoundManager::Instance.get(), first);
    EXPECT_TRUE(first->musicSource->isPlaying());
    // The duplicate's sources must go with it, or a search by tag could find the wrong one.
    EXPECT_EQ(w.findAllWithTag("Music").size(), 1u);
}

TEST_F(Audio, StoredChoicesApplyWhenTheManagerStarts) {
    struct Case {
        int music, sound;
        bool musicMuted, soundMuted;
    };
    // Just the value 1 means on, so 0 and 5 both mute.
    for (Case c : {Case{1, 1, false, false}, Case{0, 1, true, false}, Case{5, 0, true, true}}) {
        // Without this the manager of the next round could be taken for a duplicate and destroy
        // itself.
        clearInstances();
        w.prefs().setInt("MusicOn", c.music);
        w.prefs().setInt("SoundOn", c.sound);
        SoundManager* s = manager();
        frame();
        EXPECT_EQ(s->musicSource->mute, c.musicMuted) << c.music;
        EXPECT_EQ(s->sfxSource->mute, c.soundMuted) << c.sound;
        w.destroy(&s->object());
        frame();
    }
}

TEST_F(Audio, OneShotsNeedTheirOwnClip) {
    SoundManager* s = manager();
    frame();
    s->PlayDeathSOund();  // unset: silent
    s->deathsound = "death";
    s->PlayDeathSOund();
    s->PlayButtonClick();
    EXPECT_EQ(plays(), (std::vector<std::string>{"one-shot death", "one-shot click"}));
}

TEST_F(Audio, SettingsMuteTheTaggedSourcesAndShowTheChoice) {
    SoundManager* s = manager();
    w.prefs().setInt("MusicOn", 7);  // only 1 is on
    eng::Object* panel = make("Settings");
    auto button = [&](const char* name) { return make(name, panel)->add<eng::Button>(); };
    // The panel gets its buttons but no sources, so the mutes checked below reach the manager's
    // sources by another way, their tags.
    auto* settings = panel->add<game::Sattings>();
    settings->musicOnBtn = button("MusicOn");
    settings->musicOffBtn = button("MusicOff");
    settings->soundOnBtn = button("SoundOn");
    settings->soundOffBtn = button("SoundOff");
    frame();
    EXPECT_TRUE(s->musicSource->mute);
    EXPECT_FALSE(settings->musicOnBtn->object().activeSelf());
    EXPECT_TRUE(settings->musicOffBtn->object().activeSelf());
    EXPECT_FALSE(s->sfxSource->mute);
    EXPECT_TRUE(settings->soundOnBtn->object().activeSelf());

    settings->ToggleSound(false);
    EXPECT_TRUE(s->sfxSource->mute);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(w.prefs().getInt("SoundOn", -1), 0);
    settings->ToggleMusic(true);
    EXPECT_FALSE(s->musicSource->mute);
    EXPECT_EQ(w.prefs().getInt("MusicOn", -1), 1);
    EXPECT_TRUE(settings->musicOnBtn->object().activeSelf());
    EXPECT_FALSE(settings->musicOffBtn->object().activeSelf());
}

TEST_F(Audio, PopSoundClicksOnEveryShowAndIsSilentWithoutAManager) {
    // Created inactive, so adding the component does not itself count as a show.
    eng::Object* pop = make("Pop", nullptr, false);
    pop->add<game::PopSound>();
    pop->setActive(true);  // no manager yet: nothing
    pop->setActive(false);
    manager();
    frame();
    pop->setActive(true);
    pop->setActive(false);
    pop->setActive(true);
    EXPECT_EQ(plays(), (std::vector<std::string>{"one-shot click", "one-shot click"}));
}

}  // namespace
