/*
 * Makes white 64 by 64 pictures from shape tests: Draw asks the test about each pixel, and each
 * shape function keeps its picture in a static, so it is drawn once, on first use.
 */
#include "scenes/gallery/GalleryPictures.h"

#include <cmath>
#include <functional>

namespace gallery {

namespace {
constexpr int side = 64;

platform::Picture Draw(const char* name, const std::function<bool(float x, float y)>& inside) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Pixel centres map to -1..1 with y upwards, so the first pixel lies at about (-0.98,
            // 0.98).
            bool in = inside((x + 0.5f) / side * 2 - 1, 1 - (y + 0.5f) / side * 2);
            for (int c = 0; c < 4; ++c) rgba.push_back(in ? 255 : 0);
        }
    return platform::Pictures::Create(name, side, side, rgba);
}
}  // namespace

platform::Picture Disc() {
    static platform::Picture p = Draw("Gallery/disc", [](float x, float y) { return x * x + y * y <= 1; });
    return p;
}

platform::Picture Arrow() {
    // The half-height shrinks from 1 at the left edge to 0 at the right, so the tip points right.
    static platform::Picture p = Draw("Gallery/arrow", [](float x, float y) { return std::abs(y) <= (1 - x) * 0.5f; });
    return p;
}

platform::Picture Square() {
    static platform::Picture p = Draw("Gallery/square", [](float, float) { return true; });
    return p;
}

}  // namespace gallery
