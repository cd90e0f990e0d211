#pragma once
// Types its text out each time its object is enabled, restarting its typing sound at every character.
// A second enable while a typing runs (the component switched off and on) starts over in its place.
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

class texttyperOne : public eng::Component {
public:
    eng::Handle<eng::Text> textComponent;
    eng::Handle<eng::AudioSource> typingSound;  // optional
    float typingSpeed = 0.05f;                  // seconds after each character
    std::string fullText;

    void onEnable() override;
    eng::Routine TypeText();

private:
    uint64_t typings_ = 0;
};

}  // namespace game
