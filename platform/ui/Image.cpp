/*
 * Limits an image's fill and sizes its rectangle to its picture.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// NaN needs its own case because std::clamp would let it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rect = object().GetComponent<RectTransform>()) rect->SetSize({float(sprite.width()), float(sprite.height())});
}

}  // namespace platform
