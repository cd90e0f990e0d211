#pragma once
// A UI image: a sprite by name, a fill amount (0..1) and the graphic's colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Registry;

class Image : public Graphic {
public:
    std::string sprite;

    // Always in [0, 1]: values outside are clamped, NaN reads as 0 (also for scene values).
    float fillAmount() const;
    void setFillAmount(float v);

private:
    friend void registerUiClasses(Registry& registry);
    float fillAmount_ = 1.0f;
};

}  // namespace eng
