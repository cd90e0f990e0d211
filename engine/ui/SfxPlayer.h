#pragma once
// Plays named sound effects once at `volume`, as one-shots of the audio source on the same object when
// there is one (active and enabled), and keeps a log of every name asked for.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class SfxPlayer : public Component {
public:
    float volume = 1.0f;

    void play(const std::string& clipName);
    const std::vector<std::string>& played() const { return played_; }

private:
    std::vector<std::string> played_;
};

}  // namespace eng
