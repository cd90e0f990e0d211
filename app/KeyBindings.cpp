/*
 * Holds one constant table of key bindings and renders the same table as aligned help text, so a
 * changed binding shows up in both.
 */
#include "app/KeyBindings.h"

#include <algorithm>

namespace play {

const std::vector<eng::KeyBinding>& keyBindings() {
    using K = eng::KeyBinding::Kind;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<eng::KeyBinding> table = {
        {K::Stick, "W A S D", "", "", "walk (or drive: the joystick)"},
        {K::Look, "right drag, arrows", "", "", "look (the touch pad)"},
        {K::Tap, "left click", "", "", "tap a button (or its name in the Buttons list)"},
        {K::Button, "Space", "Space", "Jump", "Jump"},
        {K::Button, "C", "C", "Crouch", "Crouch (held)"},
        {K::Button, "F", "F", "Fire", "Fire (held)"},
        {K::Button, "R", "R", "Reload", "Reload"},
        {K::Button, "Escape", "Escape", "Back", "Back"},
        {K::Type, "typing", "", "", "into the tapped text field; Enter ends it"},
        {K::Help, "F1", "F1", "", "hide or show the help and the Buttons list"},
    };
    return table;
}

std::string keyBindingsText(std::string_view indent) {
    // The longest keys text sets the column width.
    std::size_t width = 0;
    for (const eng::KeyBinding& b : keyBindings())
        width = std::max(width, b.keys.size());
    std::string out;
    for (const eng::KeyBinding& b : keyBindings()) {
        out += indent;
        out += b.keys;
        // Never negative, as width is the maximum: "right drag, arrows" (18) gets 2 spaces and "C"
        // gets 19.
        out.append(width + 2 - b.keys.size(), ' ');
        out += b.does;
        out += '\n';
    }
    return out;
}

}  // namespace play
