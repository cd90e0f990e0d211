/*
 * Opens SDL, OpenGL, ImGui and sound, then shows one frame of the world per present call. Each
 * present plays new sounds, gathers events into pending, draws the 3D view with the UI over it,
 * swaps, and only then applies pending to the world, so a list button pressed while drawing counts
 * in the same frame. Clicks are resolved on the layout kept from the previous draw, since that is
 * what the player was looking at. screenshot shares the sound and draw steps but handles no events
 * and applies no input. open has to succeed before either is called.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/SceneShapes.h"
#include "engine/window/ToneSynth.h"
#include "engine/window/UiLayout.h"
#include "engine/window/WindowInput.h"

namespace eng {

namespace {

// Used for both the synth and the device request, so a tone keeps its pitch.
constexpr int kSampleRate = 48000;
constexpr double kCaptionSeconds = 4.0;
constexpr float kArrowLook = 12.0f;  // screen pixels per frame while an arrow key is held

// Channels are clamped before the conversion, so a colour out of range cannot wrap. Alpha 1 with a
// scale of 0.07 becomes 18.
ImU32 rgba(glm::vec4 c, float alphaScale = 1.0f) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alphaScale));
}

// untilUs is on the world's realUs clock, not the system's, so captions age with the world.
struct Caption {
    std::string text;
    int64_t untilUs = 0;
};

// A drawn text's rectangle in window pixels, for the screenshot's report.
struct DrawnText {
    ImVec2 min, max;
    std::string text;
};

// Builds a sibling file's path: shots/a.png with the suffix -view and the extension .png gives
// shots/a-view.png.
std::string withSuffix(const std::string& path, const std::string& suffix, const std::string& ext) {
    std::filesystem::path p(path);
    std::filesystem::path out = p.parent_path() / (p.stem().string() + suffix + ext);
    return out.string();
}

// Expects w * h * 4 bytes in the layout readPixels returns. With h = 3, output row 0 is copied
// from input row 2. Returns false when the file cannot be written.
bool writePng(const std::string& path, int w, int h, std::vector<unsigned char> rgbaPixels) {
    // OpenGL rows run bottom to top
    std::vector<unsigned char> flipped(rgbaPixels.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(
            rgbaPixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(h - 1 - y)), row,
            flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    return stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(row)) != 0;
}

// Reads the frame drawn so far, so it has to run before the swap, after which the back buffer's
// content is undefined. Alignment 1 packs the rows without padding, which the row size in writePng
// relies on.
std::vector<unsigned char> readPixels(int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

}  // namespace

// Holds what has to survive from one present to the next. The figures about texts, boxes and
// camera describe the last draw, and screenshot copies them into its report.
struct Window::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool imgui = false;
    std::unique_ptr<SceneRenderer> renderer;
    WindowInput input;
    bool closed = false;
    bool showHelp = true;

    // sound
    SDL_AudioDeviceID audio = 0;
    ToneSynth synth{kSampleRate};
    // An absolute count of the plays handled, including those the log has since dropped.
    std::size_t playsSeen = 0;
    int64_t lastRealUs = -1;
    std::vector<Caption> captions;

    // pacing and figures
    uint64_t startTicks = 0;
    // Marks the same instant as startTicks, on the world's clock; -1 means pace has not set the
    // pair yet.
    int64_t startRealUs = -1;
    double drawSeconds = 0;
    long presents = 0;

    // input gathered from events between two presents
    InputFrame pending;
    std::vector<std::string> said;  // lines from the last input, shown as captions
    bool rightDrag = false;
    UiLayout shownUi;  // the UI as drawn last, where clicks land

    // the last screenshot's extras
    std::vector<unsigned char> viewPixels;
    bool captureView = false;
    std::vector<DrawnText> drawnTexts;
    std::size_t boxesDrawn = 0;
    bool cameraDrawn = false;

    ~Impl();
    void openAudio();
    void sounds(World& world);
    void events(World& world);
    void draw(World& world, const std::string& status);
    void drawUi(const UiLayout& ui, World& world);
    void drawOverlay(World& world, const UiLayout& ui, const std::string& status);
    void pace(World& world);
    glm::vec2 toScreen(World& world, float x, float y) const;
};

// Teardown goes backwards through open: ImGui's backends and the renderer still need the GL
// context, and the context goes before its window. Each step tests what was created, so this also
// cleans up after an open that stopped halfway.
Window::Impl::~Impl() {
    if (audio) SDL_CloseAudioDevice(audio);
    if (imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    renderer.reset();  // its GL objects go while the context lives
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    // When no window could be made, open has already called SDL_Quit, so it is not repeated here.
    if (window || gl) SDL_Quit();
}

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() = default;

bool Window::closed() const {
    return impl_->closed;
}

bool Window::hasSound() const {
    return impl_->audio != 0;
}

double Window::meanDrawMs() const {
    // Covers present alone, without the wait in pace, and gives 0 before the first frame.
    return impl_->presents > 0 ? impl_->drawSeconds * 1000.0 / static_cast<double>(impl_->presents) : 0.0;
}

bool Window::open(const WindowOptions& options, std::string& why) {
    Impl& m = *impl_;
    m.options = options;
    // without a display SDL would fall back to a console driver, or draw nowhere
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        why = "no display ($DISPLAY and $WAYLAND_DISPLAY are unset)";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no window: ") + SDL_GetError();
        return false;
    }
    // These attributes have to be set before SDL_CreateWindow, because they decide what kind of
    // window and context SDL asks for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!m.window) {
        why = std::string("no window: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    m.gl = SDL_GL_CreateContext(m.window);
    // The window stays in the Impl on this path and is destroyed with it.
    if (!m.gl) {
        why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m.window, m.gl);
    SDL_GL_SetSwapInterval(0);  // the frame clock paces, not the display
    m.renderer = std::make_unique<SceneRenderer>();
    if (!m.renderer->init(why)) return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui keeps no window layout on disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(m.window, m.gl);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set only once both backends are up, because the destructor shuts both down when it is true.
    m.imgui = true;
    // A missing sound device does not fail open: audio stays 0 and sounds goes on with captions.
    m.openAudio();
    m.startTicks = SDL_GetPerformanceCounter();
    return true;
}

namespace {

// The sound servers first; ALSA only where a sound card exists (without one it floods the terminal).
bool initAudio() {
    // A driver chosen through the environment is tried alone, without falling back to the list
    // below.
    if (std::getenv("SDL_AUDIODRIVER")) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    std::error_code ec;
    const bool card = std::filesystem::exists("/dev/snd", ec);
    for (const char* driver : {"pipewire", "pulseaudio", "alsa"}) {
        if (std::string_view(driver) == "alsa" && !card) break;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    }
    return false;
}

}  // namespace

void Window::Impl::openAudio() {
    if (!initAudio()) {
        std::cerr << "window: no sound device; captions only\n";
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // want's callback stays null, which selects SDL's queue mode, the one sounds feeds. Allowing
    // no changes makes SDL convert to the hardware's format itself, so the samples can stay mono
    // floats at kSampleRate.
    audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio) {
        std::cerr << "window: no sound device (" << SDL_GetError() << "); captions only\n";
        return;
    }
    // SDL opens a device paused; this lets the queue play.
    SDL_PauseAudioDevice(audio, 0);
}

// Converts window coordinates (origin top-left, y down) to platform screen pixels (origin
// bottom-left, y up). With a 1280 x 720 window and a 1920 x 1080 screen, (640, 180) becomes (960,
// 810). The max calls guard the division when the window has no size.
glm::vec2 Window::Impl::toScreen(World& world, float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const float sw = static_cast<float>(world.platform().screenWidth());
    const float sh = static_cast<float>(world.platform().screenHeight());
    return {x * sw / static_cast<float>(std::max(w, 1)),
            (static_cast<float>(h) - y) * sh / static_cast<float>(std::max(h, 1))};
}

// The audio log's new plays: a tone each (where a device is) and a caption each.
void Window::Impl::sounds(World& world) {
    auto& a = world.system<AudioSystem>();
    const int64_t now = world.time().realUs;
    // Plays dropped from the log before they were seen are skipped, or the index below would wrap
    // under zero. With 100 dropped, play number 103 sits at index 3.
    if (playsSeen < a.playsDropped()) playsSeen = a.playsDropped();
    for (; playsSeen < a.playTotal(); ++playsSeen) {
        const AudioPlay& p = a.plays()[playsSeen - a.playsDropped()];
        const bool heard = !p.muted && !a.paused();
        if (heard) {
            const AudioClip* clip = a.findClip(p.clip);
            // A clip the audio system cannot find gets the longest tone.
            synth.start(p.clip, p.volume * a.volume(), clip ? clip->length : ToneSynth::maxSeconds);
        }
        captions.push_back({"sound \"" + p.clip + "\" " + p.source + (heard ? "" : " (muted)"),
                            now + static_cast<int64_t>(kCaptionSeconds * 1e6)});
    }
    std::erase_if(captions, [now](const Caption& c) { return c.untilUs < now; });
    // New captions are appended, so cutting from the front keeps the six newest.
    if (captions.size() > 6) captions.erase(captions.begin(), captions.end() - 6);
    // The first call has no earlier time to measure from and so queues no samples.
    const int64_t delta = lastRealUs < 0 ? 0 : now - lastRealUs;
    lastRealUs = now;
    if (!audio || delta <= 0) return;
    // keep at most a quarter second queued, so sound stays with the picture
    if (SDL_GetQueuedAudioSize(audio) > static_cast<Uint32>(kSampleRate / 4 * sizeof(float))) return;
    // A step of 16667 us asks for 800 samples, so the sound advances at the pace of the world's
    // clock.
    std::vector<float> buf(static_cast<std::size_t>(delta * kSampleRate / 1000000));
    synth.mix(buf.data(), static_cast<int>(buf.size()));
    SDL_QueueAudio(audio, buf.data(), static_cast<Uint32>(buf.size() * sizeof(float)));
}

void Window::Impl::events(World& world) {
    // Taken once for the whole batch, so events that arrive together are treated alike even if one
    // of them will change the focus.
    const bool typing = world.system<UiSystem>().focused() != nullptr;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        // True when ImGui claims the pointer, as over its own windows, so a click on the overlay
        // does not also hit a game button beneath it.
        const bool uiWantsMouse = ImGui::GetIO().WantCaptureMouse;
        switch (e.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
                break;
            case SDL_TEXTINPUT:
                if (typing) pending.typed += e.text.text;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                // This part comes ahead of the repeat test below, so holding backspace goes on
                // erasing.
                if (typing) {
                    // a focused field takes the keys; releases still reach the touch kit
                    if (down && e.key.keysym.sym == SDLK_BACKSPACE) ++pending.erase;
                    if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                        pending.submit = true;
                    // Leaves the switch, so letters typed into a field do not trigger the
                    // bindings.
                    if (down) break;
                }
                // Without this a held key would press its button again, or flip the help on and
                // off, with every repeat.
                if (e.key.repeat) break;
                // The loop does not stop at a match, so one key may drive several bindings.
                for (const KeyBinding& b : options.bindings) {
                    if (b.key.empty() || SDL_GetKeyFromName(b.key.c_str()) != e.key.keysym.sym) continue;
                    if (b.kind == KeyBinding::Kind::Button) pending.buttons.push_back({b.touch, down});
                    if (b.kind == KeyBinding::Kind::Help && down) showHelp = !showHelp;
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_RIGHT) rightDrag = true;
                if (e.button.button == SDL_BUTTON_LEFT && !uiWantsMouse) {
                    // the button drawn under the pointer, as the player saw it
                    Handle<Selectable> c = shownUi.controlAt(
                        toScreen(world, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    if (c) pending.controls.push_back(c);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_RIGHT) rightDrag = false;
                break;
            case SDL_MOUSEMOTION:
                if (rightDrag) {
                    // toScreen maps positions, not movements, so the mapped origin is subtracted
                    // to cancel the offset of the y flip. An upward move with yrel = -10 then
                    // gives a positive y.
                    glm::vec2 a = toScreen(world, 0, 0);
                    glm::vec2 b =
                        toScreen(world, static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
                    pending.look += b - a;
                }
                break;
            default:
                break;
        }
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (typing) return;
    // The stick is set to the keys held now, while look is added to, since it may already contain
    // this frame's drag. Opposite keys cancel to 0.
    pending.stick = {static_cast<float>(keys[SDL_SCANCODE_D] - keys[SDL_SCANCODE_A]),
                     static_cast<float>(keys[SDL_SCANCODE_W] - keys[SDL_SCANCODE_S])};
    pending.look +=
        kArrowLook * glm::vec2(static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]),
                               static_cast<float>(keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]));
}

void Window::Impl::drawUi(const UiLayout& ui, World& world) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const float sx = static_cast<float>(w) / static_cast<float>(std::max(world.platform().screenWidth(), 1));
    const float sy = static_cast<float>(h) / static_cast<float>(std::max(world.platform().screenHeight(), 1));
    // The inverse of toScreen, so an element's outline lies where its clicks are taken.
    auto at = [&](glm::vec2 p) { return ImVec2(p.x * sx, static_cast<float>(h) - p.y * sy); };
    ImFont* font = ImGui::GetFont();
    const float labelSize = ImGui::GetFontSize();
    // labels of elements that share a rectangle are stacked, not drawn over each other
    std::vector<std::pair<ImVec2, int>> labelled;
    // Returns how many elements have already claimed this corner, to within 2 pixels: 0 for the
    // first, then 1, 2 and so on.
    auto labelRow = [&](ImVec2 corner) {
        for (auto& [c, n] : labelled)
            if (std::abs(c.x - corner.x) < 2 && std::abs(c.y - corner.y) < 2) return n++;
        labelled.push_back({corner, 1});
        return 0;
    };
    drawnTexts.clear();
    // the boxes first, back to front, then every text over them: the texts are what a player reads
    for (int pass = 0; pass < 2; ++pass)
        for (const UiItem& it : ui.items) {
            // Pass 0 takes the images and pass 1 the texts.
            if ((it.kind == UiItem::Kind::Text) != (pass == 1)) continue;
            ImVec2 q[4];
            for (int i = 0; i < 4; ++i)
                q[i] = at(it.corners[static_cast<std::size_t>(i)]);
            // The corners may form a turned quad and y has been flipped, so the bounds are taken
            // over all four.
            ImVec2 lo(std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}));
            ImVec2 hi(std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y}));
            if (it.kind == UiItem::Kind::Image) {
                // a panel over the whole screen would hide everything: only smaller ones are filled
                const float area = (hi.x - lo.x) * (hi.y - lo.y);
                // In a 1000 x 500 window the limit is 400000 square pixels. A panel skipped here
                // gets no outline or name either, and claims no label row.
                if (area >= 0.8f * static_cast<float>(w) * static_cast<float>(h)) continue;
                // of elements stacked on one rectangle only the first is filled, so the rest stay visible
                const int row = labelRow(q[3]);
                // A partly filled image becomes a bar growing from the left, whatever its row: 200
                // pixels wide at fill 0.25 gives 50.
                if (it.fill < 1.0f) {
                    dl->AddRectFilled(lo, ImVec2(lo.x + (hi.x - lo.x) * it.fill, hi.y), rgba(it.color, 0.6f));
                } else if (row == 0) {
                    dl->AddQuadFilled(q[0], q[1], q[2], q[3], rgba(it.color, it.control ? 0.14f : 0.07f));
                }
                const ImU32 edge = it.usable ? IM_COL32(255, 220, 90, 230) : rgba(it.color, 0.7f);
                dl->AddQuad(q[0], q[1], q[2], q[3], edge, it.usable ? 2.0f : 1.0f);
                const ImVec2 lp(q[3].x + 3, q[3].y + 2 + static_cast<float>(row) * labelSize);
                // A label that would run past the element's lower edge is left out.
                if (lp.y + labelSize < hi.y + 1)
                    dl->AddText(lp, it.usable ? IM_COL32(255, 230, 120, 255) : IM_COL32(220, 220, 230, 220),
                                it.name.c_str());
                continue;
            }
            if (it.text.empty()) continue;
            // Font size 14 with sy = 1 gives 22.4 pixels; the clamp keeps tiny texts readable and
            // huge ones from filling the window.
            const float size = std::clamp(static_cast<float>(it.fontSize) * sy * 1.6f, 10.0f, 48.0f);
            // A narrow element still gets 30% of the window's width, so its words are not squeezed
            // into a column.
            const float wrap = std::max(hi.x - lo.x - 8.0f, 0.3f * static_cast<float>(w));
            ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, wrap, it.text.c_str());
            ImVec2 c((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
            ImVec2 p(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f);
            // texts laid over each other (the scene leaves many at their parent's centre) are stacked
            for (bool moved = true; moved;) {
                // A move down can land on a text already checked, so the list is gone through
                // again until nothing overlaps. It ends because each move goes down, below one
                // more of a fixed set of texts.
                moved = false;
                for (const DrawnText& d : drawnTexts)
                    if (p.x < d.max.x && p.x + ts.x > d.min.x && p.y < d.max.y + 4 &&
                        p.y + ts.y + 4 > d.min.y) {
                        p.y = d.max.y + 5;
                        moved = true;
                    }
            }
            // Weighted roughly as the eye sees brightness: pure blue has 0.11 and counts as dark,
            // pure green has 0.59 and counts as light.
            const float lum = 0.3f * it.color.r + 0.59f * it.color.g + 0.11f * it.color.b;
            // dark text gets a light backing, light text a dark one, so both read over the 3D view
            dl->AddRectFilled(ImVec2(p.x - 4, p.y - 2), ImVec2(p.x + ts.x + 4, p.y + ts.y + 2),
                              lum < 0.5f ? IM_COL32(225, 225, 230, 210) : IM_COL32(0, 0, 0, 150), 3.0f);
            glm::vec4 col = it.color;
            col.a = std::max(col.a, 0.85f);
            dl->AddText(font, size, p, rgba(col), it.text.c_str(), nullptr, wrap);
            // Later texts in this pass move out of this rectangle's way, and screenshot writes it
            // to the report.
            drawnTexts.push_back({p, ImVec2(p.x + ts.x, p.y + ts.y), it.text});
        }
}

void Window::Impl::drawOverlay(World& world, const UiLayout& ui, const std::string& status) {
    char line[256];
    // snprintf cuts a long scene name at the end of the buffer.
    std::snprintf(line, sizeof line, "scene %d \"%s\"   %.1f s   draw %.1f ms/frame",
                  world.scenes().activeIndex(), world.scenes().activeName().c_str(),
                  static_cast<double>(world.time().realUs) / 1e6,
                  presents > 0 ? drawSeconds * 1000.0 / static_cast<double>(presents) : 0.0);
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.45f);
    const ImGuiWindowFlags corner = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                    ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;
    if (ImGui::Begin("status", nullptr, corner)) {
        ImGui::TextUnformatted(line);
        if (!status.empty()) ImGui::TextUnformatted(status.c_str());
    }
    ImGui::End();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float bottom = static_cast<float>(h) - 8;
    if (showHelp) {
        // the keys in one strip along the bottom, so the screen stays visible
        std::string keys;
        for (const KeyBinding& b : options.bindings)
            keys += (keys.empty() ? "" : "   ") + b.keys + ": " + b.does;
        // The pivot (0, 1) puts the window's lower left corner at the position, so it grows
        // upwards as the text wraps.
        ImGui::SetNextWindowPos(ImVec2(8, bottom), ImGuiCond_Always, ImVec2(0, 1));
        ImGui::SetNextWindowSize(ImVec2(static_cast<float>(w) - 16, 0), ImGuiCond_Always);
        ImGui::SetNextWindowBgAlpha(0.55f);
        if (ImGui::Begin("keys", nullptr, corner & ~ImGuiWindowFlags_AlwaysAutoResize)) {
            ImGui::PushTextWrapPos(0.0f);
            ImGui::TextUnformatted(keys.c_str());
            ImGui::PopTextWrapPos();
            // Raises the line the captions stand on, so they sit above the strip instead of under
            // it.
            bottom -= ImGui::GetWindowHeight() + 4;
        }
        ImGui::End();
    }
    if (showHelp) {
        // folded at first: the buttons are drawn where they are; the list is for the ones hard to see
        ImGui::SetNextWindowPos(ImVec2(static_cast<float>(w) - 8, 8), ImGuiCond_Always, ImVec2(1, 0));
        // Applied the first time only, so a list the player unfolds stays open.
        ImGui::SetNextWindowCollapsed(true, ImGuiCond_Once);
        ImGui::SetNextWindowBgAlpha(0.45f);
        const ImGuiWindowFlags list = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing;
        if (ImGui::Begin("Buttons", nullptr, list)) {
            // by name, so a button keeps its place in the list while others come and go
            std::vector<Selectable*> shown;
            for (const Handle<Selectable>& c : ui.usableControls())
                if (Selectable* sel = c.get()) shown.push_back(sel);
            // The sort is stable, so controls with equal names keep the front-first order of
            // usableControls.
            std::stable_sort(shown.begin(), shown.end(), [](const Selectable* a, const Selectable* b) {
                return a->object().name < b->object().name;
            });
            int id = 0;
            for (Selectable* sel : shown) {
                // ImGui tells widgets apart by id, which comes from the label, so the index is
                // pushed to keep two buttons of the same name separate.
                ImGui::PushID(id++);
                if (ImGui::SmallButton(sel->object().name.c_str())) {
                    // Takes the same way into the world as a click on the drawn control.
                    pending.controls.push_back(Handle<Selectable>(sel));
                    captions.push_back({"tap " + sel->object().path(),
                                        world.time().realUs + static_cast<int64_t>(kCaptionSeconds * 1e6)});
                }
                if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", sel->object().path().c_str());
                ImGui::PopID();
            }
        }
        ImGui::End();
    }
    if (!captions.empty()) {
        ImGui::SetNextWindowPos(ImVec2(8, bottom), ImGuiCond_Always, ImVec2(0, 1));
        ImGui::SetNextWindowBgAlpha(0.45f);
        if (ImGui::Begin("captions", nullptr, corner)) {
            for (const Caption& c : captions)
                ImGui::TextUnformatted(c.text.c_str());
        }
        ImGui::End();
    }
}

// The order matters: the 3D view comes first, is read back if captureView is set, and is then
// covered by ImGui's output. The finished frame is left in the back buffer, and the caller swaps.
void Window::Impl::draw(World& world, const std::string& status) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    SceneShapes shapes =
        SceneShapes::collect(world, h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f);
    renderer->draw(shapes, w, h);
    boxesDrawn = shapes.boxes.size();
    cameraDrawn = shapes.hasCamera;
    if (captureView) viewPixels = readPixels(w, h);
    // Kept until the next draw, as events looks clicks up in it.
    shownUi = UiLayout::collect(world);
    const UiLayout& ui = shownUi;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    drawUi(ui, world);
    drawOverlay(world, ui, status);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Holds the world's clock to real time by sleeping while the world is ahead. With due at 2.00 s
// and elapsed at 1.99 s it waits about 10 ms. A lag of up to 0.25 s is made up by the following
// frames, which do not wait.
void Window::Impl::pace(World& world) {
    const int64_t now = world.time().realUs;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t ticks = SDL_GetPerformanceCounter();
    // The first call only sets the baseline, so time already on the world's clock causes no wait.
    if (startRealUs < 0) {
        startRealUs = now;
        startTicks = ticks;
        return;
    }
    const double due = static_cast<double>(now - startRealUs) / 1e6;
    const double elapsed = static_cast<double>(ticks - startTicks) / static_cast<double>(freq);
    if (due > elapsed) {
        SDL_Delay(static_cast<Uint32>((due - elapsed) * 1000.0));
    } else if (elapsed - due > 0.25) {
        // far behind (a slow machine, a dragged window): start counting again from here
        startRealUs = now;
        startTicks = ticks;
    }
}

// Returns false once the window is closed. A close that arrives during this call still lets the
// frame finish, input included.
bool Window::present(World& world, const std::string& status) {
    Impl& m = *impl_;
    if (m.closed) return false;
    const uint64_t t0 = SDL_GetPerformanceCounter();
    m.sounds(world);
    m.events(world);
    m.draw(world, status);
    SDL_GL_SwapWindow(m.window);
    // The lines apply returns become captions, which show from the next draw on.
    for (std::string& s : m.input.apply(world, m.pending))
        m.captions.push_back(
            {std::move(s), world.time().realUs + static_cast<int64_t>(kCaptionSeconds * 1e6)});
    // Emptied only after apply; left as it was, a press would be applied again in the next frame.
    m.pending = InputFrame{};
    m.drawSeconds += static_cast<double>(SDL_GetPerformanceCounter() - t0) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    ++m.presents;
    if (m.options.pace) m.pace(world);
    return !m.closed;
}

bool Window::screenshot(World& world, const std::string& path, std::string& why) {
    Impl& m = *impl_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    // draw fills viewPixels only while this is set, which spares ordinary frames the slow
    // readback.
    m.captureView = true;
    m.sounds(world);
    m.draw(world, "");
    m.captureView = false;
    std::vector<unsigned char> all = readPixels(w, h);
    SDL_GL_SwapWindow(m.window);
    std::error_code ec;
    // An error here is not reported by itself; it shows when the image below cannot be written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string view = withSuffix(path, "-view", ".png");
    // If the first image fails the second is not tried, and why names the main path in either
    // case.
    if (!writePng(path, w, h, std::move(all)) || !writePng(view, w, h, std::move(m.viewPixels))) {
        why = "cannot write " + path;
        return false;
    }
    std::ofstream report(withSuffix(path, "", ".txt"));
    report << "size " << w << " " << h << "\n";
    report << "camera " << (m.cameraDrawn ? 1 : 0) << "\n";
    report << "boxes " << m.boxesDrawn << "\n";
    for (const DrawnText& t : m.drawnTexts) {
        std::string oneLine = t.text;
        // Line breaks become spaces, because the report keeps one text per line.
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        report << "text " << static_cast<int>(t.min.x) << " " << static_cast<int>(t.min.y) << " "
               << static_cast<int>(t.max.x) << " " << static_cast<int>(t.max.y) << " " << oneLine << "\n";
    }
    // Also true when the report could not be opened, since the stream then stays failed through
    // the writes.
    if (!report) {
        why = "cannot write the report beside " + path;
        return false;
    }
    return true;
}

}  // namespace eng
