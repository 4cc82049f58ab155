// The level camera's conversions and how big sprites are drawn.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/RenderHeadless.h"

using namespace platform;
using testing_support::Close;
using testing_support::Near;

namespace {

// The camera is made by a call and not in SetUp, so that a test can size the screen first, add an
// untagged camera before it, or do without one.
class CameraView : public testing_support::HeadlessScreen {
protected:
    Camera* camera = nullptr;
    void MakeCamera() {
        Object& o = Create("Main Camera");
        // Camera::Main goes by this tag; a camera without it is passed over.
        o.SetTag("MainCamera");
        camera = &o.AddComponent<Camera>();
    }
};

TEST_F(CameraView, ShowsTwentyUnitsOfHeightCentredOnItsObject) {
    engine.screen().Resize(1080, 1920);
    MakeCamera();
    struct Case {
        Vec2 world, screen;
    };
    // 1920 pixels over 20 units is 96 pixels a unit, with y growing upwards from the bottom. World
    // (1, -6) is 540 + 96 = 636 across and 960 - 576 = 384 up; the left edge is at -540 / 96 =
    // -5.625. Each pair is checked in both directions.
    for (Case c :
         {Case{{0, 0}, {540, 960}}, Case{{0, 10}, {540, 1920}}, Case{{-5.625f, -10}, {0, 0}}, Case{{1, -6}, {636, 384}}}) {
        EXPECT_EQ(camera->WorldToScreenPoint(c.world), c.screen);
        EXPECT_EQ(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    camera->object().SetPosition({1, 2});
    EXPECT_EQ(camera->WorldToScreenPoint({1, 2}), (Vec2{540, 960}));
    // The height in units stays at 20, so half the pixels give 960 / 20 = 48 a unit.
    engine.screen().Resize(540, 960);
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 48);
}

TEST_F(CameraView, MainIsTheCameraTaggedMainCamera) {
    Create("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), nullptr);
    MakeCamera();
    EXPECT_EQ(Camera::Main(engine), camera);
}

/// Counts the pixels of a colour in a picture.
int CountNear(const Pixels& p, Color c) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) n += Close(p.At(x, y), c);
    return n;
}

TEST_F(CameraView, SpritesShowAHundredPicturePixelsPerWorldUnit) {
    Open(1080, 1920);  // 96 screen pixels per world unit
    MakeCamera();
    SpriteRenderer& sprite = Create("Sprite").AddComponent<SpriteRenderer>(Pictures::Solid("test/red", 200, 100, {1, 0, 0, 1}));
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* what;
        Vec2 scale, size;
        float rotation;
        int pixels;
    };
    // An empty size means the picture's own, 200 × 100 pixels or 2 × 1 units. An asked size
    // replaces that and the scale still multiplies it: 1 × 1 at scale (3, 1) covers 288 × 96
    // screen pixels.
    const Case cases[] = {
        {"own size: 2 × 1 units", {1, 1}, {}, 0, 192 * 96}, {"scaled", {0.5f, 2}, {}, 0, 96 * 192},
        {"asked size", {1, 1}, {1, 1}, 0, 96 * 96},         {"asked size, scaled", {3, 1}, {1, 1}, 0, 288 * 96},
        {"turned a quarter", {1, 1}, {}, 90, 96 * 192},
    };
    for (const Case& c : cases) {
        sprite.object().SetLocalScale(c.scale);
        sprite.object().SetRotation(c.rotation);
        sprite.size = c.size;
        // Two per cent leaves room for soft edges: about 368 of the 18432 pixels at own size.
        EXPECT_NEAR(CountNear(Draw(), red), c.pixels, c.pixels * 0.02) << c.what;
    }
}

TEST_F(CameraView, FlipsMirrorThePicture) {
    Open(200, 200);
    MakeCamera();
    // Left half red, right half blue.
    const std::uint8_t redPixel[] = {255, 0, 0, 255}, bluePixel[] = {0, 0, 255, 255};
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) rgba.insert(rgba.end(), x < 10 ? redPixel : bluePixel, (x < 10 ? redPixel : bluePixel) + 4);
    auto& sprite = Create("Sprite").AddComponent<SpriteRenderer>(Pictures::Create("test/halves", 20, 10, rgba));
    // At 200 pixels for 20 units this is 100 × 50 pixels, columns 50 to 150. The samples at 60 and
    // 140 lie 10 pixels inside either end, one in each half.
    sprite.size = {10, 5};
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    Pixels plain = Draw();
    EXPECT_TRUE(Near(plain.At(60, 100), red));
    EXPECT_TRUE(Near(plain.At(140, 100), blue));
    sprite.flipX = true;
    Pixels flipped = Draw();
    EXPECT_TRUE(Near(flipped.At(60, 100), blue));
    EXPECT_TRUE(Near(flipped.At(140, 100), red));
    // Taken back first, so that the mirroring checked next can come from the negative scale alone.
    sprite.flipX = false;
    sprite.object().SetLocalScale({-1, 1});
    Pixels mirrored = Draw();
    EXPECT_TRUE(Near(mirrored.At(60, 100), blue)) << "a negative scale mirrors like a flip";
}

TEST_F(CameraView, WithoutACameraOnlyTheBackgroundIsCleared) {
    Open(64, 64);
    // A white sprite at the centre, where the sample is taken: were it drawn without a camera, the
    // pixel would not be black.
    Create("Sprite").AddComponent<SpriteRenderer>(Pictures::Solid("test/white", 100, 100, Color::White()));
    Pixels p = Draw();
    EXPECT_TRUE(Near(p.At(32, 32), {0, 0, 0, 1}));
}

}  // namespace
