#pragma once
// The menu's music and sound settings: two stored on/off choices, applied by muting the audio
// sources tagged "Music" and "sfx" and by showing the matching on or off button.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioSource;
class Button;
}  // namespace eng

namespace game {

class Sattings : public eng::Component {
public:
    eng::Handle<eng::Button> musicOnBtn;
    eng::Handle<eng::Button> musicOffBtn;
    eng::Handle<eng::Button> soundOnBtn;
    eng::Handle<eng::Button> soundOffBtn;
    eng::Handle<eng::AudioSource> musicSource;
    eng::Handle<eng::AudioSource> soundSources;

    void start() override;

    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);

private:
    void ApplyMusicState(bool isOn);
    void ApplySoundState(bool isOn);
};

}  // namespace game
