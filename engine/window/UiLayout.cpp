#include "engine/window/UiLayout.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

Selectable* controlAbove(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (Selectable* s = p->get<Selectable>()) return s;
    return nullptr;
}

void collectFrom(const Object& o, std::vector<UiItem>& out) {
    if (!o.alive() || !o.activeInHierarchy()) return;
    if (const Canvas* c = o.get<Canvas>(); c && !c->enabled()) return;
    for (Graphic* g : o.getAll<Graphic>()) {
        if (!g->enabled()) continue;
        UiItem item;
        item.corners = uiFrameOf(o).screenCorners();
        item.color = g->color;
        item.name = o.name;
        item.object = o.handle();
        if (auto* t = dynamic_cast<Text*>(g)) {
            item.kind = UiItem::Kind::Text;
            item.text = t->text;
            item.fontSize = t->fontSize;
        } else if (auto* img = dynamic_cast<Image*>(g)) {
            item.fill = img->fillAmount();
        }
        if (Selectable* s = controlAbove(o)) {
            item.control = Handle<Selectable>(s);
            item.usable = s->usable();
        }
        out.push_back(std::move(item));
    }
    for (const auto& child : o.children())
        collectFrom(*child, out);
}

}  // namespace

UiLayout UiLayout::collect(World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.findObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas() && !c->object().isTemplate()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    UiLayout layout;
    for (Canvas* c : roots)
        collectFrom(c->object(), layout.items);
    return layout;
}

std::vector<Handle<Selectable>> UiLayout::usableControls() const {
    std::vector<Handle<Selectable>> out;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->usable || !it->control) continue;
        if (std::find(out.begin(), out.end(), it->control) == out.end()) out.push_back(it->control);
    }
    return out;
}

}  // namespace eng
