#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"

namespace platform {

/// A vertical scroll view: its object's rectangle is the viewport, `content` (a child of
/// it) is dragged up and down within it and glides on with momentum after release. The
/// content never leaves a gap at the top or bottom; shorter content stays at the top. When the
/// viewport changes size (the screen changed shape) the view keeps its place: a view at either
/// end stays at that end, else what lay in its middle stays there. Drawing and taps are clipped
/// to the viewport when `clip` is set.
class ScrollView : public Component {
public:
    Ref<RectTransform> content;
    bool inertia = true;
    /// Fraction of the gliding speed left after one second.
    float decelerationRate = 0.135f;
    /// Layout units one notch of the mouse wheel scrolls.
    float wheelStep = 150;
    bool clip = true;

    /// 1 with the content's top at the viewport's top, 0 with its bottom at the bottom.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Moves the content up by `layoutUnits` (down when negative), within the limits.
    /// Returns the distance actually moved.
    float Scroll(float layoutUnits);
    /// Scrolls so that the centre of `item` (inside the content) lies at the viewport's centre,
    /// or as near as the ends allow, and stops any gliding.
    void CentreOn(const RectTransform& item);
    /// Gliding speed in layout units per second (positive: content moving up).
    float velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }
    bool dragging() const { return dragging_; }

    /// A turn of the mouse wheel over the view, in notches (positive away from the player: the
    /// content moves down to show what lies above); stops any gliding.
    void Wheel(float notches);

    // Called by the canvas for a drag that started inside the viewport.
    void BeginDrag(const PointerEvent& e);
    void Drag(const PointerEvent& e);
    void EndDrag(const PointerEvent& e);

    void Frame() override;

private:
    /// How far the content's top lies above the viewport's top, and the most it may.
    float offset() const;
    float range() const;
    /// Puts the view back in its place after a change of the viewport's size, then remembers
    /// where it is.
    void KeepPlace();

    /// Where the view was left: the viewport's height (none yet when negative), offset and range.
    struct Place {
        float viewHeight = -1, offset = 0, range = 0;
    };
    Place place_;
    float velocity_ = 0;
    bool dragging_ = false;
    std::uint64_t lastDragFrame_ = 0;
};

}  // namespace platform
