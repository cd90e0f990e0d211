#pragma once
// The window's 3D view in OpenGL 3.3 core: a shaded box per shape, a ground grid at y = 0 and one
// directional light. Needs a current OpenGL context.
#include <string>

namespace eng {

struct SceneShapes;

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool init(std::string& why);
    // Clears the viewport to the night sky and draws the shapes (nothing but the sky without a camera).
    void draw(const SceneShapes& shapes, int width, int height);

private:
    unsigned program_ = 0;
    unsigned cubeVao_ = 0, cubeVbo_ = 0;
    unsigned groundVao_ = 0, groundVbo_ = 0;
    int uModel_ = -1, uViewProj_ = -1, uColor_ = -1, uLightDir_ = -1, uLightColor_ = -1, uGround_ = -1;
};

}  // namespace eng
