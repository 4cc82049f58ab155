/*
 * Derives the scale from layout sizes, which do not depend on the scale, so fitting again gives
 * the same result.
 */
#include "platform/ui/ScaleToFit.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ScaleToFit::Fit() {
    auto* rect = object().GetComponent<RectTransform>();
    Object* parent = object().parent();
    auto* room = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!rect || !room) return;
    Vec2 size = rect->size() + margin, space = room->size();
    if (size.x <= 0 || size.y <= 0) return;
    // The tighter axis decides: 500 by 300 in a space of 400 by 300 gives min(1, 0.8, 1) = 0.8.
    float scale = std::min({1.f, space.x / size.x, space.y / size.y});
    if (scale > 0) object().SetLocalScale({scale, scale});
}

}  // namespace platform
