/*
 * Lays out the canvas's tree each frame if something in it changed, then compares the finger with
 * the last frame to tell a press, a move or a release. A press records the button and the drag
 * target found above the hit object; passing the drag threshold drops the button, so a gesture
 * ends as a tap or a drag, not both. Hit tests cover the whole engine, so a canvas ignores presses
 * and wheel turns that land outside its own tree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {
void CollectCanvases(const Object& o, std::vector<Canvas*>& found) {
    // An inactive object hides its whole subtree, while a disabled canvas is only left out itself:
    // canvases below it are still found.
    if (!o.activeSelf() || o.isDestroying()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->enabled) found.push_back(c);
    for (auto& child : o.children()) CollectCanvases(*child, found);
}

void FollowParents(Object& o, std::vector<std::pair<GridLayout*, GridLayout::Settings>>& grids) {
    // A grid first places its children and takes its height, then everything follows.
    if (auto* grid = o.GetComponent<GridLayout>()) {
        // Recorded even while the grid is disabled, since StillLaidOut compares the settings of
        // every grid the pass met.
        grids.emplace_back(grid, grid->settings());
        if (grid->enabled) grid->Arrange();
    }
    // Parents come before children, because a child's reference point depends on its parent's
    // size.
    if (auto* r = o.GetComponent<RectTransform>()) r->FollowParent();
    for (auto& child : o.children()) FollowParents(*child, grids);
}

bool IsUnder(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

/// The nearest component of type T from `o` up to `top`, enabled or not.
template <class T>
T* Nearest(Object* o, const Object& top) {
    for (; o; o = o->parent()) {
        // A disabled component ends the search too, so callers check `enabled` themselves and a
        // disabled button shields any button above it.
        if (auto* c = o->GetComponent<T>()) return c;
        if (o == &top) break;
    }
    return nullptr;
}

Object* NearestDragger(Object* o, const Object& top) {
    for (; o; o = o->parent()) {
        auto* area = o->GetComponent<DragArea>();
        auto* scroll = o->GetComponent<ScrollView>();
        // Unlike Nearest, this passes over disabled components and goes on to the next ancestor.
        if ((area && area->enabled) || (scroll && scroll->enabled)) return o;
        if (o == &top) break;
    }
    return nullptr;
}
}  // namespace

Canvas& Canvas::Create(Engine& engine, std::string name) {
    Object& o = engine.CreateObject(std::move(name));
    o.SetTag(tag);
    o.AddComponent<RectTransform>();
    auto& canvas = o.AddComponent<Canvas>();
    canvas.Layout();
    return canvas;
}

std::vector<Canvas*> Canvas::InDrawOrder(const Engine& engine) {
    std::vector<Canvas*> found;
    for (auto& root : engine.roots()) CollectCanvases(*root, found);
    // The stable sort keeps tree order among canvases with the same sortingOrder.
    std::stable_sort(found.begin(), found.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

bool Canvas::TakesTouch(const Engine& engine, Vec2 screenPoint) {
    Object* hit = HitTest(engine, screenPoint);
    if (!hit) return false;
    Object* top = hit;
    while (top->parent()) top = top->parent();
    auto* button = Nearest<Button>(hit, *top);
    return (button && button->enabled && button->interactable) || NearestDragger(hit, *top);
}

// A screen 540 pixels wide gives 0.5, so 10 layout units cover 5 pixels.
float Canvas::scale() const { return engine().screen().width / referenceWidth; }

Vec2 Canvas::size() const {
    const Screen& screen = engine().screen();
    // For a 540 x 1200 screen the scale is 0.5 and the size 1080 x 2400.
    return {referenceWidth, screen.height / scale()};
}

void Canvas::Created() {
    if (!object().GetComponent<RectTransform>()) object().AddComponent<RectTransform>();
    Layout();
}

// Grids are compared by their settings; the layout-change count covers everything else (a
// grid destroyed since counts too, so the pointers are still good while it holds).
bool Canvas::StillLaidOut() const {
    const LaidOut& l = laidOut_;
    const Screen& screen = engine().screen();
    const Object* parent = object().parent();
    // Must stay ahead of the grid loop: an equal change count is what makes the stored grid
    // pointers usable. The count starts at its largest value, so the first pass is not skipped.
    if (l.changes != engine().layoutChanges() || l.width != screen.width || l.height != screen.height) return false;
    if (object().localPosition() != l.localPosition || object().localScale() != l.localScale ||
        object().localRotation() != l.localRotation)
        return false;
    if (parent && (parent->position() != l.parentPosition || parent->lossyScale() != l.parentScale ||
                   parent->rotation() != l.parentRotation))
        return false;
    for (auto& [grid, settings] : l.grids)
        if (!(grid->settings() == settings)) return false;
    return true;
}

void Canvas::Layout() {
    auto* rect = object().GetComponent<RectTransform>();
    if (!rect || StillLaidOut()) return;
    const Screen& screen = engine().screen();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size());
    // A canvas under a scaled object (an enemy's health bar) still takes the screen's scale.
    Vec2 outer = object().parent() ? object().parent()->lossyScale() : Vec2{1, 1};
    float s = scale();
    // Divides the outer scale out: under a parent scaled by 2 on a screen with scale 0.5, the
    // local scale is 0.25 and the world scale 0.5 again. A zero outer scale cannot be divided out,
    // so the plain screen scale is used.
    object().SetLocalScale({outer.x != 0 ? s / outer.x : s, outer.y != 0 ? s / outer.y : s});
    object().SetPosition({screen.width * 0.5f, screen.height * 0.5f});
    LaidOut& l = laidOut_;
    l.grids.clear();
    FollowParents(object(), l.grids);
    // Taken after the pass, whose own moves count as laid out.
    const Object* parent = object().parent();
    l.changes = engine().layoutChanges();
    l.width = screen.width;
    l.height = screen.height;
    l.localPosition = object().localPosition();
    l.localScale = object().localScale();
    l.localRotation = object().localRotation();
    if (parent) {
        l.parentPosition = parent->position();
        l.parentScale = parent->lossyScale();
        l.parentRotation = parent->rotation();
    }
}

void Canvas::Frame() {
    // Layout comes first so that the hit tests below see this frame's rectangles.
    Layout();
    Input& input = engine().input();
    bool down = input.touchCount() > 0;
    Vec2 position = input.touchPosition();
    if (down && !fingerWasDown_)
        FingerDown(position);
    else if (down)
        FingerMoved(position);
    else if (fingerWasDown_)
        FingerUp();
    fingerWasDown_ = down;
    if (float notches = input.wheel(); notches != 0) Wheel(notches, input.wheelPosition());
}

void Canvas::Wheel(float notches, Vec2 position) {
    Object* hit = HitTest(engine(), position);
    if (!hit || !IsUnder(hit, object())) return;
    for (Object* o = hit; o; o = o->parent()) {
        // A disabled scroll view lets the wheel turn through to one further up, as far as the
        // canvas's own object.
        if (auto* scroll = o->GetComponent<ScrollView>(); scroll && scroll->enabled) {
            scroll->Wheel(notches);
            return;
        }
        if (o == &object()) return;
    }
}

void Canvas::FingerDown(Vec2 position) {
    press_ = {};
    Object* hit = HitTest(engine(), position);
    if (!hit || !IsUnder(hit, object())) return;
    press_.start = press_.last = position;
    if (auto* button = Nearest<Button>(hit, object()); button && button->enabled) {
        if (button->interactable) {
            press_.button = &button->object();
            button->SetPressed(true);
        } else if (button->hasRefusedHandlers()) {
            press_.button = &button->object();
            press_.refused = true;
        }
    }
    // A button inside a scroll view records both: the finger's later movement decides which of
    // them gets the gesture.
    if (Object* dragger = NearestDragger(hit, object())) {
        press_.dragger = dragger;
        if (auto* scroll = dragger->GetComponent<ScrollView>()) scroll->StopMovement();
    }
}

void Canvas::FingerMoved(Vec2 position) {
    if (!press_.button && !press_.dragger) return;
    Vec2 delta = position - press_.last;
    // The threshold is in layout units and positions are in pixels, hence the scale: at scale 0.5
    // a drag starts 5 pixels from the press. The distance is measured from the press point, so
    // slow movement adds up over frames.
    if (!press_.dragging && press_.dragger && Vec2::Distance(position, press_.start) >= dragThreshold * scale()) {
        // A drag takes the gesture over: the button's tap no longer counts.
        press_.dragging = true;
        if (Object* b = press_.button.get())
            if (auto* button = b->GetComponent<Button>()) button->SetPressed(false);
        press_.button = nullptr;
        // Begin is reported at the previous point without movement; the Move sent just below then
        // carries this frame's whole step.
        SendDrag(DragPhase::Begin, press_.last, {});
    }
    if (press_.dragging && delta != Vec2{}) SendDrag(DragPhase::Move, position, delta);
    press_.last = position;
}

void Canvas::FingerUp() {
    if (press_.dragging) SendDrag(DragPhase::End, press_.last, {});
    if (Object* o = press_.button.get()) {
        auto* button = o->GetComponent<Button>();
        if (button) button->SetPressed(false);
        // The release is tested at the last known point. A hit on a child of the button, such as
        // its label, counts as well, and no hit at all counts as a miss.
        Object* hit = HitTest(engine(), press_.last);
        bool tapped = button && button->enabled && o->activeInHierarchy() && IsUnder(hit, *o);
        // The button must be in the same state at release as at the press: one that became
        // interactable, or stopped being so, under the finger runs neither set of handlers.
        if (tapped && button->interactable && !press_.refused) {
            onButtonClicked.Raise();
            button->Click();
        } else if (tapped && !button->interactable && press_.refused) {
            button->Refuse();
        }
    }
    press_ = {};
}

void Canvas::SendDrag(DragPhase phase, Vec2 position, Vec2 delta) {
    // The reference reads as empty if the drag target was destroyed during the gesture, and the
    // rest of the drag is then dropped.
    Object* o = press_.dragger.get();
    if (!o) return;
    PointerEvent e{position, delta, press_.start};
    if (auto* area = o->GetComponent<DragArea>(); area && area->enabled) {
        auto& handler = phase == DragPhase::Begin ? area->onBeginDrag : phase == DragPhase::Move ? area->onDrag : area->onEndDrag;
        if (handler) handler(e);
    }
    // Not an alternative to the drag area: an object carrying both gets the event in both.
    if (auto* scroll = o->GetComponent<ScrollView>(); scroll && scroll->enabled) {
        if (phase == DragPhase::Begin)
            scroll->BeginDrag(e);
        else if (phase == DragPhase::Move)
            scroll->Drag(e);
        else
            scroll->EndDrag(e);
    }
}

}  // namespace platform
