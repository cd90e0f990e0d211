#pragma once
// A desktop window over the game: SDL2 for the window, input and sound, OpenGL 3.3 for the 3D view,
// Dear ImGui for the UI canvases and the overlays. It only reads the world's state and feeds input:
// after each frame, present() plays the frame's sounds, draws the state, waits for the frame's real
// time and turns the keys and mouse into the touch kit's input for the next frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/KeyBinding.h"

namespace eng {

class World;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Night Thief";
    bool pace = true;  // wait for each frame's real time (off: as fast as it draws)
    std::vector<KeyBinding> bindings;
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with why when no window can be opened (no display, no OpenGL 3.3).
    bool open(const WindowOptions& options, std::string& why);
    // After a frame: sounds, picture, pacing, input. `status` is a line for the corner (say, the
    // script's step). False once the player has closed the window.
    bool present(World& world, const std::string& status);
    bool closed() const;

    // Draws the state once more and writes it as PNG files: `path` (the window), `path` with
    // "-view" before the extension (the 3D view alone) and a report beside them (".txt": the
    // camera, the boxes drawn and every text's rectangle in window pixels). False with why.
    bool screenshot(World& world, const std::string& path, std::string& why);

    // Real milliseconds spent in present() per frame, sleeping excluded (mean since open).
    double meanDrawMs() const;
    bool hasSound() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
