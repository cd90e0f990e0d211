/*
 * Turns screen points into control actions and runs the per-frame trigger and indicator work. A
 * tap searches the raycast targets from front to back, climbs from the graphic it hit to the
 * nearest Selectable, moves the focus and then delivers. Focus changes and trigger callbacks run
 * handlers that may destroy objects, so handles are kept across them and resolved again. contacts_
 * carries the overlaps from one check to the next, which is how a new contact is told from a
 * lasting one.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IndicatorTarget.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCollider2D.h"

namespace eng {

namespace {

// A parent's graphics go in before its children's, so the vector is in draw order. An inactive
// object or a disabled canvas cuts off its whole subtree.
void collect(const Object& o, std::vector<Graphic*>& out) {
    if (!o.alive() || !o.activeInHierarchy()) return;
    if (const Canvas* c = o.get<Canvas>(); c && !c->enabled()) return;
    for (Graphic* g : o.getAll<Graphic>())
        if (g->enabled() && g->raycastTarget) out.push_back(g);
    for (auto& child : o.children())
        collect(*child, out);
}

// Generation in the high half, index in the low half: generation 2 with index 5 gives 0x200000005.
// A slot reused under a new generation therefore gets a new key.
uint64_t key(const Component& c) {
    SlotId id = c.componentHandle().id();
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

}  // namespace

bool UiSystem::shownByCanvases(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (const Canvas* c = o->get<Canvas>(); c && !c->enabled()) return false;
    return true;
}

std::vector<Graphic*> UiSystem::raycastTargets() const {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because collect() reaches them through their root; listing them
    // as well would add their graphics twice.
    for (Canvas* c : world_.findObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas() && !c->object().isTemplate()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : roots)
        collect(c->object(), out);
    return out;
}

UiHit UiSystem::hitTest(glm::vec2 point) const {
    UiHit hit;
    auto targets = raycastTargets();
    // Walking backwards makes the first rectangle that holds the point the frontmost one. The
    // search ends there even if no Selectable is found above it, leaving receiver empty.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (!uiFrameOf((*it)->object()).contains(point)) continue;
        Object& o = (*it)->object();
        hit.target = o.handle();
        for (const Object* p = &o; p; p = p->parent())
            if (Selectable* s = p->get<Selectable>()) {
                hit.receiver = Handle<Component>(s);
                break;
            }
        break;
    }
    return hit;
}

UiHit UiSystem::tapAt(glm::vec2 point) {
    UiHit hit = hitTest(point);
    auto* control = dynamic_cast<Selectable*>(hit.receiver.get());
    InputField* f = focused();
    // A tap on empty space has a null control, so it ends the edit too.
    if (f && static_cast<Selectable*>(f) != control) focus(nullptr);
    control = dynamic_cast<Selectable*>(hit.receiver.get());  // the end of edit may have changed things
    if (control) hit.delivered = deliver(*control);
    return hit;
}

// Usability is checked before the focus moves, so a refused press leaves the current edit running;
// tapAt() ends the edit first, even when the control then refuses.
bool UiSystem::press(Selectable& control) {
    Handle<Component> h(&control);
    if (!control.usable()) return false;
    InputField* f = focused();
    if (f && static_cast<Selectable*>(f) != &control) focus(nullptr);
    auto* c = dynamic_cast<Selectable*>(h.get());
    return c && deliver(*c);
}

bool UiSystem::deliver(Selectable& control) {
    // Checked again because end-of-edit handlers may have disabled the control in the meantime.
    if (!control.usable()) return false;
    if (auto* b = dynamic_cast<Button*>(&control)) return b->click();
    if (auto* t = dynamic_cast<Toggle*>(&control)) return t->click();
    if (auto* f = dynamic_cast<InputField*>(&control)) {
        focus(f);
        return true;
    }
    return false;
}

InputField* UiSystem::focused() const {
    return dynamic_cast<InputField*>(focused_.get());
}

void UiSystem::focus(InputField* field) {
    InputField* old = dynamic_cast<InputField*>(focused_.get());
    if (old == field) return;
    // The move is stored before the end of edit runs, so a handler that asks focused() already
    // sees the new state.
    focused_ = field ? Handle<Component>(field) : Handle<Component>();
    if (old) old->runEndEdit();
}

void UiSystem::presentation(float, float) {
    checkTriggers();
    projectIndicators();
}

void UiSystem::projectIndicators() {
    auto targets = world_.findObjectsOfType<IndicatorTarget>();
    if (targets.empty()) return;
    Camera* cam = Camera::main(world_);
    if (!cam) return;
    glm::vec2 screen(static_cast<float>(world_.platform().screenWidth()),
                     static_cast<float>(world_.platform().screenHeight()));
    for (IndicatorTarget* t : targets)
        if (t->enabled()) t->project(cam->worldToScreenPoint(t->transform().position()), screen);
}

void UiSystem::checkTriggers() {
    std::vector<UiCollider2D*> live;
    for (UiCollider2D* c : world_.findObjectsOfType<UiCollider2D>())
        if (c->enabled() && !c->object().isTemplate()) live.push_back(c);
    std::vector<UiCollider2D::ScreenShape> shapes;
    // shapes runs parallel to live and is built once per collider: 4 colliders need 4 shapes for
    // their 6 pair tests.
    shapes.reserve(live.size());
    for (UiCollider2D* c : live)
        shapes.push_back(c->screenShape());

    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<Handle<UiCollider2D>, Handle<UiCollider2D>>> entered;
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            if (&live[i]->object() == &live[j]->object()) continue;
            if (!UiCollider2D::overlaps(shapes[i], shapes[j])) continue;
            const uint64_t a = key(*live[i]), b = key(*live[j]);
            // Ordering the two keys gives a pair the same entry whichever collider is listed
            // first, so a lasting overlap is not taken for a new one.
            const std::pair<uint64_t, uint64_t> k(std::min(a, b), std::max(a, b));
            now.insert(k);
            if (!contacts_.count(k)) entered.emplace_back(live[i], live[j]);
        }
    // Stored before any handler runs, so a handler that calls checkTriggers() does not enter the
    // same pairs again.
    contacts_ = std::move(now);
    for (auto& [ha, hb] : entered) {
        UiCollider2D* a = ha.get();
        UiCollider2D* b = hb.get();
        if (a && b) a->fireEnter(*b);
        a = ha.get();
        b = hb.get();
        if (a && b) b->fireEnter(*a);
    }
}

}  // namespace eng
