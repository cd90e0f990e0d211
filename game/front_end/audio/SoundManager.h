#pragma once
// The audio manager: one instance for the whole run, kept across scene loads. Plays the music of
// the loaded scene and the game's named one-shot effects. Callers test Instance for presence first.
// The stored music and sound choices apply when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioSource;
class Scene;
}  // namespace eng

namespace game {

class SoundManager : public eng::Component {
public:
    static eng::Handle<SoundManager> Instance;

    eng::Handle<eng::AudioSource> musicSource;
    eng::Handle<eng::AudioSource> sfxSource;
    std::string mainMenuMusic;
    std::string gameplayMusic;
    std::string buttonClickSound;
    std::string buttonPickupSound;
    std::string buttonthrowSound;
    std::string windowbreakSound;
    std::string callRingSound;
    std::string crowbarhit;
    std::string deathsound;
    std::string jumpsound;
    std::string crouchsound;
    std::string runningsound;
    std::string collectsound;

    void awake() override;
    void start() override;

    void PlayButtonClick();
    void PlayPickupButtonClick();
    void PlayThrowButtonClick();
    void PlayCollectButtonClick();
    void PlaywindowBreakClick();
    void Playcrowbarhit();
    void PlayPhoneRingClick();
    void PlayDeathSOund();
    void PlayJumpSOund();
    void PlayCrouchSOund();
    void PlayRunningSOund();

    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);

    void PlayBackgroundMusic(const std::string& sceneName);

private:
    void OnSceneLoaded(eng::Scene& scene);
    void playOnce(const std::string& clip);
    bool duplicate_ = false;
};

}  // namespace game
