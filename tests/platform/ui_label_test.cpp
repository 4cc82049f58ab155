// Labels: text is rendered again only when what it looks like changes.
#include <gtest/gtest.h>

#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuild.h"
#include "tests/support/RenderHeadless.h"

using namespace platform;
using testing_support::Near;

namespace {

// Gives each test a fresh 540 by 960 window with one canvas and one label on it, so render counts
// start from a known state.
class Labels : public testing_support::HeadlessScreen {
protected:
    Label* label = nullptr;
    void SetUp() override {
        Open(540, 960);
        Object& canvas = Canvas::Create(engine).object();
        label = &CreateUi(canvas, "Label", {0, 0}, {800, 200}).object().AddComponent<Label>("Score 10", 60);
    }
    // Draws once, then reads the painter's text render count. The count runs on across draws, so
    // an unchanged result means that the cached text was used again.
    int Renders() {
        Draw();
        return window->painter().stats().textRenders;
    }
};

TEST_F(Labels, TextIsRenderedAgainOnlyWhenItChanges) {
    EXPECT_EQ(Renders(), 1);
    EXPECT_EQ(Renders(), 1);
    label->color = {1, 0, 0, 1};
    label->object().SetLocalPosition({10, 10});
    EXPECT_EQ(Renders(), 1) << "colour and position are applied when drawing";
    label->text = "Score 20";
    EXPECT_EQ(Renders(), 2);
    label->fontSize = 80;
    EXPECT_EQ(Renders(), 3);
    label->bold = true;
    EXPECT_EQ(Renders(), 4);
    engine.screen().Resize(1080, 1920);
    // The replaced window brings a new painter, whose count starts over: the 4 renders so far are
    // gone and the first draw makes it 1.
    window = Window::Open({1080, 1920, true});
    EXPECT_EQ(Renders(), 1) << "a new screen has its own cache";
}

TEST_F(Labels, ColourAndAlignmentShowInThePixels) {
    label->color = {0, 1, 0, 1};
    label->alignment = Label::Align::Left;
    Pixels p = Draw();
    auto* rect = label->object().GetComponent<RectTransform>();
    Rect r = rect->screenRect();
    int leftInk = 0, rightInk = 0, green = 0;
    // At this screen size a unit is half a pixel, so the 800 by 200 label covers x from 70 to 470
    // and y from 430 to 530, and the halves meet at x = 270.
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            Color c = p.At(x, y);
            bool ink = c.g > 0.3f;
            (x < r.x + r.width / 2 ? leftInk : rightInk) += ink;
            // Ink is decided by the green channel alone; this second count also demands almost no
            // red or blue, which is what tells green text from white.
            green += ink && c.r < 0.05f && c.b < 0.05f;
        }
    EXPECT_GT(leftInk, 100);
    EXPECT_EQ(rightInk, 0) << "left-aligned text stays in the left half";
    // Half is enough because pixels at glyph edges may be blended with what lies behind them.
    EXPECT_GT(green, leftInk / 2);
}

TEST_F(Labels, EmptyTextDrawsNothing) {
    label->text = "";
    EXPECT_EQ(Renders(), 0);
    EXPECT_EQ(window->painter().stats().labels, 0);
}

}  // namespace
