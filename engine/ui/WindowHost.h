#pragma once
// Opens and closes named windows. A window is an object of `windows`, or a child of the host's object,
// found by its object name. Opening hides `menu` (when set), activates the window (closing another open
// one first) and runs onOpen (a binding without a fixed argument whose method takes a string receives
// the window's name). Closing deactivates it, shows `menu` again and runs onClose.
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace eng {

class WindowHost : public Component {
public:
    Handle<Object> menu;
    std::vector<Handle<Object>> windows;
    std::vector<Binding> onOpen;
    std::vector<Binding> onClose;

    // False (with an error in the log) when there is no window of that name.
    bool open(const std::string& name);
    // Closes the open window; nothing when none is open.
    void close();
    // The open window's name; empty when none.
    std::string openWindowName() const;
    Object* window(const std::string& name) const;

private:
    Handle<Object> open_;
};

}  // namespace eng
