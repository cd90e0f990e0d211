#pragma once
// The settable, observable platform state: URL opening, quit, reachability, memory, screen, screen
// sleep, keyboard and locale. Tests and play scripts set it; the game reads it.
#include <sys/types.h>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Log;

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// How long the screen stays lit without input.
struct SleepTimeout {
    enum class Mode { NeverSleep, SystemSetting, Seconds };
    Mode mode = Mode::SystemSetting;
    int seconds = 0;  // with Mode::Seconds

    static SleepTimeout neverSleep() { return {Mode::NeverSleep, 0}; }
    static SleepTimeout systemSetting() { return {Mode::SystemSetting, 0}; }
    static SleepTimeout after(int seconds) { return {Mode::Seconds, seconds}; }
    bool operator==(const SleepTimeout&) const = default;
};

class Platform {
public:
    // Headless by default: accepted URLs are only recorded. With spawnOpener, each accepted URL is
    // also handed to `opener` (found on PATH) as its one argument, without a shell and without waiting.
    explicit Platform(Log& log, bool spawnOpener = false, std::string opener = "xdg-open");
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Accepts http, https and market URLs (scheme in any case) made only of printable ASCII without
    // spaces; anything else is refused with a log line and returns false. False too when the opener
    // cannot be spawned (the URL is still recorded).
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool spawnOpener() const { return spawnOpener_; }

    // Requests the end of the run; the first call tells the quit handler (the world sends its
    // quitting event from it).
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void setQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }

    Reachability reachability() const { return reachability_; }
    void setReachability(Reachability r) { reachability_ = r; }
    bool online() const { return reachability_ != Reachability::NotReachable; }

    int systemMemoryMB() const { return systemMemoryMB_; }
    void setSystemMemoryMB(int mb) { systemMemoryMB_ = mb; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation o) { orientation_ = o; }

    SleepTimeout sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(SleepTimeout t) { sleepTimeout_ = t; }

    // Keyboard keys by name (ASCII case ignored). A press shows as keyDown for the frame it happened in
    // and as keyHeld until released; a release shows as keyUp for its frame. endFrame() ends the frame.
    void setKeyDown(std::string_view name);
    void setKeyUp(std::string_view name);
    bool keyDown(std::string_view name) const;
    bool keyHeld(std::string_view name) const;
    bool keyUp(std::string_view name) const;
    void endFrame();

    // The locale for date-and-time text; "" is the invariant culture.
    const std::string& locale() const { return locale_; }
    void setLocale(std::string locale) { locale_ = std::move(locale); }

private:
    struct KeyState {
        bool held = false;
        bool down = false;  // pressed this frame
        bool up = false;    // released this frame
    };
    const KeyState* findKey(std::string_view name) const;
    void reapOpeners();

    Log& log_;
    bool spawnOpener_;
    std::string opener_;
    std::vector<std::string> openedUrls_;
    std::vector<pid_t> openers_;  // spawned, not yet reaped
    bool quitRequested_ = false;
    std::function<void()> quitHandler_;
    Reachability reachability_ = Reachability::LocalNetwork;
    int systemMemoryMB_ = 4096;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    SleepTimeout sleepTimeout_;
    std::map<std::string, KeyState, std::less<>> keys_;
    std::string locale_;
};

}  // namespace eng
