#pragma once
// What a player does to the UI, for play scripts and tests. Each action fails with the reason in
// `why` when a player could not do it (the object is inactive, the control disabled or not
// interactable, its canvas disabled, or the object has no such control). Taps and toggles go through
// the UI system, so a focused input field ends its edit before the tap is delivered.
#include <optional>
#include <string>

namespace eng {

class Object;

// Clicks the button on the object (a toggle there is flipped).
bool uiTap(Object& object, std::string& why);
// Focuses the input field on the object, sets its text (cut to its character limit), ends the edit.
bool uiType(Object& object, const std::string& text, std::string& why);
// Sets the toggle on the object to `on`; nothing happens when it already is.
bool uiToggle(Object& object, bool on, std::string& why);

// The text shown by the object: its input field's text, else its own Text, else the first Text
// below it (depth-first, inactive ones included); nullopt when there is none.
std::optional<std::string> uiText(const Object& object);
// The fill amount of the object's Image, else of the first Image below it; nullopt when none.
std::optional<float> uiFill(const Object& object);

}  // namespace eng
