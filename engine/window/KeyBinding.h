#pragma once
// One of the window's stand-ins for a finger on the phone: a key (or the mouse) and what it does.
// The app fills the table (the touch kit's button names are the game's); the window shows it in a
// corner and acts on it.
#include <string>

namespace eng {

struct KeyBinding {
    enum class Kind {
        Stick,   // W A S D: every shown joystick
        Look,    // right drag and the arrows: every shown touch pad
        Tap,     // left click: a tap on the UI there
        Button,  // a touch-kit button, held while the key is
        Help,    // shows or hides the help and the Buttons list
        Type     // keys while an input field has the focus: typed into it, Enter ends the edit
    };
    Kind kind = Kind::Button;
    std::string keys;   // as a person reads them ("W A S D")
    std::string key;    // one key's name as SDL names it ("Space"); empty for the fixed ones
    std::string touch;  // Button: the touch kit's button name
    std::string does;   // what it stands in for
};

}  // namespace eng
