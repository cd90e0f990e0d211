/*
 * Logs each request before looking for an audio source, so played() also holds names that made no
 * sound.
 */
#include "engine/ui/SfxPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace eng {

void SfxPlayer::play(const std::string& clipName) {
    played_.push_back(clipName);
    if (AudioSource* s = object().get<AudioSource>(); s && s->isActiveAndEnabled())
        s->playOneShot(clipName, volume);
}

}  // namespace eng
