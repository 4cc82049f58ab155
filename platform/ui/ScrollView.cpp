/*
 * Slides a content rectangle vertically behind a viewport by changing the content's local y, with
 * the offset running from 0 (tops level) to the height that does not fit. Every movement goes
 * through `Scroll`, which clamps it and reports what was really moved; dragging and gliding use
 * that figure to notice an end. `Frame` first restores the place after a resize, then glides
 * unless a drag is under way.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

namespace {
float Top(const RectTransform& r) {
    Rect rect = r.rect();
    return rect.y + rect.height;
}
}  // namespace

float ScrollView::offset() const {
    auto* viewport = object().GetComponent<RectTransform>();
    if (!viewport || !content) return 0;
    return content->object().localPosition().y + Top(*content) - Top(*viewport);
}

float ScrollView::range() const {
    auto* viewport = object().GetComponent<RectTransform>();
    if (!viewport || !content) return 0;
    return std::max(0.f, content->size().y - viewport->size().y);
}

float ScrollView::Scroll(float layoutUnits) {
    if (!content) return 0;
    float from = offset();
    float to = std::clamp(from + layoutUnits, 0.f, range());
    Object& o = content->object();
    o.SetLocalPosition(o.localPosition() + Vec2{0, to - from});
    // Adds the step instead of reading `offset()` again: after a resize that would mix the new
    // height into the place `KeepPlace` still has to compare with the old one.
    place_.offset += to - from;
    return to - from;
}

void ScrollView::KeepPlace() {
    auto* viewport = object().GetComponent<RectTransform>();
    if (!viewport || !content) return;
    const float height = viewport->size().y;
    if (place_.viewHeight >= 0 && height != place_.viewHeight) {
        constexpr float atAnEnd = 0.5f;
        float wanted = place_.offset + (place_.viewHeight - height) / 2;
        if (place_.offset <= atAnEnd)
            wanted = 0;
        else if (place_.offset >= place_.range - atAnEnd)
            wanted = range();
        Scroll(wanted - offset());
    }
    place_ = {height, offset(), range()};
}

float ScrollView::normalizedPosition() const {
    float r = range();
    return r > 0 ? 1 - offset() / r : 1;
}

void ScrollView::SetNormalizedPosition(float position) { Scroll((1 - std::clamp(position, 0.f, 1.f)) * range() - offset()); }

void ScrollView::CentreOn(const RectTransform& item) {
    auto* viewport = object().GetComponent<RectTransform>();
    if (!viewport) return;
    Rect r = item.rect();
    Vec2 centre = viewport->ScreenToLocal(item.LocalToScreen({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
    Rect view = viewport->rect();
    StopMovement();
    Scroll(view.y + view.height * 0.5f - centre.y);
}

void ScrollView::Wheel(float notches) {
    StopMovement();
    Scroll(-notches * wheelStep);
}

void ScrollView::BeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::Drag(const PointerEvent& e) {
    auto* viewport = object().GetComponent<RectTransform>();
    if (!viewport) return;
    // Taking the difference of two converted points cancels the viewport's own position and leaves
    // the movement in layout units.
    float moved = viewport->ScreenToLocal(e.position).y - viewport->ScreenToLocal(e.position - e.delta).y;
    // Overshoot beyond the ends is dropped, as is the speed it would have given.
    float done = Scroll(moved);
    lastDragFrame_ = engine().time().frameCount;
    float dt = engine().time().unscaledDeltaTime;
    // Moves the speed towards this event's by a share of dt × 10, a fifth at 0.02 s, so one jerky
    // event does not set the release speed.
    if (dt > 0) velocity_ += (done / dt - velocity_) * std::min(1.f, dt * 10);
}

void ScrollView::EndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
}

void ScrollView::Frame() {
    KeepPlace();
    float dt = engine().time().unscaledDeltaTime;
    if (dragging_) {
        // A finger held still slows the release speed down.
        if (lastDragFrame_ != engine().time().frameCount) velocity_ -= velocity_ * std::min(1.f, dt * 10);
        return;
    }
    if (velocity_ == 0) return;
    // The power of dt makes the slowdown independent of frame rate: two half-length frames leave
    // the same speed as one whole.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::abs(velocity_) < 1) {
        velocity_ = 0;
        return;
    }
    float wanted = velocity_ * dt;
    if (std::abs(Scroll(wanted) - wanted) > 1e-3f) velocity_ = 0;  // reached an end
}

}  // namespace platform
