#pragma once
// A push button. A click runs the scene bindings of onClick (in scene order, each with its fixed
// argument) and then the listeners added in code (in the order added), each in its own guard.
// A click is delivered only while the button is active in hierarchy, enabled and interactable.
#include <functional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
public:
    std::vector<Binding> onClick;

    // Returns an id for removeListener.
    int addListener(std::function<void()> fn) { return listeners_.addListener(std::move(fn)); }
    void removeListener(int id) { listeners_.removeListener(id); }
    void removeAllListeners() { listeners_.removeAllListeners(); }
    std::size_t listenerCount() const { return listeners_.listenerCount(); }

    // Delivers a click when the button is usable; false (and nothing runs) otherwise.
    bool click();
    // Runs the handlers whatever the button's state, as code invoking the event directly does.
    void invokeOnClick();

private:
    UiEvent<> listeners_;
};

}  // namespace eng
