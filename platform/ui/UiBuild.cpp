/*
 * Creates child objects with a RectTransform, building the stretched kind from a centred one of
 * zero size.
 */
#include "platform/ui/UiBuild.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& CreateUi(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& o = parent.engine().CreateObject(std::move(name), &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& CreateStretchedUi(Object& parent, std::string name) {
    RectTransform& rect = CreateUi(parent, std::move(name), {}, {});
    // With a sizeDelta of zero, anchors from 0 to 1 make the size equal to the parent's, even
    // after the parent resizes.
    rect.SetAnchors({0, 0}, {1, 1});
    return rect;
}

}  // namespace platform
