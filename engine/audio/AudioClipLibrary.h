#pragma once
// Declares audio clips (name and length) in scene data: when it wakes, each clip is added to the
// AudioSystem's library, where sources look their lengths up by name.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioClipLibrary : public Component {
public:
    std::vector<AudioClip> clips;

    void awake() override;
};

}  // namespace eng
