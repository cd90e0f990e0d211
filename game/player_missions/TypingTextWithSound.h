#pragma once
// Types what its text holds 0.2 s after its object is enabled, one overlapping sound shot a character,
// and stops the sound at the end. Disabling it empties the text, so it types only what is written
// into the text before the next enable. An enable while a typing waits or runs starts over in its
// place: one typing at a time.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace game {

class TypingTextWithSound : public eng::Component {
public:
    static constexpr float kDelay = 0.2f;  // scaled seconds from the enable to the typing

    eng::Handle<eng::Text> textComponent;
    std::string fullText;
    eng::Handle<eng::AudioSource> typingSound;  // optional
    float typingSpeed = 1.0f;                   // seconds after each character

    void onEnable() override;
    void onDisable() override;
    void onteext();
    eng::Routine TypeText();

private:
    uint64_t typings_ = 0;
};

}  // namespace game
