/*
 * Draws a SceneShapes snapshot with OpenGL: a grid ground and lit boxes, all through one shader
 * program. init() must succeed first; it links the program, looks up the uniforms and uploads one
 * cube and one ground quad. draw() then stretches that cube over each box, solid ones before
 * see-through triggers. program_ doubles as the ready flag: while it is 0, draw() only clears and
 * the destructor frees nothing. The GL context has to be current for init(), draw() and
 * destruction.
 */
#include "engine/window/SceneRenderer.h"

// glext.h declares the newer GL functions only if this is defined before it is included.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/window/SceneShapes.h"

namespace eng {

namespace {

// mat3(uModel) is enough for the normals because the cube's lie along its own axes, where uneven
// scaling changes only their length, and the fragment shader normalizes them. A mesh with slanted
// normals would need the inverse transpose.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProj * w;
}
)";

// Dividing by fwidth turns the distance to the nearest grid line into pixels, so lines stay about
// a pixel wide near and far. The abs() on the dot product lights opposite faces alike: under white
// light from straight above, top and bottom get 1.0 and the sides 0.35.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform int uGround;
out vec4 fragColor;
void main() {
    vec3 base = uColor.rgb;
    if (uGround == 1) {
        // a one-metre grid, darker every ten metres
        vec2 g = abs(fract(vWorld.xz + 0.5) - 0.5) / fwidth(vWorld.xz);
        vec2 g10 = abs(fract(vWorld.xz / 10.0 + 0.5) - 0.5) / fwidth(vWorld.xz / 10.0);
        float line = 1.0 - min(min(g.x, g.y), 1.0);
        float line10 = 1.0 - min(min(g10.x, g10.y), 1.0);
        base = mix(base, vec3(0.45), max(line * 0.5, line10));
    }
    vec3 n = normalize(vNormal);
    float diffuse = abs(dot(n, -uLightDir));
    vec3 lit = base * (0.35 + 0.65 * diffuse * uLightColor);
    fragColor = vec4(lit, uColor.a);
}
)";

// On failure returns 0, which GL never uses for a real shader, with the compile log in `why`, cut
// to fit the buffer.
unsigned compile(GLenum type, const char* src, std::string& why) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        why = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// A unit cube (-0.5..0.5) with flat normals: 36 vertices of position and normal.
std::vector<float> cubeVertices() {
    std::vector<float> v;
    const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& f : faces) {
        glm::vec3 n(f[0], f[1], f[2]);
        // u must not be parallel to n or the cross product would be zero, so the top and bottom
        // faces take x and the others y.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 w = glm::cross(n, u);
        glm::vec3 c = n * 0.5f;
        glm::vec3 q[4] = {c - u * 0.5f - w * 0.5f, c + u * 0.5f - w * 0.5f, c + u * 0.5f + w * 0.5f,
                          c - u * 0.5f + w * 0.5f};
        // Two triangles share the diagonal from q[0] to q[2]. 6 faces of 6 vertices make the 36
        // that draw() asks for; corners are repeated because each face needs its own normal.
        for (int i : {0, 1, 2, 0, 2, 3}) {
            v.insert(v.end(), {q[i].x, q[i].y, q[i].z, n.x, n.y, n.z});
        }
    }
    return v;
}

void upload(unsigned& vao, unsigned& vbo, const std::vector<float>& data) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // Each vertex is 24 bytes, position at byte 0 and normal at byte 12, matching locations 0 and
    // 1 in the vertex shader. The vertex array remembers the buffer, so drawing binds only the
    // array.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    // OpenGL takes the offset into the bound buffer as a pointer
    glVertexAttribPointer(
        1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
        reinterpret_cast<const void*>(3 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    // The buffers are made only after a successful link, so a zero program_ means there are none
    // to free.
    if (!program_) return;
    glDeleteProgram(program_);
    glDeleteVertexArrays(1, &cubeVao_);
    glDeleteBuffers(1, &cubeVbo_);
    glDeleteVertexArrays(1, &groundVao_);
    glDeleteBuffers(1, &groundVbo_);
}

bool SceneRenderer::init(std::string& why) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertex, why);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragment, why);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL keeps an attached shader until its program is deleted, so these are released along with
    // program_.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        why = "shader program did not link";
        glDeleteProgram(program_);
        // Back to 0 so that draw() and the destructor treat the renderer as not ready.
        program_ = 0;
        return false;
    }
    uModel_ = glGetUniformLocation(program_, "uModel");
    uViewProj_ = glGetUniformLocation(program_, "uViewProj");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uLightDir_ = glGetUniformLocation(program_, "uLightDir");
    uLightColor_ = glGetUniformLocation(program_, "uLightColor");
    uGround_ = glGetUniformLocation(program_, "uGround");
    upload(cubeVao_, cubeVbo_, cubeVertices());
    // Half the side: a 1000 m square centred on the origin, which does not follow the camera.
    const float r = 500.0f;
    upload(groundVao_, groundVbo_, {-r, 0, -r, 0, 1, 0, r, 0, -r, 0, 1, 0, r,  0, r, 0, 1, 0,  //
                                    -r, 0, -r, 0, 1, 0, r, 0, r,  0, 1, 0, -r, 0, r, 0, 1, 0});
    return true;
}

void SceneRenderer::draw(const SceneShapes& shapes, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.06f, 0.08f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Checked after the clear, so without a camera the window shows the background and not an old
    // frame.
    if (!shapes.hasCamera || !program_) return;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(program_);
    const glm::mat4 viewProj = shapes.projection * shapes.view;
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(uLightDir_, 1, glm::value_ptr(shapes.lightDirection));
    glUniform3fv(uLightColor_, 1, glm::value_ptr(shapes.lightColor));

    // the ground just below y = 0, so boxes standing on it win the depth test; a camera at ground
    // level would see it edge on, as a stripe across the view
    const bool ground = shapes.cameraPosition.y > 0.1f;
    const glm::mat4 groundModel = glm::translate(glm::mat4(1.0f), glm::vec3(0, -0.01f, 0));
    if (ground) {
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(groundModel));
        glUniform4f(uColor_, 0.16f, 0.18f, 0.2f, 1.0f);
        glUniform1i(uGround_, 1);
        glBindVertexArray(groundVao_);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

    // The uniform keeps its value between draws, so without this the boxes would get the ground's
    // grid.
    glUniform1i(uGround_, 0);
    glBindVertexArray(cubeVao_);
    auto drawBox = [&](const ShapeBox& b, float alpha) {
        // Applied right to left: scale, rotate, then move. The cube is 1 wide, so half extents are
        // doubled: (0.5, 1, 2) gives a 1 x 2 x 4 box.
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), b.center) * glm::mat4_cast(b.rotation) *
                                glm::scale(glm::mat4(1.0f), b.halfExtents * 2.0f);
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
        glUniform4f(uColor_, b.color.r, b.color.g, b.color.b, alpha);
        glDrawArrays(GL_TRIANGLES, 0, 36);
    };
    for (const ShapeBox& b : shapes.boxes)
        if (!b.trigger) drawBox(b, 1.0f);
    // trigger zones last, see-through and without writing depth
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so solid boxes still cover zones behind them, while zones do not
    // hide one another.
    glDepthMask(GL_FALSE);
    for (const ShapeBox& b : shapes.boxes)
        if (b.trigger) drawBox(b, 0.18f);
    // glClear obeys the depth mask too; left off, the next frame would keep this frame's depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace eng
