/*
 * Replays one InputFrame on the touch and UI systems inside a single guarded call: stick, look,
 * button edges, typed text, then picked controls. The axes last sent per joystick name stay in
 * sent_ between calls, so one WindowInput has to live across frames for changes and returns to
 * rest to be noticed. Refused presses come back as lines of text.
 */
#include "engine/window/WindowInput.h"

#include <set>

#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchPad.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace eng {

std::vector<std::string> WindowInput::apply(World& world, const InputFrame& in) {
    std::vector<std::string> said;
    world.guard(nullptr, "window input", [&] {
        auto& touch = world.system<TouchInput>();
        glm::vec2 stick = in.stick;
        // W and D together give (1, 1), length about 1.41, scaled here to about (0.71, 0.71). The
        // test also keeps a zero stick away from normalize, which would divide by zero.
        if (glm::length(stick) > 1.0f) stick = glm::normalize(stick);
        std::set<std::string> shown;
        for (Joystick* j : world.findObjectsOfType<Joystick>())
            if (j->enabled() && !j->object().isTemplate()) shown.insert(j->joystickName);
        if (shown.empty()) shown.insert("");
        // a stick that leaves the screen while held comes back to rest, as a lifted finger
        for (auto& [name, axes] : sent_)
            if (!shown.contains(name) && axes != glm::vec2(0.0f)) {
                touch.setJoystick(glm::vec2(0.0f), name);
                // Recording the rest position stops a resend next frame and lets a still held
                // stick be sent again when the joystick returns.
                axes = glm::vec2(0.0f);
            }
        for (const std::string& name : shown) {
            glm::vec2& axes = sent_[name];
            if (axes == stick) continue;
            touch.setJoystick(stick, name);
            axes = stick;
        }
        if (in.look != glm::vec2(0.0f)) {
            // A set, so two pads sharing a name get the drag once, not doubled.
            std::set<std::string> pads;
            for (TouchPad* p : world.findObjectsOfType<TouchPad>())
                if (p->enabled() && !p->object().isTemplate()) pads.insert(p->padName);
            for (const std::string& n : pads)
                touch.look(n, in.look);
        }
        for (const InputFrame::Edge& e : in.buttons) {
            if (!e.down) {
                touch.release(e.button);
                continue;
            }
            std::string why = touch.whyNotPressable(e.button);
            if (why.empty())
                touch.press(e.button);
            else
                said.push_back("cannot press " + e.button + ": " + why);
        }
        auto& ui = world.system<UiSystem>();
        // typed into the field that had the focus while the keys went down, before a tap moves the focus
        if (InputField* f = ui.focused(); f && (in.erase > 0 || !in.typed.empty() || in.submit)) {
            // Edits a copy and sets it once. Erasing 1 from "né" drops the continuation byte of é,
            // then its lead byte, leaving "n".
            std::string text = f->text();
            for (int i = 0; i < in.erase && !text.empty(); ++i) {
                // one code point: continuation bytes, then its first byte
                while (text.size() > 1 && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
                    text.pop_back();
                text.pop_back();
            }
            f->setText(text + in.typed);
            if (in.submit) ui.focus(nullptr);
        }
        for (const Handle<Selectable>& c : in.controls) {
            // A handle that no longer resolves is skipped without a message.
            Selectable* s = c.get();
            if (!s) continue;
            if (!ui.press(*s)) said.push_back("cannot tap " + s->object().path() + ": " + s->whyNotUsable());
        }
    });
    return said;
}

}  // namespace eng
