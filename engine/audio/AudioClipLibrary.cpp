/*
 * Hands its clips to the AudioSystem as it wakes; a nameless clip is logged and skipped, so the
 * ones after it are still defined.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace eng {

void AudioClipLibrary::awake() {
    AudioSystem& audio = world().system<AudioSystem>();
    for (const AudioClip& c : clips) {
        if (c.name.empty()) {
            world().log().error("AudioClipLibrary on " + object().path() + ": a clip has no name");
            continue;
        }
        audio.defineClip(c.name, c.length);
    }
}

}  // namespace eng
