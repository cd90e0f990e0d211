/*
 * Keeps one live manager in Instance, picks background music by scene name and plays one-shot
 * effects through a second source. awake settles which instance survives, then start applies the
 * stored mute choices, plays music for the current scene and subscribes to later loads. The public
 * effect methods all go through playOnce, which holds the shared empty-clip rule.
 */
#include "game/front_end/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneIds.h"

namespace game {

eng::Handle<SoundManager> SoundManager::Instance;

void SoundManager::awake() {
    SoundManager* live = Instance.get();
    // A second manager, such as one in a reloaded scene, destroys its own object and leaves
    // Instance alone. The flag lets start return early if it still runs on that object, so the
    // duplicate neither plays music nor subscribes.
    if (live && live != this) {
        duplicate_ = true;
        world().destroy(&object());
        return;
    }
    Instance = this;
    world().dontDestroyOnLoad(&object());
}

void SoundManager::start() {
    if (duplicate_) return;
    eng::PrefStore& prefs = world().prefs();
    if (eng::AudioSource* music = musicSource.get()) music->mute = prefs.getInt(prefs::kMusicOn, 1) != 1;
    if (eng::AudioSource* sfx = sfxSource.get()) sfx->mute = prefs.getInt(prefs::kSoundOn, 1) != 1;
    // The active scene is handled directly, because the subscription below is made afterwards and
    // serves later loads.
    PlayBackgroundMusic(world().scenes().activeName());
    eng::Handle<SoundManager> self(this);
    // The callback holds a handle, not a raw this, and tests it before use, so a load after the
    // manager is gone does nothing.
    world().sceneLoaded().subscribe(
        [self](eng::Scene& scene) {
            if (SoundManager* s = self.get()) s->OnSceneLoaded(scene);
        },
        componentHandle());
}

void SoundManager::OnSceneLoaded(eng::Scene& scene) {
    world().guard(this, "OnSceneLoaded", [&] { PlayBackgroundMusic(scene.name); });
}

void SoundManager::PlayBackgroundMusic(const std::string& sceneName) {
    eng::AudioSource* music = musicSource.get();
    if (!music) return;
    const std::string* clip = nullptr;
    if (sceneName == scenes::kMainMenuName)
        clip = &mainMenuMusic;
    else if (sceneName == scenes::kGameplayName)
        clip = &gameplayMusic;
    // A scene with neither name keeps the current music playing. So does a scene whose clip is
    // already set, which avoids restarting the track on a reload.
    if (!clip || music->clip == *clip) return;
    music->clip = *clip;
    music->loop = true;
    music->play();
}

void SoundManager::playOnce(const std::string& clip) {
    // An empty clip name means no effect is assigned. Testing it first means sfxSource is required
    // just when there is something to play.
    if (clip.empty()) return;
    require(sfxSource, "sfxSource").playOneShot(clip);
}

void SoundManager::PlayButtonClick() {
    playOnce(buttonClickSound);
}
void SoundManager::PlayPickupButtonClick() {
    playOnce(buttonPickupSound);
}
void SoundManager::PlayThrowButtonClick() {
    playOnce(buttonthrowSound);
}
void SoundManager::PlayCollectButtonClick() {
    playOnce(collectsound);
}
void SoundManager::PlaywindowBreakClick() {
    playOnce(windowbreakSound);
}
void SoundManager::Playcrowbarhit() {
    playOnce(crowbarhit);
}
void SoundManager::PlayPhoneRingClick() {
    playOnce(callRingSound);
}
void SoundManager::PlayDeathSOund() {
    playOnce(deathsound);
}
void SoundManager::PlayJumpSOund() {
    playOnce(jumpsound);
}
void SoundManager::PlayCrouchSOund() {
    playOnce(crouchsound);
}
void SoundManager::PlayRunningSOund() {
    playOnce(runningsound);
}

void SoundManager::SetMusicVolume(float volume) {
    require(musicSource, "musicSource").setVolume(volume);
}

void SoundManager::SetSFXVolume(float volume) {
    require(sfxSource, "sfxSource").setVolume(volume);
}

}  // namespace game
