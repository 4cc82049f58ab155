#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"

namespace platform {

/// A layout rectangle of the UI. Its object's local position is the pivot's place in the
/// parent's local space (relative to the parent's pivot); anchors are fractions of the
/// parent's rectangle. Under a canvas, world positions are screen pixels.
///
/// Size = parent size × (anchorMax − anchorMin) + sizeDelta. The anchored position is
/// the pivot's offset from the anchors' reference point; it is kept when anchors, pivot
/// or size change, and when the parent's rectangle changes size.
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    /// Sets sizeDelta so that the rectangle gets this size with the current anchors.
    void SetSize(Vec2 size);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    /// The rectangle in its own local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const;

    /// The pivot in screen pixels (the object's world position).
    Vec2 screenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    /// The screen-aligned bounds of the rectangle, in pixels.
    Rect screenRect() const;
    /// The rectangle's corners in screen pixels: bottom-left, bottom-right, top-left, top-right.
    const std::array<Vec2, 4>& screenCorners() const;
    bool ContainsScreenPoint(Vec2 pixels) const;
    /// The rectangle grown about its centre to at least `least` (layout units) each way, in
    /// screen pixels, and whether a screen point lies inside it: a small button's touch area.
    Rect screenRect(Vec2 least) const;
    bool ContainsScreenPoint(Vec2 pixels, Vec2 least) const;
    /// A point of the rectangle's local space in screen pixels, and back.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 pixels) const;

    /// Follows a change of the parent's rectangle so the anchored position stays; the
    /// canvas calls it on every layout pass.
    void FollowParent();

    void Created() override;

private:
    void NoteChange();
    RectTransform* parentRect() const;
    /// Where the pivot lies, in the parent's local space, when anchoredPosition is zero.
    Vec2 anchorReference() const;
    void Remember();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 reference_;  // anchorReference() when last followed
    const Object* referenceParent_ = nullptr;
    bool hasReference_ = false;
    mutable Vec2 size_;  // size() as of the layout change count below
    mutable std::uint64_t sizeAt_ = ~std::uint64_t(0);
    struct Placed {  // the corners as of a layout count and transform
        std::array<Vec2, 4> corners;
        std::uint64_t layout = ~std::uint64_t(0);
        std::uint32_t transform = 0;
    };
    mutable Placed placed_;
};

}  // namespace platform
