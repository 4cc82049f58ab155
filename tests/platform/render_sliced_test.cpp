// A sliced image drawn headless: its border keeps its size at any stretch, where a simple image's
// border stretches with it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "tests/support/RenderHeadless.h"

using namespace platform;
using testing_support::Near;

namespace {

const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

/// 40 × 40 pixels: a red frame 10 wide around a blue middle.
Picture Framed() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Columns and rows 10 to 29 are the middle, so the blue part is 20 × 20.
            bool frame = x < 10 || y < 10 || x >= 30 || y >= 30;
            rgba.insert(rgba.end(), {std::uint8_t(frame ? 255 : 0), 0, std::uint8_t(frame ? 0 : 255), 255});
        }
    return Pictures::Create("framed", 40, 40, rgba);
}

class SlicedPicture : public testing_support::HeadlessScreen {};

TEST_F(SlicedPicture, KeepsItsBorderAtItsOwnSizeWhereASimpleImageStretchesIt) {
    Open(1080, 1920);
    Picture framed = Framed();
    Load([&](Engine& e) {
        Object& canvas = Canvas::Create(e).object();
        for (auto [name, y, sliced] : {std::tuple{"sliced", 400.f, true}, {"simple", -400.f, false}}) {
            // From 40 × 40 pixels to 800 × 400 a simple image stretches 20 times across and 10
            // times up, so its 10-pixel frame becomes 200 wide at the sides and 100 high at the
            // top. The two stand at 400 and -400 and do not touch.
            Image& image = CreateUi(canvas, name, {0, y}, {800, 400}).object().AddComponent<Image>(framed);
            if (sliced) image.type = Image::Type::Sliced;
            // Both images get the border, so the type alone makes the difference seen below.
            image.border = 10;
        }
    });
    Frames(1);
    Pixels shot = Draw();
    for (bool sliced : {true, false}) {
        SCOPED_TRACE(sliced ? "sliced" : "simple");
        Rect r = engine.Find(sliced ? "sliced" : "simple")->GetComponent<RectTransform>()->screenRect();
        // The far edges are taken one pixel back, since the rectangle ends just before x + width
        // and y + height.
        int left = int(r.x), right = int(r.x + r.width) - 1, top = int(r.y + r.height) - 1, middle = int(r.y + r.height / 2);
        int centre = int(r.x + r.width / 2);
        EXPECT_TRUE(Near(shot.At(left + 5, middle), red)) << "the left edge";
        EXPECT_TRUE(Near(shot.At(right - 5, middle), red)) << "the right edge";
        EXPECT_TRUE(Near(shot.At(centre, top - 5), red)) << "the top edge";
        EXPECT_TRUE(Near(shot.At(centre, middle), blue)) << "the middle";
        // 40 units in: past a 10-unit border, inside a border stretched tenfold or more.
        EXPECT_TRUE(Near(shot.At(left + 40, middle), sliced ? blue : red));
        EXPECT_TRUE(Near(shot.At(centre, top - 40), sliced ? blue : red));
        // The top strip stays red in both: slicing stretches it along its length and keeps its
        // height.
        EXPECT_TRUE(Near(shot.At(left + 40, top - 5), red)) << "along the top";
    }
}

}  // namespace
