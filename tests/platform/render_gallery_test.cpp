// The gallery drawn headless at 1080 × 1920, written as PNG, read back and checked pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/RenderHeadless.h"

using namespace platform;
using testing_support::Close;
using testing_support::Near;
using testing_support::Over;

namespace {

// Each test loads and draws the gallery afresh and then reads only the PNG, so the checks cover
// saving and reading back as well as drawing. The scene stays loaded, and the tests ask it where
// things are and look at the picture there.
class GalleryPicture : public testing_support::HeadlessScreen {
protected:
    Pixels png;
    // The page's clear colour in the gallery. The tests use it to tell empty page from drawn
    // things and as the bottom layer of the expected blends.
    const Color background = Color::FromBytes(18, 20, 34);

    void SetUp() override {
        Open(1080, 1920);
        ASSERT_TRUE(engine.LoadSceneNow("gallery"));
        Frames(3);
        // One file per test process: ctest runs them side by side.
        auto file = std::filesystem::temp_directory_path() / ("bricklight_gallery_" + std::to_string(::getpid()) + ".png");
        // A fatal failure in SetUp makes googletest skip the test body, so no test reads a picture
        // that was not written or has the wrong size.
        ASSERT_TRUE(window->SaveScreenshot(file.string()));
        png = ReadPng(file.string());
        std::filesystem::remove(file);
        ASSERT_EQ(png.width, 1080);
        ASSERT_EQ(png.height, 1920);
    }

    Rect ScreenRect(const char* name) {
        Object* o = engine.Find(name);
        EXPECT_NE(o, nullptr) << name;
        // An unknown name has already failed the test above; the empty rectangle lets it run on
        // without following a null pointer.
        return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
    }
    // Cuts the point to whole pixels. Screen points go in as they are, with y growing upwards.
    Color At(Vec2 p) { return png.At(int(p.x), int(p.y)); }
    Vec2 WorldToScreen(Vec2 world) { return Camera::Main(engine)->WorldToScreenPoint(world); }
};

TEST_F(GalleryPicture, HalfFilledBarCoversHalfItsWidth) {
    const Color fill{1, 0.8f, 0.1f, 1}, track{0.25f, 0.25f, 0.3f, 1};
    for (auto [name, amount] : {std::pair{"Fill 0.25", 0.25f}, {"Fill 0.50", 0.5f}, {"Fill 0.75", 0.75f}}) {
        Rect r = ScreenRect(name);
        // One row at half height is enough, as the bar fills from left to right.
        int y = int(r.y + r.height / 2), filled = 0, tracked = 0;
        for (int x = int(r.x) + 1; x < int(r.x + r.width) - 1; ++x) {
            Color c = png.At(x, y);
            filled += Close(c, fill);
            tracked += Close(c, track);
        }
        // Three pixels of slack take up the end columns left out of the scan and a blended column
        // where fill meets track.
        EXPECT_NEAR(filled, amount * r.width, 3) << name;
        EXPECT_NEAR(tracked, (1 - amount) * r.width, 3) << name;
        EXPECT_TRUE(Near(png.At(int(r.x + 2), y), fill)) << name << ": the fill starts on the left";
    }
}

TEST_F(GalleryPicture, RadialQuarterFillsTheUpperRightQuadrantOnly) {
    const Color fill{1, 0.8f, 0.1f, 1}, track{0.25f, 0.25f, 0.3f, 1};
    Rect r = ScreenRect("Radial 0.25");
    Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // A quarter of the width both ways puts each sample in the middle of its quadrant, about 0.35
    // of the width from the centre and so inside even a round picture.
    float d = r.width / 4;
    EXPECT_TRUE(Near(At(centre + Vec2{d, d}), fill));
    EXPECT_TRUE(Near(At(centre + Vec2{-d, d}), track));
    EXPECT_TRUE(Near(At(centre + Vec2{d, -d}), track));
    EXPECT_TRUE(Near(At(centre + Vec2{-d, -d}), track));
    // Filling goes clockwise from the top: at 0.75 the lower left is reached and only the upper
    // left still shows the track.
    Rect three = ScreenRect("Radial 0.75");
    Vec2 c3{three.x + three.width / 2, three.y + three.height / 2};
    EXPECT_TRUE(Near(At(c3 + Vec2{-d, -d}), fill));
    EXPECT_TRUE(Near(At(c3 + Vec2{-d, d}), track));
}

TEST_F(GalleryPicture, AlphaGroupBlendsItsPanel) {
    Rect panel = ScreenRect("Alpha panel");
    Rect backdrop = ScreenRect("Alpha backdrop");
    // One column of the panel crosses both the red backdrop and, 8 pixels under the panel's top
    // edge, the bare page, so the same half-clear white is checked over two colours. Over the
    // backdrop, 0.9 red becomes 0.95 and 0.1 green becomes 0.55.
    float x = panel.x + 20;
    Color white{1, 1, 1, 0.5f};
    EXPECT_TRUE(Near(At({x, backdrop.y + backdrop.height / 2}), Over(white, {0.9f, 0.1f, 0.1f, 1})));
    EXPECT_TRUE(Near(At({x, panel.y + panel.height - 8}), Over(white, background)));
}

TEST_F(GalleryPicture, DisabledButtonIsDimmed) {
    const Color face{0.2f, 0.6f, 1, 1};
    Rect on = ScreenRect("Enabled button"), off = ScreenRect("Disabled button");
    // Six pixels in from the corner is on the button's face and away from its middle.
    EXPECT_TRUE(Near(At({on.x + 6, on.y + 6}), face));
    Color tint = engine.Find("Disabled button")->GetComponent<Button>()->disabledTint;
    // The tint is read from the button, so the test follows its value. It multiplies the face's
    // colour; the face is opaque, so the tint's alpha is the result's, and the page shows through
    // by the rest.
    Color dimmed{face.r * tint.r, face.g * tint.g, face.b * tint.b, tint.a};
    EXPECT_TRUE(Near(At({off.x + 6, off.y + 6}), Over(dimmed, background)));
}

TEST_F(GalleryPicture, LabelsHaveInk) {
    for (const char* name : {"Label 30", "Label 50", "Label 80", "Title"}) {
        Rect r = ScreenRect(name);
        int ink = 0, total = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x, ++total) ink += !Near(png.At(x, y), background, 0.1f);
        // Ink has to cover between a fiftieth and a half of the rectangle. Too little means no
        // text was drawn, too much means a solid block in place of letters.
        EXPECT_GT(ink, total / 50) << name;
        EXPECT_LT(ink, total / 2) << name;
    }
}

TEST_F(GalleryPicture, SpritesShowTheirTints) {
    // Sprites are placed in world units, so each point goes through the scene's camera to find its
    // pixel.
    EXPECT_TRUE(Near(At(WorldToScreen({-4, 7.5f})), {1, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(At(WorldToScreen({0, 7.5f})), {0.3f, 0.5f, 1, 1}));
    // The ring's hole shows the background; its band shows the tint.
    EXPECT_TRUE(Near(At(WorldToScreen({-2, 7.5f})), background));
    EXPECT_TRUE(Near(At(WorldToScreen({-2 + 0.25f, 7.5f})), {0.3f, 1, 0.4f, 1}));
    // Sorting: the front disc (order 1) covers the back disc (order 0) where they overlap.
    EXPECT_TRUE(Near(At(WorldToScreen({-0.2f, 6.3f})), {1, 1, 0.2f, 1}));
    EXPECT_TRUE(Near(At(WorldToScreen({1.8f, 6.3f})), Over({1, 1, 1, 0.5f}, background)));
}

TEST_F(GalleryPicture, TwoColorPaddleAddsItsLightLayer) {
    // Paddle picture: grey 200 body; its "_light" picture is a white band 14 px below the top.
    const float body = 200 / 255.f, scale = 1.2f;
    // Hides the fixture's `background`: here it is the paddle's main tint and not the page's
    // colour.
    Color background{0.15f, 0.3f, 0.9f, 1}, light{1, 0.55f, 0.1f, 1};
    Color base{body * background.r, body * background.g, body * background.b, 1};
    // Light is added and stops at 1. Red is 0.12 + 1 and is cut to 1, green is 0.24 + 0.55 = 0.79,
    // blue is 0.71 + 0.1 = 0.81.
    auto clamp = [](float c) { return std::min(c, 1.f); };
    // The band's peak is one texel high: take the brightest pixel near it, whichever way the texture is sampled.
    Vec2 band = WorldToScreen({-2.5f, 5 + (30 - 14.5f) / 100 * scale});
    // The band is 30 - 14.5 = 15.5 picture pixels above the centre, or 0.186 units at scale 1.2.
    // The search goes by green, which the light raises by 0.55 without reaching the limit that
    // cuts red off.
    Color peak = At(band);
    for (int dy = -3; dy <= 3; ++dy)
        if (Color c = At(band + Vec2{0, float(dy)}); c.g > peak.g) peak = c;
    EXPECT_TRUE(Near(peak, {clamp(base.r + light.r), clamp(base.g + light.g), clamp(base.b + light.b), 1}, 0.05f));
    Vec2 below = WorldToScreen({-2.5f, 5 - 0.15f * scale});
    EXPECT_TRUE(Near(At(below), base));
    EXPECT_TRUE(Near(At(WorldToScreen({2.5f, 5 + (30 - 14.5f) / 100 * scale})), base)) << "the plain paddle has no light";
}

TEST_F(GalleryPicture, ScrollViewClipsItsRows) {
    Rect viewport = ScreenRect("Scroll view");
    Rect row7 = ScreenRect("Row 7");
    // Without a row reaching below the viewport, finding the page's colour there would prove
    // nothing about clipping.
    ASSERT_LT(row7.y, viewport.y) << "row 7 starts below the viewport";
    // Just below the viewport the page background shows, not the row.
    EXPECT_TRUE(Near(At({viewport.x + 40, viewport.y - 10}), background));
}

}  // namespace
