#pragma once
// A push button. A click runs the scene bindings of onClick (in scene order, each with its fixed
// argument) and then the listeners added in code (in the order added), each in its own guard.
// A click is delivered only while the button is active in hierarchy, enabled and interactable.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    std::vector<Binding> onClick;

    // Returns an id for removeListener.
    EventId addListener(std::function<void()> fn) { return listeners_.subscribe(std::move(fn)); }
    void removeListener(EventId id) { listeners_.unsubscribe(id); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Delivers a click when the button is usable; false (and nothing runs) otherwise.
    bool click();
    // Runs the handlers whatever the button's state, as code invoking the event directly does.
    void invokeOnClick();

private:
    Event<> listeners_;
};

}  // namespace eng
