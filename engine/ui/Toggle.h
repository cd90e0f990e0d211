#pragma once
// An on/off control. A change of isOn runs the scene bindings of onValueChanged (a binding without a
// fixed argument whose method takes a bool receives the new state), then the code listeners.
// Setting the value it already has does nothing. A tap flips it while it is usable.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable {
public:
    std::vector<Binding> onValueChanged;
    Handle<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    // In an active group without allowSwitchOff, turning the one that is on off is refused; returns
    // whether the value is now `on`.
    bool setIsOn(bool on) { return set(on, false); }
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    // A tap: flips the value when usable; false otherwise.
    bool click();

    EventId addListener(std::function<void(bool)> fn) { return listeners_.subscribe(std::move(fn)); }
    void removeListener(EventId id) { listeners_.unsubscribe(id); }
    void removeAllListeners() { listeners_.clear(); }

private:
    friend void registerUiClasses(Registry& registry);
    friend class ToggleGroup;
    bool set(bool on, bool force);
    bool isOn_ = true;
    Event<bool> listeners_;
};

}  // namespace eng
