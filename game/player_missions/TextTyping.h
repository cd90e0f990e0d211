#pragma once
// The typing both instruction typers run: a text typed into a UI text one character a step.
//
// A character is one UTF-16 code unit: a character beyond the basic plane takes two steps and shows
// whole at the first; a byte that starts no valid UTF-8 sequence is a step of its own.
//
// One typing at a time: each typing takes a new number from the typer's counter, and one whose number
// is no longer the latest stops at its next step, leaving the text to the newer one. A text written
// by anyone else while the typing runs replaces it: the typing starts over with the written text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Component;
class Text;
}  // namespace eng

namespace game {

std::vector<std::string> typedCharacters(const std::string& text);

struct TypingSteps {
    std::function<void()> character;  // after each character is shown
    std::function<void()> finished;   // after the last character's wait (not when replaced)
};

// Types `fullText` into `text` from empty, waiting `secondsPerCharacter` of scaled time after each
// character. `fullText` is the typer's field, updated when a written text replaces the typing.
eng::Routine typeText(const eng::Component& owner, const eng::Handle<eng::Text>& text, std::string& fullText,
                      const float& secondsPerCharacter, uint64_t& latest, TypingSteps steps);

}  // namespace game
