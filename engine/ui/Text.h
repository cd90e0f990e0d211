#pragma once
// A UI text label. Rich text is off: the text is shown and read back exactly as stored.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;

    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }
    void setText(const std::string& t) { text = t; }
};

}  // namespace eng
