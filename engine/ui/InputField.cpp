/*
 * Holds the text of an entry field, cuts it to the limit, copies it to the label and notifies
 * bindings before listeners. UiSystem holds the focus, so the field asks it for the focus and
 * compares the focused pointer with itself.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Bindings.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

std::string InputField::applyLimit(const std::string& text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // a code point starts at every byte that is not a continuation byte
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // With a limit of 2 and the text "aéb", the third start byte is at index 3, so the cut
            // keeps both bytes of é.
            if (count == limit) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

void InputField::setText(const std::string& text) {
    std::string limited = applyLimit(text, characterLimit);
    // The comparison comes after the cut, so typing past the limit raises no event.
    if (limited == text_) return;
    text_ = std::move(limited);
    showText();
    // Handlers get this copy, so one that sets the text again does not change the value that later
    // ones receive.
    std::string value = text_;
    runBindings(*this, "onValueChanged", onValueChanged, MethodArg(value));
    valueChanged_.raiseFrom(*this, "onValueChanged", value);
}

void InputField::setTextWithoutNotify(const std::string& text) {
    text_ = applyLimit(text, characterLimit);
    showText();
}

void InputField::showText() {
    if (Text* t = textComponent.get()) t->text = text_;
}

bool InputField::isFocused() const {
    UiSystem* ui = world().findSystem<UiSystem>();
    return ui && ui->focused() == this;
}

void InputField::activate() {
    world().system<UiSystem>().focus(this);
}

void InputField::deactivate() {
    UiSystem* ui = world().findSystem<UiSystem>();
    if (!ui || ui->focused() != this) return;
    ui->focus(nullptr);  // runs our end of edit
}

void InputField::runEndEdit() {
    std::string value = text_;
    runBindings(*this, "onEndEdit", onEndEdit, MethodArg(value));
    endEdit_.raiseFrom(*this, "onEndEdit", value);
}

// The registered text field is text_ itself, so a value stored that way has not reached the label
// yet.
void InputField::start() {
    if (textComponent.get()) showText();
}

void InputField::onDisable() {
    if (object().alive()) {
        deactivate();  // hidden while editing: the edit ends
        return;
    }
    // destroyed or unloaded: the focus goes without callbacks
    if (UiSystem* ui = world().findSystem<UiSystem>(); ui && ui->focused() == this) ui->dropFocus();
}

}  // namespace eng
