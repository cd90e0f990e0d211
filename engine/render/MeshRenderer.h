#pragma once
// A renderer of a mesh (named; nothing is drawn headless).
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
public:
    std::string mesh;
};

}  // namespace eng
