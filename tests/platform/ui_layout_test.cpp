// Layout rectangles and the canvas: sizes, anchors, pivots, screen conversions, resizing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

using namespace platform;

namespace {

// Lays out rectangles on a 1080 by 1920 screen, where one canvas unit is one pixel, so expected
// values can be read as either until a test changes the screen.
class Layout : public testing_support::EngineFixture {
protected:
    // Null until SetUp has sized the screen, which is why Screen checks it.
    Canvas* canvas = nullptr;
    void Screen(int w, int h) {
        engine.screen().Resize(w, h);
        // Many tests here run no frames, so the layout has to be asked for by hand after a resize.
        if (canvas) canvas->Layout();
    }
    void SetUp() override {
        Screen(1080, 1920);
        canvas = &Canvas::Create(engine);
    }
    RectTransform& Ui(Vec2 position, Vec2 size) { return CreateUi(canvas->object(), "ui", position, size); }
};

// Compares within a hundredth of a pixel, because scales such as 720 / 1080 are not exact in
// floating point.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(Layout, CanvasIs1080UnitsWide) {
    struct Case {
        int w, h;
        float scale, height;
    };
    // The scale is the width over 1080 and the height in units is the pixel height over that
    // scale: 720 by 1600 gives 2/3 and 1600 / (2/3) = 2400. A taller screen gets more units and
    // not a larger scale.
    for (Case c : {Case{1080, 1920, 1, 1920}, Case{540, 960, 0.5f, 1920}, Case{1080, 2340, 1, 2340},
                   Case{720, 1600, 720 / 1080.f, 2400}}) {
        Screen(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas->scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->size().y, c.height, 0.01f) << c.w << "x" << c.h;
        ExpectRect(canvas->object().GetComponent<RectTransform>()->screenRect(), {0, 0, float(c.w), float(c.h)});
    }
    EXPECT_EQ(canvas->object().tag(), "canvas");
}

TEST_F(Layout, ACanvasUnderAScaledWorldObjectStillCoversTheScreenAtItsScale) {
    Object& enemy = engine.CreateObject("enemy");
    enemy.SetPosition({2, 3});
    enemy.SetLocalScale({0.55f, 0.55f});
    Object& holder = engine.CreateObject("bar canvas", &enemy);
    holder.AddComponent<RectTransform>();
    Canvas& inner = holder.AddComponent<Canvas>();
    RectTransform& bar = CreateUi(holder, "bar", {100, 50}, {264, 40});
    // The canvas must cancel both the parent's 0.55 scale and its position, so the parent is moved
    // between two layouts and the same screen rectangles are expected.
    for (Vec2 at : {Vec2{2, 3}, Vec2{-1, 0.5f}}) {
        enemy.SetPosition(at);
        inner.Layout();
        EXPECT_FLOAT_EQ(holder.lossyScale().x, inner.scale());
        ExpectRect(holder.GetComponent<RectTransform>()->screenRect(), {0, 0, 1080, 1920}, "the canvas");
        // The bar's centre is at {640, 1010}; taking off half of 264 by 40 puts its lower-left
        // corner at {508, 990}.
        ExpectRect(bar.screenRect(), {540 + 100 - 132, 960 + 50 - 20, 264, 40}, "its bar");
    }
}

TEST_F(Layout, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect screen;
    };
    // The size is the anchor span plus sizeDelta, and the pivot point sits at the anchor plus
    // anchoredPosition. For the top-right corner, x is 1080 - 10 - 200 = 870 and y is 1920 - 20 -
    // 100 = 1800. With margins, the width is 1080 - 100 = 980, centred, which leaves 50 on either
    // side.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {100, -50}, {540, 860, 200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {10, 20, 200, 100}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {870, 1800, 200, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {50, 100, 980, 1720}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 300}, {0, 0}, {0, 1620, 1080, 300}},
    };
    for (const Case& c : cases) {
        RectTransform& r = Ui({}, {});
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(r.screenRect(), c.screen, c.what);
        // Reading the position back guards against a setter that places the rectangle correctly
        // but stores a shifted value.
        EXPECT_EQ(r.anchoredPosition(), c.anchoredPosition) << c.what;
    }
}

TEST_F(Layout, HalfWidthScreenHalvesThePixels) {
    Screen(540, 960);
    RectTransform& r = Ui({100, 0}, {200, 100});
    // At scale 0.5 the centre is at {270 + 50, 480} = {320, 480} and the size is 100 by 50, so the
    // corner is at {270, 455}.
    ExpectRect(r.screenRect(), {270, 455, 100, 50});
    EXPECT_EQ(r.screenPosition(), (Vec2{320, 480}));
}

TEST_F(Layout, AnchoredPositionSurvivesAResize) {
    RectTransform& corner = Ui({}, {100, 100});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-50, -50});
    RectTransform& stretched = Ui({}, {});
    stretched.SetAnchors({0, 0}, {1, 1});
    Screen(1080, 2340);
    EXPECT_EQ(corner.anchoredPosition(), (Vec2{-50, -50}));
    // The centre stays 50 inside the corner: 2340 - 50 = 2290, less half the height of 100 gives
    // 2240.
    ExpectRect(corner.screenRect(), {980, 2240, 100, 100}, "still 50 from the top-right corner");
    ExpectRect(stretched.screenRect(), {0, 0, 1080, 2340});
}

TEST_F(Layout, PivotAnchorAndSizeChangesKeepTheAnchoredPosition) {
    RectTransform& r = Ui({30, 40}, {200, 100});
    // The pivot point stays at {540 + 30, 960 + 40} = {570, 1000}, but it is now the lower-left
    // corner, so the rectangle moves on screen while its anchored position does not.
    r.SetPivot({0, 0});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{30, 40}));
    ExpectRect(r.screenRect(), {570, 1000, 200, 100});
    // With the anchor in the screen's corner, the same {30, 40} is counted from {0, 0} and no
    // longer from the middle.
    r.SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{30, 40}));
    ExpectRect(r.screenRect(), {30, 40, 200, 100});
    // The size changes about the pivot, so the lower-left corner stays at {30, 40}.
    r.SetSize({50, 60});
    ExpectRect(r.screenRect(), {30, 40, 50, 60});
}

TEST_F(Layout, SafeAreaAnchorsCoverTheSafeArea) {
    // What a safe-area panel does: anchors are the safe area's fractions of the screen.
    Screen(1080, 2340);
    Rect safe{0, 0, 1080, 2240};
    RectTransform& panel = Ui({}, {0, 0});
    panel.SetAnchors({safe.x / 1080, safe.y / 2340}, {(safe.x + safe.width) / 1080, (safe.y + safe.height) / 2340});
    // With no size delta and no offset, the rectangle is exactly its anchor span: from 0 to 2240 /
    // 2340 of the height, which is 2240 pixels again.
    panel.SetSizeDelta({0, 0});
    panel.SetAnchoredPosition({0, 0});
    ExpectRect(panel.screenRect(), safe);
}

TEST_F(Layout, ScreenPositionAndLocalPointsRoundTrip) {
    RectTransform& r = Ui({0, 0}, {200, 100});
    r.SetScreenPosition({100, 200});
    // Counted from the centre anchor: 100 - 540 = -440 and 200 - 960 = -760.
    EXPECT_EQ(r.anchoredPosition(), (Vec2{-440, -760}));
    // The rectangle now covers x from 0 to 200 and y from 150 to 250, so this point is just within
    // the corner and the next one is 1 past the right side.
    EXPECT_TRUE(r.ContainsScreenPoint({199, 249}));
    EXPECT_FALSE(r.ContainsScreenPoint({201, 200}));
    Vec2 local = r.ScreenToLocal({150, 220});
    EXPECT_NEAR(r.LocalToScreen(local).x, 150, 1e-3f);
    EXPECT_NEAR(r.LocalToScreen(local).y, 220, 1e-3f);
}

TEST_F(Layout, ScaleAndRotationMoveTheHitArea) {
    RectTransform& r = Ui({0, 0}, {200, 100});
    r.object().SetLocalScale({1.5f, 1.5f});
    // Half the width is 100 unscaled and 150 at 1.5, so a point 140 out is hit only if the scale
    // is taken into account.
    EXPECT_TRUE(r.ContainsScreenPoint({540 + 140, 960}));
    r.object().SetLocalScale({1, 1});
    r.object().SetLocalRotation(90);
    // A quarter turn swaps the half sizes to 50 across and 100 up, so 90 up is a hit and 90 to the
    // right is a miss.
    EXPECT_TRUE(r.ContainsScreenPoint({540, 960 + 90}));
    EXPECT_FALSE(r.ContainsScreenPoint({540 + 90, 960}));
    // The screen rectangle encloses the turned shape, so its width and height are swapped about
    // the same centre.
    ExpectRect(r.screenRect(), {490, 860, 100, 200});
}

TEST_F(Layout, NativeSizeIsThePicturesPixels) {
    Image& image = Ui({}, {10, 10}).object().AddComponent<Image>(Pictures::Load("Gallery/paddle"));
    image.SetNativeSize();
    EXPECT_EQ(image.object().GetComponent<RectTransform>()->size(), (Vec2{240, 60}));
}

TEST_F(Layout, FillAmountIsKeptWithinZeroAndOne) {
    // A health bar fills by hit points / maximum, which is not a number when both are 0.
    Image& image = Ui({}, {10, 10}).object().AddComponent<Image>();
    struct Case {
        float given, kept;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The not-a-number case needs care of its own: comparisons with it are false, so a plain clamp
    // would hand it back unchanged. It is kept as 0, an empty bar.
    for (Case c : {Case{0.3f, 0.3f}, Case{-2, 0}, Case{7, 1}, Case{inf, 1}, Case{-inf, 0}, Case{std::nanf(""), 0}}) {
        image.SetFillAmount(c.given);
        EXPECT_EQ(image.fillAmount(), c.kept) << c.given;
    }
}

TEST_F(Layout, ScaleToFitShrinksADialogOnASquarerScreenAndNeverGrowsIt) {
    RectTransform& dialog = Ui({}, {960, 1320});
    // The vector is room to keep free around the dialog: 1320 + 200 = 1520 units of height are
    // wanted, and 960 + 60 = 1020 of width, which fits in 1080 on every screen tried.
    auto& fit = dialog.object().AddComponent<ScaleToFit>(Vec2{60, 200});
    struct Case {
        int w, h;
        float scale;
    };
    // 9:16 leaves room; 3:4 is 1440 units high for 1520 wanted; 9:21 leaves room again.
    for (Case c : {Case{1080, 1920, 1}, Case{1536, 2048, 1440.f / 1520}, Case{1080, 2520, 1}, Case{540, 960, 1}}) {
        Screen(c.w, c.h);
        fit.Fit();
        EXPECT_FLOAT_EQ(dialog.object().localScale().x, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(dialog.object().localScale().y, c.scale) << c.w << "x" << c.h;
    }
}

TEST_F(Layout, AGridPlacesItsLiveChildrenInRowsAndTakesTheirHeight) {
    // A scroll view's content: anchored at the top of a 1000-unit-wide parent.
    RectTransform& content = Ui({}, {0, 50});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& grid = content.object().AddComponent<GridLayout>();
    grid.columns = 3;
    grid.cellSize = {300, 400};
    grid.spacing = {20, 30};
    grid.padding = 10;
    std::vector<RectTransform*> cells;
    for (int k = 0; k < 8; ++k) cells.push_back(&CreateUi(content.object(), "cell", {}, {300, 400}));
    cells[3]->object().SetActive(false);  // left out, as is one on its way out
    // No frame runs between this and the layout, so the grid itself has to leave out a cell that
    // is waiting to be destroyed.
    engine.Destroy(cells[4]->object());
    canvas->Layout();
    Rect area = content.screenRect();
    EXPECT_FLOAT_EQ(area.height, 2 * 10 + 2 * 400 + 30) << "six live cells make two rows";
    EXPECT_FLOAT_EQ(area.width, 1080);
    // A full row is 3 * 300 + 2 * 20 = 940 wide and centred, so it starts at 540 - 470 = 70 and
    // the next columns follow every 320, at 390 and 710.
    float left = 540 - (3 * 300 + 2 * 20) / 2.f;
    float top = area.y + area.height;
    // Cells fill the rows in child order with the gaps closed: 5, 6 and 7 make the second row. Its
    // lower edge is two cell heights and one spacing below the padding, 400 + 30 + 400 = 830.
    const std::pair<int, Vec2> placed[] = {{0, {left, top - 10 - 400}},       {1, {left + 320, top - 10 - 400}},
                                           {2, {left + 640, top - 10 - 400}}, {5, {left, top - 10 - 830}},
                                           {6, {left + 320, top - 10 - 830}}, {7, {left + 640, top - 10 - 830}}};
    for (auto [k, corner] : placed) ExpectRect(cells[std::size_t(k)]->screenRect(), {corner.x, corner.y, 300, 400}, "cell");
    grid.fitHeight = false;
    // Three cells are left, one row, which would need 2 * 10 + 400 = 420. The height stays at 850
    // until fitting is switched on again below.
    for (int k : {5, 6, 7}) engine.Destroy(cells[std::size_t(k)]->object());
    canvas->Layout();
    EXPECT_FLOAT_EQ(content.screenRect().height, 850) << "kept while the grid does not fit it";
    grid.fitHeight = true;
    canvas->Layout();
    EXPECT_FLOAT_EQ(content.screenRect().height, 420);
}

// Idle frames skip the layout pass; each kind of change after them is still followed.
TEST_F(Layout, ChangesAfterIdleFramesAreFollowed) {
    RectTransform& panel = Ui({}, {400, 400});
    RectTransform& corner = CreateUi(panel.object(), "corner", {}, {100, 100});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-50, -50});
    RectTransform& rows = Ui({0, -500}, {400, 400});
    auto& grid = rows.object().AddComponent<GridLayout>();
    grid.columns = 2;
    grid.cellSize = {100, 100};
    grid.spacing = {0, 0};
    grid.padding = 0;
    grid.fitHeight = false;
    std::vector<RectTransform*> cells;
    for (int k = 0; k < 2; ++k) cells.push_back(&CreateUi(rows.object(), "cell", {}, {100, 100}));
    // Lets the layout settle with nothing changing, so that each change below has to be noticed by
    // itself.
    Frames(3);
    // The changes pile up and are not undone: the cell is switched off while the grid has one
    // column, and the screen turns with all the earlier changes in force.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the panel grows",
         [&] {
             panel.SetSizeDelta({600, 600});
         }},
        {"the grid takes one column", [&] { grid.columns = 1; }},
        {"a cell switched off", [&] { cells[0]->object().SetActive(false); }},
        {"the screen turns", [&] { engine.screen().Resize(1920, 1080); }},
    };
    for (auto& [change, make] : changes) {
        make();
        Frames(2);
        Rect p = panel.screenRect();
        // Pixels per canvas unit, measured from the panel itself, so the expectations below hold
        // both before and after the screen turns.
        float unit = p.width / panel.size().x;
        // The corner's centre is 50 units in from the panel's top-right and it is 100 wide, so it
        // touches that corner and starts 100 units before it.
        ExpectRect(corner.screenRect(), {p.x + p.width - 100 * unit, p.y + p.height - 100 * unit, 100 * unit, 100 * unit},
                   change);
        // The first live cell sits in the top row, its left edge at the rows' left edge.
        Rect r = rows.screenRect();
        // Once the first cell is switched off, the second has to move up into its place.
        RectTransform& first = cells[0]->object().activeSelf() ? *cells[0] : *cells[1];
        // The row is as wide as its columns, filled or not, and is centred in the 400-unit rows:
        // two columns start 100 units in, one column 150.
        float rowWidth = float(grid.columns) * 100 * unit;
        ExpectRect(first.screenRect(), {r.x + (r.width - rowWidth) / 2, r.y + r.height - 100 * unit, 100 * unit, 100 * unit},
                   change);
    }
}

}  // namespace
