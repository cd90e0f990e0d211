#pragma once
// A single-line text entry. The text keeps at most characterLimit characters (UTF-8 code points;
// 0 means no limit). Changing the text runs onValueChanged; ending an edit runs onEndEdit (bindings
// without a fixed argument whose method takes a string receive the text), then the code listeners.
// Focus: one field at a time has it (see UiSystem). When the player taps elsewhere while a field has
// focus, the field's end of edit runs before the tap is delivered. Deactivating a focused field ends
// its edit too; destroying or unloading it drops the focus without callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;

class InputField : public Selectable {
public:
    int characterLimit = 0;
    // The label that shows the text; kept in step with it when set.
    Handle<Text> textComponent;
    std::vector<Binding> onValueChanged;
    std::vector<Binding> onEndEdit;

    const std::string& text() const { return text_; }
    // Applies the limit; runs onValueChanged when the text changes.
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);

    bool isFocused() const;
    // Takes the focus (ending another field's edit first).
    void activate();
    // Ends the edit when focused: drops the focus, then runs onEndEdit.
    void deactivate();

    EventId addValueChangedListener(std::function<void(const std::string&)> fn) {
        return valueChanged_.subscribe(std::move(fn));
    }
    EventId addEndEditListener(std::function<void(const std::string&)> fn) {
        return endEdit_.subscribe(std::move(fn));
    }
    void removeAllListeners() {
        valueChanged_.clear();
        endEdit_.clear();
    }

    // The text cut to `limit` code points (0 or less: unchanged).
    static std::string applyLimit(const std::string& text, int limit);

    void start() override;
    void onDisable() override;

private:
    friend void registerUiClasses(Registry& registry);
    friend class UiSystem;
    void runEndEdit();
    void showText();
    std::string text_;
    Event<const std::string&> valueChanged_;
    Event<const std::string&> endEdit_;
};

}  // namespace eng
