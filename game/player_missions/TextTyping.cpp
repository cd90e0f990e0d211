/*
 * Splits a text into typing steps and runs a coroutine that shows them one by one. The full text,
 * delay and counter are references used across waits, so they must outlive the routine.
 */
#include "game/player_missions/TextTyping.h"

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The length of the UTF-8 sequence starting at text[i], or 1 for a byte that starts none.
size_t sequenceLength(const std::string& text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = 1;
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
    }
    // A sequence cut off by the end of the text falls back to one byte, which keeps the loop below
    // within bounds.
    if (n == 1 || i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::vector<std::string> typedCharacters(const std::string& text) {
    std::vector<std::string> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceLength(text, i);
        out.push_back(text.substr(i, n));
        // The empty entry adds a wait but no text, so one letter and one four-byte character take
        // three steps.
        if (n == 4) out.emplace_back();  // the second code unit of a surrogate pair
        i += n;
    }
    return out;
}

eng::Routine typeText(const eng::Component& owner, const eng::Handle<eng::Text>& text, std::string& fullText,
                      const float& secondsPerCharacter, uint64_t& latest, TypingSteps steps) {
    const uint64_t run = ++latest;
    owner.require(text, "textComponent").text.clear();
    std::string shown;
    std::vector<std::string> characters = typedCharacters(fullText);
    size_t next = 0;
    while (next < characters.size()) {
        shown += characters[next++];
        owner.require(text, "textComponent").text = shown;
        if (steps.character) steps.character();
        co_await eng::seconds(secondsPerCharacter);
        // This check must come before the comparison below, or an older run would take the newer
        // run's text for an outside write and restart with it.
        if (run != latest) co_return;
        eng::Text& now = owner.require(text, "textComponent");
        // Writing exactly the text already shown goes unnoticed, and typing continues.
        if (now.text == shown) continue;
        // written meanwhile: type what was written instead
        fullText = now.text;
        characters = typedCharacters(fullText);
        next = 0;
        shown.clear();
        now.text.clear();
    }
    if (steps.finished) steps.finished();
}

}  // namespace game
