/*
 * Flattens a canvas's active objects into a list and walks it for drawing and for finding what a
 * tap hits. `UiOutline` caches the component pointers, while alpha, clipping and enabled flags are
 * read on each visit. `HitTest` walks the canvases from the front one back, using the same clips
 * that visitors receive.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace platform {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles apart give a negative span, clamped to 0: x from 0 to 10 against 20 to 30 yields
    // width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

namespace {
template <class T>
T* Enabled(const Object& o) {
    T* c = o.GetComponent<T>();
    return c && c->enabled ? c : nullptr;
}

bool TakesTaps(const Object& o) {
    for (auto* g : o.GetComponents<Graphic>())
        if (g->enabled && g->raycastTarget) return true;
    return Enabled<Button>(o) || Enabled<DragArea>(o) || Enabled<ScrollView>(o);
}
}  // namespace

UiOutline::UiOutline(const Canvas& canvas) : canvas_(&canvas), changes_(canvas.engine().layoutChanges()) {
    if (canvas.object().activeInHierarchy()) Add(canvas.object(), -1);
}

void UiOutline::Add(Object& o, int parent) {
    // Returning here leaves out the whole subtree, so testing `activeSelf` is enough for
    // descendants: their ancestors have already passed.
    if (!o.activeSelf() || o.isDestroying()) return;
    Entry e{&o,
            parent,
            o.GetComponent<RectTransform>(),
            o.GetComponent<AlphaGroup>(),
            o.GetComponent<ScrollView>(),
            o.GetComponent<Button>(),
            {}};
    for (auto& c : o.components()) {
        if (auto* image = dynamic_cast<const Image*>(c.get()))
            e.graphics.push_back({image, nullptr});
        else if (auto* label = dynamic_cast<const Label*>(c.get()))
            e.graphics.push_back({nullptr, label});
    }
    // An index rather than a pointer, since `entries_` may reallocate as children are added.
    int self = int(entries_.size());
    entries_.push_back(std::move(e));
    for (auto& child : o.children()) Add(*child, self);
}

void UiOutline::Visit(const std::function<void(const UiNode&)>& visit) const {
    const Screen& screen = canvas_->engine().screen();
    struct State {
        float alpha;
        Rect clip;
    };
    std::vector<State> states(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // Parents stand before their children in the list, so the parent's state is already filled
        // in. Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
        State s = e.parent < 0 ? State{1, {0, 0, float(screen.width), float(screen.height)}} : states[std::size_t(e.parent)];
        if (e.group && e.group->enabled) s.alpha *= e.group->alpha;
        if (e.scroll && e.scroll->enabled && e.scroll->clip && e.rect) s.clip = Intersect(s.clip, e.rect->screenRect());
        states[i] = s;
        visit(UiNode{*e.object, e.rect, s.alpha, s.clip, e.graphics, e.button, i});
    }
}

void VisitUi(const Canvas& canvas, const std::function<void(const UiNode&)>& visit) { UiOutline(canvas).Visit(visit); }

Vec2 TouchSize(const Object& o) {
    const Button* button = Enabled<Button>(o);
    return button ? button->touchSize : Vec2{};
}

Object* HitTest(const Engine& engine, Vec2 point) {
    auto canvases = Canvas::InDrawOrder(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // The topmost rectangle under the point, else the topmost touch margin around one.
        Object *top = nullptr, *near = nullptr;
        // Later nodes are drawn over earlier ones, so the last match wins. An exact hit beats a
        // touch margin within one canvas, but a margin in a front canvas beats an exact hit in one
        // behind. The clip limits margins too.
        VisitUi(**it, [&](const UiNode& n) {
            if (!n.rect || !TakesTaps(n.object) || !n.clip.Contains(point)) return;
            if (n.rect->ContainsScreenPoint(point))
                top = &n.object;
            else if (n.rect->ContainsScreenPoint(point, TouchSize(n.object)))
                near = &n.object;
        });
        if (top || near) return top ? top : near;
    }
    return nullptr;
}

}  // namespace platform
