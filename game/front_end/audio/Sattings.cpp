/*
 * Loads two stored choices, finds the tagged audio sources and brings mute flags and buttons into
 * line with the choices. start and the Toggle methods share the Apply methods, so sound and
 * buttons change together; the Toggle methods also write the choice to the store.
 */
#include "game/front_end/audio/Sattings.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "game/common/PrefKeys.h"
#include "game/common/Tags.h"

namespace game {

namespace {

eng::AudioSource* taggedSource(eng::World& world, const char* tag) {
    eng::Object* o = world.findWithTag(tag);
    return o ? o->get<eng::AudioSource>() : nullptr;
}

void showButton(const eng::Handle<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.get()) b->object().setActive(shown);
}

}  // namespace

void Sattings::start() {
    eng::PrefStore& prefs = world().prefs();
    const int music = prefs.getInt(prefs::kMusicOn, 1);
    const int sound = prefs.getInt(prefs::kSoundOn, 1);
    // The lookups have to come before the Apply calls, which pass both sources through require.
    // The result replaces whatever the fields held, even when no tagged object is found.
    musicSource = taggedSource(world(), tags::kMusic);
    soundSources = taggedSource(world(), tags::kSfx);
    // A missing key reads as 1, so both start on; a stored value other than 1 counts as off.
    ApplyMusicState(music == 1);
    ApplySoundState(sound == 1);
}

void Sattings::ApplyMusicState(bool isOn) {
    require(musicSource, "musicSource").mute = !isOn;
    showButton(musicOnBtn, isOn);
    showButton(musicOffBtn, !isOn);
}

void Sattings::ApplySoundState(bool isOn) {
    require(soundSources, "soundSources").mute = !isOn;
    showButton(soundOnBtn, isOn);
    showButton(soundOffBtn, !isOn);
}

void Sattings::ToggleMusic(bool isOn) {
    ApplyMusicState(isOn);
    world().prefs().setInt(prefs::kMusicOn, isOn ? 1 : 0);
}

void Sattings::ToggleSound(bool isOn) {
    ApplySoundState(isOn);
    world().prefs().setInt(prefs::kSoundOn, isOn ? 1 : 0);
}

}  // namespace game
