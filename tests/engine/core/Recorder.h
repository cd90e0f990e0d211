/*
 * Turns engine callbacks into short text entries, so that a test can compare a whole call sequence
 * with one expected string. A Recorder appends "label.event" to the Journal it points at, and
 * joined() puts one space between entries. The two flags make it destroy or deactivate its object
 * from inside a callback, after the entry is written.
 */
#pragma once
// A test component that records its lifecycle calls into a shared journal.
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/World.h"

namespace test {

struct Journal {
    std::vector<std::string> lines;
    std::string joined() const {
        std::string s;
        for (auto& l : lines)
            s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

class Recorder : public eng::Component {
public:
    Journal* journal = nullptr;
    std::string label = "r";
    int updates = 0;
    bool destroySelfInAwake = false;
    bool deactivateInStart = false;

    void note(const std::string& what) {
        // With no journal the entry is dropped, so a test that reads only the update count needs
        // no set-up.
        if (journal) journal->lines.push_back(label + "." + what);
    }
    void awake() override {
        note("awake");
        if (destroySelfInAwake) world().destroy(&object());
    }
    void onEnable() override { note("enable"); }
    void start() override {
        note("start");
        if (deactivateInStart) object().setActive(false);
    }
    void update() override {
        ++updates;
        note("update");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void ping() { note("ping"); }
    void pingInt(int v) { note("ping" + std::to_string(v)); }
};

inline void registerRecorder(eng::Registry& r) {
    r.add<Recorder>("Recorder")
        .field("label", &Recorder::label)
        .field("destroySelfInAwake", &Recorder::destroySelfInAwake)
        .method("ping", &Recorder::ping)
        .method("pingInt", &Recorder::pingInt);
}

constexpr int64_t kFrame = 33'333;

}  // namespace test
