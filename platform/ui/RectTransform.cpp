/*
 * Derives a rectangle's size and place from its parent's rectangle, its anchors, its pivot and its
 * size delta. The object's local position is the stored state; the anchored position is its
 * distance from a reference point in the parent, remembered so that FollowParent can shift the
 * object when that point moves. Changes of shape raise the engine's layout count, which outdates
 * the sizes and corners cached here.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

RectTransform* RectTransform::parentRect() const {
    Object* parent = object().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Kept until the next layout change: drawing and taps ask every rectangle for its size, and each
// asks its parents.
Vec2 RectTransform::size() const {
    std::uint64_t changes = object().engine().layoutChanges();
    if (sizeAt_ == changes) return size_;
    RectTransform* parent = parentRect();
    Vec2 p = parent ? parent->size() : Vec2{};
    // Anchors 0 to 1 in a parent 1080 wide with a delta of -40 give 1040; equal anchors leave just
    // the delta.
    size_ = parent ? Vec2{p.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, p.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y}
                   : sizeDelta_;
    sizeAt_ = changes;
    return size_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    // Local coordinates have the pivot at zero: width 200 with pivot 0.5 runs from -100 to 100.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect p = parent->rect();
    // The point between the anchors at the pivot's fraction: anchors 0.2 and 0.6 with pivot 0.5
    // give 0.4, which in a parent 1000 wide with a centred pivot is -500 + 400 = -100.
    Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

void RectTransform::Remember() {
    reference_ = anchorReference();
    referenceParent_ = object().parent();
    hasReference_ = true;
}

void RectTransform::FollowParent() {
    // After a change of parent the old reference says nothing about the new one, so the object
    // stays put and only the reference is renewed.
    if (hasReference_ && referenceParent_ == object().parent()) {
        Vec2 now = anchorReference();
        if (now != reference_) object().SetLocalPosition(object().localPosition() + now - reference_);
    }
    Remember();
}

Vec2 RectTransform::anchoredPosition() const {
    // The remembered reference is preferred because the local position still belongs to it until
    // FollowParent has run after a parent's resize.
    bool current = hasReference_ && referenceParent_ == object().parent();
    return object().localPosition() - (current ? reference_ : anchorReference());
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Remember();
    object().SetLocalPosition(reference_ + p);
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

// A new rectangle must count as a change, or the canvas would skip its next layout pass.
void RectTransform::Created() { engine().NoteLayoutChange(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    bool changed = min != anchorMin_ || max != anchorMax_;
    // Read under the old anchors and set again under the new ones, so the object moves along with
    // its reference point.
    Vec2 kept = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    if (changed) NoteChange();
    SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(Vec2 v) {
    bool changed = v != pivot_;
    Vec2 kept = anchoredPosition();
    pivot_ = v;
    if (changed) NoteChange();
    SetAnchoredPosition(kept);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    bool changed = v != sizeDelta_;
    Vec2 kept = anchoredPosition();
    sizeDelta_ = v;
    if (changed) NoteChange();
    SetAnchoredPosition(kept);
}

// Only a change of a rectangle's shape moves others (and changes sizes); its own place does not.
void RectTransform::NoteChange() { engine().NoteLayoutChange(); }

void RectTransform::SetSize(Vec2 s) {
    RectTransform* parent = parentRect();
    Vec2 p = parent ? parent->size() : Vec2{};
    // Solves the formula of size() for the delta: 1000 wanted in a parent 1080 wide with anchors 0
    // to 1 gives -80.
    SetSizeDelta({s.x - p.x * (anchorMax_.x - anchorMin_.x), s.y - p.y * (anchorMax_.y - anchorMin_.y)});
}

Vec2 RectTransform::screenPosition() const { return object().position(); }

void RectTransform::SetScreenPosition(Vec2 pixels) {
    object().SetPosition(pixels);
    // Without a fresh reference, the next FollowParent could add an older shift to this position.
    Remember();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const { return object().TransformPoint(local); }

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) const { return object().InverseTransformPoint(pixels); }

const std::array<Vec2, 4>& RectTransform::screenCorners() const {
    std::uint64_t layout = object().engine().layoutChanges();
    std::uint32_t transform = object().transformVersion();
    // Both are needed: the layout count tells of changed sizes and pivots, the transform version
    // of a moved object.
    if (placed_.layout != layout || placed_.transform != transform) {
        Rect r = rect();
        placed_.corners = {LocalToScreen({r.x, r.y}), LocalToScreen({r.x + r.width, r.y}), LocalToScreen({r.x, r.y + r.height}),
                           LocalToScreen({r.x + r.width, r.y + r.height})};
        placed_.layout = layout;
        placed_.transform = transform;
    }
    return placed_.corners;
}

namespace {
Rect AtLeast(Rect r, Vec2 least) {
    // Grows evenly about the centre, wherever the pivot is: 60 wide with a least of 100 gains 20
    // on each side. A larger rectangle stays as it is.
    float growX = std::max(0.f, least.x - r.width) / 2, growY = std::max(0.f, least.y - r.height) / 2;
    return {r.x - growX, r.y - growY, r.width + 2 * growX, r.height + 2 * growY};
}

// The upright box around the corners, which is larger than the rectangle itself when that is
// rotated.
Rect Around(const std::array<Vec2, 4>& corners) {
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vec2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

Rect RectTransform::screenRect() const { return Around(screenCorners()); }

Rect RectTransform::screenRect(Vec2 least) const {
    Rect own = rect(), r = AtLeast(own, least);
    if (r == own) return screenRect();
    return Around({LocalToScreen({r.x, r.y}), LocalToScreen({r.x + r.width, r.y}), LocalToScreen({r.x, r.y + r.height}),
                   LocalToScreen({r.x + r.width, r.y + r.height})});
}

bool RectTransform::ContainsScreenPoint(Vec2 pixels) const { return ContainsScreenPoint(pixels, {}); }

bool RectTransform::ContainsScreenPoint(Vec2 pixels, Vec2 least) const {
    // Tested in local space, so a rotated rectangle is matched by its true shape and not by its
    // box on screen.
    return AtLeast(rect(), least).Contains(ScreenToLocal(pixels));
}

}  // namespace platform
