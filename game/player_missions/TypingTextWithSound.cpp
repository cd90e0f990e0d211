/*
 * Runs as a chain: onEnable schedules onteext, which captures the component's text and starts
 * TypeText, which passes it to the shared typeText routine with sound callbacks. onDisable breaks
 * the chain at whichever stage it has reached.
 */
#include "game/player_missions/TypingTextWithSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/player_missions/TextTyping.h"

namespace game {

void TypingTextWithSound::onEnable() {
    // Drops a start still pending from an earlier enable, so two quick enables leave one scheduled
    // call.
    cancelInvoke("onteext");
    invoke("onteext", kDelay);
}

void TypingTextWithSound::onDisable() {
    // a pending start would land on an inactive object
    cancelInvoke("onteext");
    typings_ += 1;
    fullText.clear();
    if (eng::Text* text = textComponent.get()) text->text.clear();
}

void TypingTextWithSound::onteext() {
    fullText = require(textComponent, "textComponent").text;
    startRoutine(TypeText());
}

eng::Routine TypingTextWithSound::TypeText() {
    TypingSteps steps;
    steps.character = [this] {
        if (eng::AudioSource* sound = typingSound.get()) sound->playOneShot(sound->clip);
    };
    steps.finished = [this] {
        if (eng::AudioSource* sound = typingSound.get()) sound->stop();
    };
    return typeText(*this, textComponent, fullText, typingSpeed, typings_, std::move(steps));
}

}  // namespace game
