#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

RectTransform* RectTransform::parentRect() const {
    Object* parent = object().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
    RectTransform* parent = parentRect();
    if (!parent) return sizeDelta_;
    Vec2 p = parent->size();
    return {p.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, p.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect p = parent->rect();
    Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

void RectTransform::Remember() {
    reference_ = anchorReference();
    referenceParent_ = object().parent();
    hasReference_ = true;
}

void RectTransform::FollowParent() {
    if (hasReference_ && referenceParent_ == object().parent()) {
        Vec2 now = anchorReference();
        if (now != reference_) object().SetLocalPosition(object().localPosition() + now - reference_);
    }
    Remember();
}

Vec2 RectTransform::anchoredPosition() const {
    bool current = hasReference_ && referenceParent_ == object().parent();
    return object().localPosition() - (current ? reference_ : anchorReference());
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Remember();
    object().SetLocalPosition(reference_ + p);
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::Created() { engine().NoteLayoutChange(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min != anchorMin_ || max != anchorMax_) NoteChange();
    Vec2 kept = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(Vec2 v) {
    if (v != pivot_) NoteChange();
    Vec2 kept = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(kept);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v != sizeDelta_) NoteChange();
    Vec2 kept = anchoredPosition();
    sizeDelta_ = v;
    SetAnchoredPosition(kept);
}

// Only a change of a rectangle's shape moves others; its own place does not.
void RectTransform::NoteChange() { engine().NoteLayoutChange(); }

void RectTransform::SetSize(Vec2 s) {
    RectTransform* parent = parentRect();
    Vec2 p = parent ? parent->size() : Vec2{};
    SetSizeDelta({s.x - p.x * (anchorMax_.x - anchorMin_.x), s.y - p.y * (anchorMax_.y - anchorMin_.y)});
}

Vec2 RectTransform::screenPosition() const { return object().position(); }

void RectTransform::SetScreenPosition(Vec2 pixels) {
    object().SetPosition(pixels);
    Remember();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const { return object().TransformPoint(local); }

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) const { return object().InverseTransformPoint(pixels); }

namespace {
Rect AtLeast(Rect r, Vec2 least) {
    float growX = std::max(0.f, least.x - r.width) / 2, growY = std::max(0.f, least.y - r.height) / 2;
    return {r.x - growX, r.y - growY, r.width + 2 * growX, r.height + 2 * growY};
}
}  // namespace

Rect RectTransform::screenRect() const { return screenRect({}); }

Rect RectTransform::screenRect(Vec2 least) const {
    Rect r = AtLeast(rect(), least);
    Vec2 corners[] = {LocalToScreen({r.x, r.y}), LocalToScreen({r.x + r.width, r.y}),
                      LocalToScreen({r.x, r.y + r.height}), LocalToScreen({r.x + r.width, r.y + r.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vec2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vec2 pixels) const { return ContainsScreenPoint(pixels, {}); }

bool RectTransform::ContainsScreenPoint(Vec2 pixels, Vec2 least) const {
    Rect r = AtLeast(rect(), least);
    Vec2 p = ScreenToLocal(pixels);
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace platform

