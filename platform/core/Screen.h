#pragma once
#include "platform/core/Vec2.h"

namespace platform {

/// A rectangle in pixels, origin at the bottom-left of the screen.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    /// True when the point lies inside it, edges included.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// The screen (window or headless surface) in pixels, and the part of it not covered
/// by a notch or rounded corners.
struct Screen {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    bool safeAreaSet = false;  ///< false: the safe area follows the whole screen

    void Resize(int w, int h) {
        width = w;
        height = h;
        if (!safeAreaSet) safeArea = {0, 0, float(w), float(h)};
    }
    void SetSafeArea(Rect r) {
        safeArea = r;
        safeAreaSet = true;
    }
};

}  // namespace platform
