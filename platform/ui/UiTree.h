#pragma once
#include <functional>

#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"

namespace platform {

class Canvas;
class Engine;
class Object;
class RectTransform;

/// One active object of a canvas subtree, as drawing and taps see it.
struct UiNode {
    Object& object;
    RectTransform* rect;  ///< nullptr for objects without a layout rectangle
    float alpha;          ///< product of the alpha groups from the canvas down
    Rect clip;            ///< screen area it may show in (scroll views clip)
};

/// Visits a canvas subtree in tree order (the drawing order), parents first.
void VisitUi(const Canvas& canvas, const std::function<void(const UiNode&)>& visit);

/// The topmost object under a screen point over every canvas that takes taps: one with a
/// graphic that is a raycast target, a button, a drag area or a scroll view; where none lies
/// under it, the topmost button whose touch area (`Button::touchSize`) does. nullptr if none.
Object* HitTest(const Engine& engine, Vec2 screenPoint);

/// The least touch area of an object's enabled button (layout units), or none.
Vec2 TouchSize(const Object& o);

/// True when the point lies inside the rectangle (pixels, origin bottom-left).
bool Contains(const Rect& r, Vec2 p);
/// The overlap of two rectangles (empty size when they miss each other).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace platform
