#pragma once
// Shared pieces of the UI, input and vehicle tests: a world with the UI classes registered, a probe
// component whose by-name methods write into a journal, and builders for canvases and elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/all/EngineClasses.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

constexpr int64_t kFrame = 33'333;

class Probe : public eng::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void write(const std::string& s) {
        if (journal) journal->push_back(s);
    }
    void note(std::string s) { write(s); }
    void flag(bool b) { write(b ? "on" : "off"); }
    void text(std::string s) { write("text:" + s); }
    void hit(eng::Object* o) { write(o ? "hit:" + o->name : "hit:none"); }
    void ping() { write("ping"); }
};

inline void registerProbe(eng::Registry& r) {
    r.add<Probe>("Probe")
        .method("note", &Probe::note)
        .method("flag", &Probe::flag)
        .method("text", &Probe::text)
        .method("hit", &Probe::hit)
        .method("ping", &Probe::ping);
}

// A fresh world per scene, so table cases never share state.
struct UiScene {
    eng::World w;
    std::vector<std::string> journal;
    Probe* probe = nullptr;

    UiScene() {
        registerEngineClasses(w.registry());
        registerProbe(w.registry());
        w.platform().setScreenSize(800, 600);
        probe = w.createObject("Probe")->add<Probe>();
        probe->journal = &journal;
    }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    eng::Binding bind(const std::string& method, eng::MethodArg arg = {}) {
        eng::Binding b;
        b.target = probe->object().handle();
        b.targetPath = probe->object().path();
        b.className = "Probe";
        b.method = method;
        b.arg = std::move(arg);
        return b;
    }

    // A UI element with a rect transform: anchored at the parent's centre, pivot in the middle.
    eng::Object* element(const std::string& name, eng::Object* parent, glm::vec2 pos, glm::vec2 size) {
        eng::Object* o = w.createObject(name, parent);
        auto* rt = o->add<eng::RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return o;
    }

    std::string joined() const {
        std::string s;
        for (auto& l : journal)
            s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

}  // namespace uitest
