/*
 * Looks up a control on an object, asks it whether it can be used, and passes the action on to the
 * UiSystem or to the control itself. Handlers that run during an action may destroy objects, so
 * the actions hold a Handle across such calls and resolve it again afterwards. The two readers at
 * the end change nothing.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// An empty whyNotUsable() means usable, so success also clears whatever `why` held before.
template <class T>
T* control(Object& o, const char* kind, std::string& why) {
    T* c = o.get<T>();
    if (!c) {
        why = "no " + std::string(kind) + " on " + o.path();
        return nullptr;
    }
    why = c->whyNotUsable();
    return why.empty() ? c : nullptr;
}

}  // namespace

bool uiTap(Object& o, std::string& why) {
    Selectable* c = o.get<Button>();
    if (!c) c = o.get<Toggle>();
    if (!c) {
        why = "no button on " + o.path();
        return false;
    }
    why = c->whyNotUsable();
    if (!why.empty()) return false;
    o.world().system<UiSystem>().press(*c);
    return true;
}

bool uiType(Object& o, const std::string& text, std::string& why) {
    InputField* f = control<InputField>(o, "input field", why);
    if (!f) return false;
    // Pressing can end another field's edit, and setText can run code too; either may destroy this
    // field, so each step resolves the handle afresh.
    Handle<Component> h(f);
    o.world().system<UiSystem>().press(*f);
    if (auto* live = dynamic_cast<InputField*>(h.get())) live->setText(text);
    if (auto* live = dynamic_cast<InputField*>(h.get())) live->deactivate();
    return true;
}

bool uiToggle(Object& o, bool on, std::string& why) {
    Toggle* t = control<Toggle>(o, "toggle", why);
    if (!t) return false;
    if (t->isOn() == on) return true;
    Handle<Component> h(t);
    UiSystem& ui = o.world().system<UiSystem>();
    // The toggle is set directly instead of through press(), so the focused field's edit has to be
    // ended here.
    if (InputField* f = ui.focused()) f->deactivate();
    auto* live = dynamic_cast<Toggle*>(h.get());
    if (!live) {
        why = o.path() + " was destroyed";
        return false;
    }
    if (!live->setIsOn(on)) {
        why = "the toggle group of " + o.path() + " does not allow switching it off";
        return false;
    }
    return true;
}

std::optional<std::string> uiText(const Object& o) {
    if (const InputField* f = o.get<InputField>()) return f->text();
    if (const Text* t = o.getInChildren<Text>(true)) return t->text;
    return std::nullopt;
}

std::optional<float> uiFill(const Object& o) {
    if (const Image* i = o.getInChildren<Image>(true)) return i->fillAmount();
    return std::nullopt;
}

}  // namespace eng
