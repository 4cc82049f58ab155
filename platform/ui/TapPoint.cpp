/*
 * Resolves a name or path to a button, brings it into view and returns the screen point that taps
 * it. The steps depend on their order: layout settles the rectangles before scrolling measures
 * them, and the centre is taken after scrolling has moved it. A hit test at that point then
 * confirms that nothing else would receive the tap.
 */
#include "platform/ui/TapPoint.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {
Vec2 Centre(const RectTransform& rect) {
    Rect r = rect.rect();
    return rect.LocalToScreen({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

/// Scrolls each scroll view between `o` and the canvas so that `o`'s centre lies in its viewport.
void ScrollIntoView(const Object& o, const RectTransform& rect) {
    for (Object* up = o.parent(); up; up = up->parent())
        if (auto* scroll = up->GetComponent<ScrollView>()) scroll->CentreOn(rect);
}

// An object counts as under itself, so a hit on the button or on a child such as its label passes;
// a null `o` gives false.
bool IsUnder(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Searches depth first, so a match deep inside an earlier child wins over a later direct child.
// Inactive or dying branches are skipped whole.
Object* FindDescendant(const Object& o, std::string_view name) {
    for (auto& child : o.children()) {
        if (!child->activeSelf() || child->isDestroying()) continue;
        if (child->name() == name) return child.get();
        if (Object* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Object* FindByPath(const Engine& engine, std::string_view path) {
    std::size_t slash = path.find('/');
    // Without a slash, substr takes the whole path and the loop below does not run.
    Object* o = engine.Find(path.substr(0, slash));
    while (o && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        o = FindDescendant(*o, path.substr(0, slash));
    }
    return o;
}

std::optional<Vec2> TapPoint(Engine& engine, std::string_view name) {
    Object* o = FindByPath(engine, name);
    if (!o || !o->GetComponent<Button>()) return std::nullopt;
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    for (Canvas* canvas : Canvas::InDrawOrder(engine)) canvas->Layout();
    ScrollIntoView(*o, *rect);
    Vec2 point = Centre(*rect);
    if (!IsUnder(HitTest(engine, point), *o)) return std::nullopt;
    return point;
}

}  // namespace platform
