#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace platform {

bool Contains(const Rect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

namespace {
template <class T>
T* Enabled(const Object& o) {
    T* c = o.GetComponent<T>();
    return c && c->enabled ? c : nullptr;
}

void Visit(Object& o, float alpha, Rect clip, const std::function<void(const UiNode&)>& visit) {
    if (!o.activeSelf() || o.isDestroying()) return;
    if (auto* group = Enabled<AlphaGroup>(o)) alpha *= group->alpha;
    auto* rect = o.GetComponent<RectTransform>();
    auto* scroll = Enabled<ScrollView>(o);
    if (scroll && scroll->clip && rect) clip = Intersect(clip, rect->screenRect());
    visit(UiNode{o, rect, alpha, clip});
    for (auto& child : o.children()) Visit(*child, alpha, clip, visit);
}

bool TakesTaps(const Object& o) {
    for (auto* g : o.GetComponents<Graphic>())
        if (g->enabled && g->raycastTarget) return true;
    return Enabled<Button>(o) || Enabled<DragArea>(o) || Enabled<ScrollView>(o);
}
}  // namespace

void VisitUi(const Canvas& canvas, const std::function<void(const UiNode&)>& visit) {
    const Screen& screen = canvas.engine().screen();
    Rect whole{0, 0, float(screen.width), float(screen.height)};
    if (!canvas.object().activeInHierarchy()) return;
    Visit(canvas.object(), 1, whole, visit);
}

Vec2 TouchSize(const Object& o) {
    const Button* button = Enabled<Button>(o);
    return button ? button->touchSize : Vec2{};
}

Object* HitTest(const Engine& engine, Vec2 point) {
    auto canvases = Canvas::InDrawOrder(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // The topmost rectangle under the point, else the topmost touch margin around one.
        Object *top = nullptr, *near = nullptr;
        VisitUi(**it, [&](const UiNode& n) {
            if (!n.rect || !TakesTaps(n.object) || !Contains(n.clip, point)) return;
            if (n.rect->ContainsScreenPoint(point)) top = &n.object;
            else if (n.rect->ContainsScreenPoint(point, TouchSize(n.object))) near = &n.object;
        });
        if (top || near) return top ? top : near;
    }
    return nullptr;
}

}  // namespace platform
