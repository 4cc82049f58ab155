#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"

namespace platform {

class AlphaGroup;
class Button;
class Canvas;
class Engine;
class Image;
class Label;
class Object;
class RectTransform;
class ScrollView;

/// What an object of the UI draws: its images and labels, in the order of its components.
struct UiGraphic {
    const Image* image = nullptr;
    const Label* label = nullptr;
};

/// One active object of a canvas subtree, as drawing and taps see it.
struct UiNode {
    Object& object;
    RectTransform* rect;  ///< nullptr for objects without a layout rectangle
    float alpha;          ///< product of the alpha groups from the canvas down
    Rect clip;            ///< screen area it may show in (scroll views clip)
    const std::vector<UiGraphic>& graphics;
    Button* button;     ///< the object's button, if any
    std::size_t index;  ///< its place in the walk (in an outline: the same while it holds)
};

/// A canvas subtree flattened in tree order with what drawing and taps look for on each object,
/// so that walking it frame after frame searches no object for its components. It holds while the
/// engine's layout change count stays as it was when it was made: objects and components come,
/// go and switch on or off only with a change of that count.
class UiOutline {
public:
    explicit UiOutline(const Canvas& canvas);
    /// The engine's layout change count it was made at.
    std::uint64_t changes() const { return changes_; }
    const Canvas& canvas() const { return *canvas_; }
    /// Visits the objects in tree order (the drawing order), parents first, with their alpha and
    /// clip as they are now.
    void Visit(const std::function<void(const UiNode&)>& visit) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Object* object;
        int parent;  ///< index of the parent's entry; -1 for the canvas's own object
        RectTransform* rect;
        AlphaGroup* group;
        ScrollView* scroll;
        Button* button;
        std::vector<UiGraphic> graphics;
    };
    void Add(Object& o, int parent);

    const Canvas* canvas_;
    std::uint64_t changes_;
    std::vector<Entry> entries_;
};

/// Visits a canvas subtree in tree order (the drawing order), parents first.
void VisitUi(const Canvas& canvas, const std::function<void(const UiNode&)>& visit);

/// The topmost object under a screen point over every canvas that takes taps: one with a
/// graphic that is a raycast target, a button, a drag area or a scroll view; where none lies
/// under it, the topmost button whose touch area (`Button::touchSize`) does. nullptr if none.
Object* HitTest(const Engine& engine, Vec2 screenPoint);

/// The least touch area of an object's enabled button (layout units), or none.
Vec2 TouchSize(const Object& o);

/// The overlap of two rectangles (empty size when they miss each other).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace platform
