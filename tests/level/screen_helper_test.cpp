// Layout arithmetic on the screen shapes the game meets.
#include <gtest/gtest.h>

#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"

namespace {

TEST(ScreenHelper, RatioAndPixelConversionOnEveryShape) {
    struct Case {
        const char* name;
        int w, h;
        float height, ratio;   // height in layout units; width-to-height ratio against 9:16
        float pixels, layout;  // a pixel distance and the same in layout units
    };
    const Case cases[] = {
        {"9:16", 1080, 1920, 1920, 1, 540, 540},          {"9:16 at half size", 540, 960, 1920, 1, 270, 540},
        {"9:19.5", 1080, 2340, 2340, 0.82051f, 540, 540}, {"9:19.5 at a larger size", 1440, 3120, 2340, 0.82051f, 720, 540},
        {"3:4", 1440, 1920, 1440, 1.33333f, 360, 270},
    };
    platform::Engine engine;
    for (const Case& c : cases) {
        engine.screen().Resize(c.w, c.h);
        EXPECT_FLOAT_EQ(ScreenHelper::Width(), 1080) << c.name;
        EXPECT_NEAR(ScreenHelper::Height(), c.height, 1e-3) << c.name;
        EXPECT_NEAR(ScreenHelper::ScreenRatio(), c.ratio, 1e-5) << c.name;
        EXPECT_NEAR(ScreenHelper::Convert(c.pixels), c.layout, 1e-3) << c.name;
    }
}

}  // namespace
