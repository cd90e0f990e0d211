#pragma once
// Registers AudioSource, AudioClipLibrary and the AudioClip record.
namespace eng {

class Registry;

void registerAudioClasses(Registry& registry);

}  // namespace eng
