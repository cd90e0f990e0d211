#include "engine/window/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

constexpr float kCellAspect = 2.5f;  // width / height a grid cell aims at
constexpr float kGap = 3.0f;         // pixels between cells
// a canvas in the world at 10 m, in screen pixels (nearer is larger)
constexpr float kWorldCanvasWidth = 240.0f;
constexpr float kWorldCanvasHeight = 80.0f;

struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
};

Selectable* controlAbove(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (Selectable* s = p->get<Selectable>()) return s;
    return nullptr;
}

bool shown(const Object& o) {
    if (!o.alive() || !o.activeInHierarchy()) return false;
    const Canvas* c = o.get<Canvas>();
    return !c || c->enabled();
}

bool drawsItself(const Object& o) {
    for (Graphic* g : o.getAll<Graphic>())
        if (g->enabled()) return true;
    return false;
}

bool hasContent(const Object& o) {
    if (!shown(o)) return false;
    if (drawsItself(o)) return true;
    for (const auto& c : o.children())
        if (hasContent(*c)) return true;
    return false;
}

// Placed by the scene: a RectTransform with anchors or a size of its own (not the defaults).
bool placed(const Object& o) {
    const RectTransform* rt = o.get<RectTransform>();
    if (!rt) return false;
    const glm::vec2 centre(0.5f);
    return rt->anchorMin != centre || rt->anchorMax != centre || rt->sizeDelta != glm::vec2(100.0f);
}

Box boundsOf(const std::array<glm::vec2, 4>& q) {
    Box b{q[0], q[0]};
    for (const glm::vec2& p : q) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

class Builder {
public:
    explicit Builder(std::vector<UiItem>& out) : out_(out) {}

    // The root canvases over the whole screen, their unplaced content in one grid.
    void screen(const std::vector<const Object*>& roots, glm::vec2 size) {
        if (roots.empty()) return;
        Frame f;
        f.kit = uiFrameOf(*roots.front());
        f.drawn = {glm::vec2(0.0f), size};
        group(roots, f, true);
    }

    // A canvas on an object in the world, drawn around that object's place on the screen.
    void world(const Object& canvas, const Box& box) {
        if (!hasContent(canvas)) return;
        Frame f;
        f.kit = uiFrameOf(canvas);
        f.drawn = box;
        element(canvas, f, box);
    }

private:
    // Where an object's parent is: the kit's frame and the drawn rectangle it is mapped onto.
    struct Frame {
        UiFrame kit;
        Box drawn;
    };

    // A kit point under the frame, moved onto the drawn rectangle.
    static glm::vec2 remap(const Frame& f, glm::vec2 p) {
        const auto k = boundsOf(f.kit.screenCorners());
        const glm::vec2 ks = glm::max(k.size(), glm::vec2(1e-3f));
        return f.drawn.min + (p - k.min) / ks * f.drawn.size();
    }

    // Draws o at `box` (an unplaced object's cell) or at its kit place mapped through `parent`.
    void element(const Object& o, const Frame& parent, const Box& box) {
        std::array<glm::vec2, 4> corners;
        if (placed(o)) {
            corners = uiFrameOf(o).screenCorners();
            for (glm::vec2& c : corners)
                c = remap(parent, c);
        } else {
            corners = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
        }
        for (Graphic* g : o.getAll<Graphic>())
            if (g->enabled()) add(o, *g, corners);
        Frame self;
        self.kit = uiFrameOf(o);
        self.drawn = boundsOf(corners);
        group({&o}, self, false);
    }

    // The content of the containers (their children, or for the screen the root canvases
    // themselves): unplaced ones in one grid over the frame's rectangle, then the placed ones.
    void group(const std::vector<const Object*>& containers, const Frame& self, bool containersAreCells) {
        std::vector<const Object*> cells;
        forContent(containers, containersAreCells, [&](const Object& c) { consider(c, cells); });
        const int n = static_cast<int>(cells.size());
        const glm::vec2 size = self.drawn.size();
        int cols = 1;
        if (n > 1 && size.y > 0) {
            cols = static_cast<int>(
                std::lround(std::sqrt(static_cast<float>(n) * size.x / size.y / kCellAspect)));
            cols = std::clamp(cols, 1, n);
        }
        const int rows = n > 0 ? (n + cols - 1) / cols : 1;
        const glm::vec2 cell(size.x / static_cast<float>(cols), size.y / static_cast<float>(rows));
        const glm::vec2 gap = n > 1 ? glm::vec2(kGap) : glm::vec2(0.0f);
        for (int i = 0; i < n; ++i) {
            const Object& c = *cells[static_cast<std::size_t>(i)];
            // top-left first, rows downwards
            const int col = i % cols, row = i / cols;
            const glm::vec2 at(self.drawn.min.x + cell.x * static_cast<float>(col),
                               self.drawn.max.y - cell.y * static_cast<float>(row + 1));
            // the kit's offset of the child from its parent (a tween sliding a panel in, say)
            glm::vec2 offset(0.0f);
            if (c.parent()) offset = uiFrameOf(c).screenCenter() - uiFrameOf(*c.parent()).screenCenter();
            element(c, self, Box{at + gap * 0.5f + offset, at + cell - gap * 0.5f + offset});
        }
        forContent(containers, containersAreCells, [&](const Object& c) { placedIn(c, self); });
    }

    // Each container itself, or each of its children.
    template <class F>
    static void forContent(const std::vector<const Object*>& containers, bool themselves, F&& f) {
        for (const Object* c : containers) {
            if (themselves)
                f(*c);
            else
                for (const auto& child : c->children())
                    f(*child);
        }
    }

    // An unplaced object with something to show is a cell; a bare container's content joins in.
    static void consider(const Object& c, std::vector<const Object*>& cells) {
        if (!hasContent(c) || placed(c)) return;
        if (drawsItself(c)) {
            cells.push_back(&c);
            return;
        }
        for (const auto& child : c.children())
            consider(*child, cells);
    }

    // A placed object is drawn where the kit has it; a bare container's placed content likewise.
    void placedIn(const Object& c, const Frame& self) {
        if (!shown(c)) return;
        if (placed(c)) {
            element(c, self, self.drawn);
            return;
        }
        if (drawsItself(c)) return;  // a cell: drawn with its content already
        for (const auto& child : c.children())
            placedIn(*child, self);
    }

    void add(const Object& o, Graphic& g, const std::array<glm::vec2, 4>& corners) {
        UiItem item;
        item.corners = corners;
        item.color = g.color;
        item.name = o.name;
        item.object = o.handle();
        if (auto* t = dynamic_cast<Text*>(&g)) {
            item.kind = UiItem::Kind::Text;
            item.text = t->text;
            item.fontSize = t->fontSize;
        } else if (auto* img = dynamic_cast<Image*>(&g)) {
            item.fill = img->fillAmount();
        }
        if (Selectable* s = controlAbove(o)) {
            item.control = Handle<Selectable>(s);
            item.usable = s->usable();
        }
        out_.push_back(std::move(item));
    }

    std::vector<UiItem>& out_;
};

bool inside(const std::array<glm::vec2, 4>& q, glm::vec2 p) {
    // convex, counter-clockwise corners: inside when left of every edge
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 a = q[i], b = q[(i + 1) % 4];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
}

}  // namespace

UiLayout UiLayout::collect(World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.findObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas() && !c->object().isTemplate()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    // a canvas at the top of the tree lies over the screen; one on an object of the world (a sign,
    // a marker) stands where that object is seen
    std::vector<const Object*> overScreen, inWorld;
    for (Canvas* c : roots)
        (c->object().parent() ? inWorld : overScreen).push_back(&c->object());
    UiLayout layout;
    Builder build(layout.items);
    build.screen(overScreen, glm::vec2(static_cast<float>(world.platform().screenWidth()),
                                       static_cast<float>(world.platform().screenHeight())));
    const Camera* cam = Camera::main(world);
    for (const Object* o : inWorld) {
        if (!cam) break;
        const glm::vec3 p = cam->worldToScreenPoint(o->transform().position());
        if (p.z < cam->nearClipPlane) continue;  // behind the camera
        const float scale = std::clamp(10.0f / p.z, 0.3f, 1.5f);
        const glm::vec2 half = glm::vec2(kWorldCanvasWidth, kWorldCanvasHeight) * 0.5f * scale;
        build.world(*o, Box{glm::vec2(p) - half, glm::vec2(p) + half});
    }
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

Handle<Selectable> UiLayout::controlAt(glm::vec2 p) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->control && inside(it->corners, p)) return it->control;
    return {};
}

}  // namespace eng
