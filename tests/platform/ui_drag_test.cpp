// Drag areas and the scroll view under scripted touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui_scene.h"

using namespace platform;

namespace {

class Dragging : public testing_support::UiScene {};

TEST_F(Dragging, DragAreaReportsBeginMovesAndEnd) {
    auto& area = Panel("Area", {0, 0}, {400, 400}).object().AddComponent<DragArea>();
    std::vector<std::string> calls;
    std::vector<PointerEvent> events;
    // Makes one callback per event kind. The name is captured by value because the parameter is
    // gone once record returns, and both vectors grow together, so the same index means the same
    // call in each.
    auto record = [&](const char* what) {
        return [&, what](const PointerEvent& e) {
            calls.push_back(what);
            events.push_back(e);
        };
    };
    area.onBeginDrag = record("begin");
    area.onDrag = record("drag");
    area.onEndDrag = record("end");

    Hold({540, 960});
    Hold({570, 960});
    Hold({570, 960});  // no move, no drag call
    Hold({600, 1000});
    Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].position, (Vec2{540, 960}));
    // Movement is counted from the last reported position: 570 − 540 = 30, then {600 − 570, 1000 −
    // 960} = {30, 40}. The frame without movement adds nothing.
    EXPECT_EQ(events[1].delta, (Vec2{30, 0}));
    EXPECT_EQ(events[2].delta, (Vec2{30, 40}));
    EXPECT_EQ(events[2].position, (Vec2{600, 1000}));
    EXPECT_EQ(events[3].position, (Vec2{600, 1000}));
    for (auto& e : events) EXPECT_EQ(e.pressPosition, (Vec2{540, 960}));
}

TEST_F(Dragging, DragsStartingOutsideTheAreaAreNotReported) {
    auto& area = Panel("Area", {0, 0}, {400, 400}).object().AddComponent<DragArea>();
    int calls = 0;
    area.onDrag = [&](const PointerEvent&) { ++calls; };
    // The area spans x 340 to 740 and y 760 to 1160. The press decides who owns the gesture, so
    // moving into the area later does not start a drag there.
    Hold({100, 100});
    Hold({540, 960});
    Hold({560, 960});
    Release();
    EXPECT_EQ(calls, 0);
}

/// A 700 × 480 viewport at the screen centre with 50 rows of 80 layout units.
class Scrolling : public testing_support::UiScene {
protected:
    // Both pointers stay null until Build runs, so each test calls it first.
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    const Vec2 centre{540, 960};

    void Build() {
        Image& viewport = Panel("Viewport", {0, 0}, {700, 480});
        scroll = &viewport.object().AddComponent<ScrollView>();
        content = &CreateUi(viewport.object(), "Content", {}, {700, 50 * 80});
        // With anchors and pivot at the top centre, an anchored y of 0 puts the content's top at
        // the viewport's top, and y grows as the content moves up.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
    }
    // How far the content is scrolled: 0 at the top and 4000 − 480 = 3520 at the bottom.
    float ContentTop() { return content->anchoredPosition().y; }
    // Presses at from, moves in equal parts over the given frames and lifts at from + by. With
    // frames at 0 it would be a plain tap. The float cast matters, since integer division would
    // give 0 until the last frame.
    void Drag(Vec2 from, Vec2 by, int frames) {
        Hold(from);
        for (int i = 1; i <= frames; ++i) Hold(from + by * (float(i) / frames));
        Release();
    }
};

TEST_F(Scrolling, DraggingMovesTheContentWithTheFinger) {
    Build();
    // A position of 1 means the top of the content and 0 means the bottom.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1);
    Hold(centre);
    Hold(centre + Vec2{0, 100});
    Hold(centre + Vec2{0, 200});
    EXPECT_FLOAT_EQ(ContentTop(), 200) << "the content follows the finger";
    Release();
    EXPECT_LT(scroll->normalizedPosition(), 1);
}

TEST_F(Scrolling, ReleasedContentGlidesOnAndSlowsDown) {
    Build();
    Drag(centre + Vec2{0, -150}, {0, 300}, 5);  // 60 units per frame
    float atRelease = ContentTop();
    float speed = scroll->velocity();
    EXPECT_GT(speed, 1000);
    Frames(10);
    EXPECT_GT(ContentTop(), atRelease + 100) << "momentum";
    EXPECT_LT(scroll->velocity(), speed);
    Frames(600);
    // The speed reaches exactly 0 and does not merely become tiny, so the content can be compared
    // for equality afterwards.
    EXPECT_EQ(scroll->velocity(), 0);
    float rest = ContentTop();
    Frames(10);
    EXPECT_EQ(ContentTop(), rest);
}

TEST_F(Scrolling, ContentStaysWithinItsEnds) {
    Build();
    Drag(centre, {0, -300}, 3);  // pulling down at the top
    EXPECT_FLOAT_EQ(ContentTop(), 0);
    // Ten drags of 400 make 4000, more than the 3520 there is to scroll, so the end is reached
    // even without momentum.
    for (int i = 0; i < 10; ++i) Drag(centre + Vec2{0, -200}, {0, 400}, 2);
    Frames(300);
    EXPECT_FLOAT_EQ(ContentTop(), 50 * 80 - 480) << "the last row ends at the viewport's bottom";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 0);
}

TEST_F(Scrolling, NormalizedPositionPlacesTheContent) {
    Build();
    scroll->SetNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentTop(), (4000 - 480) * 0.5f);
    // Values above 1 are kept to 1, which is the top.
    scroll->SetNormalizedPosition(2);
    EXPECT_FLOAT_EQ(ContentTop(), 0);
}

TEST_F(Scrolling, ShortContentStaysAtTheTop) {
    Build();
    // Content of 300 in a viewport of 480 leaves nothing to scroll, and the position then reads as
    // 1.
    content->SetSizeDelta({700, 300});
    Drag(centre, {0, 200}, 4);
    Frames(30);
    EXPECT_FLOAT_EQ(ContentTop(), 0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1);
}

TEST_F(Scrolling, RowButtonsStillTakeTapsAndLoseThemToScrolls) {
    Build();
    int clicks = 0;
    Button& row = ButtonAt("Row", {0, 0}, {680, 74}, &content->object());
    auto* rect = row.object().GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({0, -40});
    row.AddClickHandler([&] { ++clicks; });
    // The viewport's top is at 960 + 240, and the row's centre hangs 40 below it.
    Vec2 onRow{540, 960 + 240 - 40};
    Tap(onRow);
    EXPECT_EQ(clicks, 1);
    Drag(onRow, {0, 100}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(ContentTop(), 0);
}

TEST_F(Scrolling, APressStopsTheGlide) {
    Build();
    Drag(centre + Vec2{0, -150}, {0, 300}, 5);
    // The drag above ended at speed, so without this press the content would glide on during the
    // next frames.
    Hold(centre);
    float held = ContentTop();
    Frames(5);  // the finger is still down
    EXPECT_EQ(ContentTop(), held);
}

}  // namespace
