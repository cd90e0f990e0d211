#pragma once
// An audio clip: a name and a length. Sources and scene fields refer to clips by name; the lengths
// come from the AudioSystem's clip library (declared in scene data by an AudioClipLibrary, or by code).
#include <string>

namespace eng {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
};

}  // namespace eng
