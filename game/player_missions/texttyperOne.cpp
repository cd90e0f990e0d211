/*
 * Takes over what the text component holds, blanks it and hands the copy to the shared typeText
 * routine, with a callback that plays the optional sound.
 */
#include "game/player_missions/texttyperOne.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/player_missions/TextTyping.h"

namespace game {

void texttyperOne::onEnable() {
    eng::Text& text = require(textComponent, "textComponent");
    // Copied before the clear, or there would be nothing left to type.
    fullText = text.text;
    text.text.clear();
    startRoutine(TypeText());
}

eng::Routine texttyperOne::TypeText() {
    TypingSteps steps;
    steps.character = [this] {
        if (eng::AudioSource* sound = typingSound.get()) sound->play();
    };
    return typeText(*this, textComponent, fullText, typingSpeed, typings_, std::move(steps));
}

}  // namespace game
