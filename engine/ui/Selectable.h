#pragma once
// Base of the UI controls the player taps (buttons, toggles, input fields).
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image;

class Selectable : public Component {
public:
    bool interactable = true;
    // The graphic that shows the control (usually the image on the same object); may be none.
    Handle<Graphic> targetGraphic;

    // The image of the control: the target graphic when it is an image, else the image on the object.
    Image* image() const;

    // Empty when the player can use the control now; otherwise why not: inactive, disabled, not
    // interactable, or under a disabled canvas.
    std::string whyNotUsable() const;
    bool usable() const { return whyNotUsable().empty(); }

    void onEnable() override;
};

}  // namespace eng
