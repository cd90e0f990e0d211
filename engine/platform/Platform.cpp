/*
 * Checks and records URLs, optionally hands them to a child process, and tracks keys frame by
 * frame. A URL must pass the character, scheme and emptiness checks in openUrl() before it is
 * recorded or launched. Launched processes are remembered by pid and collected without blocking on
 * later calls. Key names are lower-cased for each lookup, and endFrame() has to run once per frame
 * for press and release flags to last just that frame.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "engine/log/Log.h"

extern char** environ;

namespace eng {

namespace {

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Printable ASCII only: no spaces, control characters or raw non-ASCII bytes.
bool plainUrlText(std::string_view url) {
    return std::all_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f;
    });
}

// The scheme before the first ':' when it is well formed (a letter, then letters, digits, '+', '-', '.').
std::string_view schemeOf(std::string_view url) {
    // The result is a view into url and must not outlive it. "abc", ":x" and "1a:b" all give an
    // empty view.
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isAlpha(url[0])) return {};
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return url.substr(0, colon);
}

}  // namespace

Platform::Platform(Log& log, bool spawnOpener, std::string opener)
    : log_(log), spawnOpener_(spawnOpener), opener_(std::move(opener)) {}

Platform::~Platform() {
    reapOpeners();
}

bool Platform::openUrl(const std::string& url) {
    reapOpeners();
    if (!plainUrlText(url)) {
        log_.warning("Refused to open URL: it contains whitespace, control or non-ASCII characters");
        return false;
    }
    const std::string_view scheme = schemeOf(url);
    if (scheme.empty()) {
        log_.warning("Refused to open URL without a scheme");
        return false;
    }
    const std::string lower = lowerAscii(scheme);
    if (lower != "http" && lower != "https" && lower != "market") {
        log_.warning("Refused to open URL with scheme \"" + std::string(scheme) +
                     "\": only http, https and market are allowed");
        return false;
    }
    // "http:" has 5 characters, the scheme's 4 plus the colon, so nothing follows it.
    if (url.size() == scheme.size() + 1) {
        log_.warning("Refused to open URL with nothing after its scheme");
        return false;
    }
    openedUrls_.push_back(url);
    if (!spawnOpener_) return true;

    // posix_spawnp takes pointers to non-const characters, so argv points into local copies that
    // live past the call.
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error code instead of setting errno, which is why rc goes to
    // strerror.
    if (rc != 0) {
        log_.error("Could not start " + opener_ + " to open a URL: " + std::strerror(rc));
        return false;
    }
    openers_.push_back(pid);
    return true;
}

void Platform::reapOpeners() {
    std::erase_if(openers_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // waitpid returns 0 for a child that is still running, which keeps its pid in the list.
        // ECHILD means there is no such child left to wait for, so that pid is dropped too.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void Platform::quit() {
    if (quitRequested_) return;
    // Set before the handler runs, so a handler that calls quit() again returns at once.
    quitRequested_ = true;
    if (quitHandler_) quitHandler_();
}

void Platform::setKeyDown(std::string_view name) {
    KeyState& k = keys_[lowerAscii(name)];
    // Repeated presses of a held key do not raise down again.
    if (k.held) return;
    k.held = true;
    k.down = true;
}

void Platform::setKeyUp(std::string_view name) {
    auto it = keys_.find(lowerAscii(name));
    // A release counts only for a held key. Pressing and releasing within one frame leaves both
    // down and up set until endFrame().
    if (it == keys_.end() || !it->second.held) return;
    it->second.held = false;
    it->second.up = true;
}

const Platform::KeyState* Platform::findKey(std::string_view name) const {
    auto it = keys_.find(lowerAscii(name));
    return it == keys_.end() ? nullptr : &it->second;
}

bool Platform::keyDown(std::string_view name) const {
    const KeyState* k = findKey(name);
    return k && k->down;
}

bool Platform::keyHeld(std::string_view name) const {
    const KeyState* k = findKey(name);
    return k && k->held;
}

bool Platform::keyUp(std::string_view name) const {
    const KeyState* k = findKey(name);
    return k && k->up;
}

void Platform::endFrame() {
    // Released keys are dropped only here, after their up flag has been readable for the frame.
    std::erase_if(keys_, [](const auto& entry) { return !entry.second.held; });
    for (auto& [name, k] : keys_)
        k.down = k.up = false;
    reapOpeners();
}

}  // namespace eng
