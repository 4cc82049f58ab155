// Buttons under scripted touches: taps, handlers added and removed, disabled buttons.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/NullAudio.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapPoint.h"
#include "tests/platform/ui_scene.h"

using namespace platform;

namespace {

class Buttons : public testing_support::UiScene {
protected:
    // The screen point on which a button placed at offset {0, 0} is centred.
    const Vec2 centre{540, 960};
};

TEST_F(Buttons, TapRunsTheHandlerOnce) {
    Button& button = ButtonAt("Button", {0, 0});
    int clicks = 0;
    button.AddClickHandler([&] { ++clicks; });
    Hold(centre);
    EXPECT_EQ(clicks, 0) << "a press alone is no tap";
    EXPECT_TRUE(button.pressed());
    // The finger stays down through a second hold, which must neither click nor repeat the press;
    // the click comes with the release.
    Hold(centre);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.pressed());
    Frames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, RemovedHandlersDoNotRun) {
    Button& button = ButtonAt("Button", {0, 0});
    std::vector<char> calls;
    // The returned value identifies this one handler, so removing it leaves the handler added
    // after it in place.
    auto a = button.AddClickHandler([&] { calls.push_back('a'); });
    button.AddClickHandler([&] { calls.push_back('b'); });
    button.RemoveClickHandler(a);
    Tap(centre);
    EXPECT_EQ(calls, std::vector<char>{'b'});
    button.RemoveAllClickHandlers();
    Tap(centre);
    EXPECT_EQ(calls, std::vector<char>{'b'});
    EXPECT_EQ(button.clickHandlerCount(), 0u);
}

TEST_F(Buttons, DisabledButtonDoesNotReact) {
    Button& button = ButtonAt("Button", {0, 0});
    int clicks = 0;
    button.AddClickHandler([&] { ++clicks; });
    button.interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.pressed());

    button.interactable = true;
    Hold(centre);
    // The press began on an enabled button, so checking interactable at press time alone would let
    // this release click.
    button.interactable = false;  // switched off while held
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, ATapOnADisabledButtonRunsItsRefusedHandlersAndTheCanvasHearsOnlyClicks) {
    Button& button = ButtonAt("Button", {0, 0});
    int clicks = 0, refusals = 0, heard = 0;
    button.AddClickHandler([&] { ++clicks; });
    button.AddRefusedHandler([&] { ++refusals; });
    // The canvas is looked up by its tag; its event is expected to fire for clicks and to stay
    // silent for refusals.
    engine.FindWithTag(Canvas::tag)->GetComponent<Canvas>()->onButtonClicked.Subscribe([&] { ++heard; });
    struct Step {
        const char* what;
        bool interactable;
        Vec2 release;
        int clicks, refusals;
    };
    // The expected counts are running totals, since the counters are not reset between steps: the
    // second row still expects the 1 click of the first, and the third adds nothing to either.
    const Step steps[] = {
        {"an enabled button clicks", true, centre, 1, 0},
        {"a disabled one refuses", false, centre, 1, 1},
        {"released outside: nothing", false, {900, 960}, 1, 1},
    };
    for (const Step& s : steps) {
        button.interactable = s.interactable;
        Hold(centre);
        Hold(s.release);
        Release();
        EXPECT_EQ(clicks, s.clicks) << s.what;
        EXPECT_EQ(refusals, s.refusals) << s.what;
        EXPECT_EQ(heard, clicks) << s.what;
    }
    // The button is still disabled after the last step, so the next tap would raise refusals to 2
    // if a handler were left.
    button.RemoveAllRefusedHandlers();
    Tap(centre);
    EXPECT_EQ(refusals, 1);
}

TEST_F(Buttons, OnlyPressAndReleaseInsideMakeATap) {
    struct Gesture {
        const char* what;
        Vec2 press, release;
        int clicks;
    };
    // The button reaches 100 to the right of and 50 above its centre, so its corner is at 540 +
    // 100 = 640 and 960 + 50 = 1010. The edge itself counts as inside, and 641 is the first whole
    // unit beyond it.
    const Gesture gestures[] = {
        {"inside, inside", {540, 960}, {560, 990}, 1},           {"inside, released outside", {540, 960}, {800, 960}, 0},
        {"outside, released inside", {800, 960}, {540, 960}, 0}, {"on the edge", {640, 1010}, {640, 1010}, 1},
        {"just outside the edge", {641, 960}, {641, 960}, 0},
    };
    Button& button = ButtonAt("Button", {0, 0});
    int clicks = 0;
    button.AddClickHandler([&] { ++clicks; });
    for (const Gesture& g : gestures) {
        // Unlike running totals, each gesture is judged by itself, so the count starts again at
        // zero.
        clicks = 0;
        Hold(g.press);
        Hold(g.release);
        Release();
        EXPECT_EQ(clicks, g.clicks) << g.what;
    }
}

TEST_F(Buttons, TheTopmostButtonGetsTheTap) {
    int under = 0, over = 0, otherCanvas = 0;
    ButtonAt("Under", {0, 0}).AddClickHandler([&] { ++under; });
    ButtonAt("Over", {50, 0}).AddClickHandler([&] { ++over; });
    // Under reaches right to 640 and Over, centred at 590, starts at 490, so x = 600 lies on both
    // and the drawing order has to decide.
    Tap({600, 960});
    EXPECT_EQ(over, 1) << "the later sibling is drawn on top";
    EXPECT_EQ(under, 0);

    Canvas& top = Canvas::Create(engine, "Overlay");
    // The orders are set explicitly, 5 above 0, so the result does not hang on which canvas was
    // created first.
    top.sortingOrder = 5;
    canvas->GetComponent<Canvas>()->sortingOrder = 0;
    // The helper builds under the fixture's canvas member, so it is pointed at the overlay for one
    // call and then put back for later use.
    Object* saved = canvas;
    canvas = &top.object();
    ButtonAt("Overlay button", {0, 0}).AddClickHandler([&] { ++otherCanvas; });
    canvas = saved;
    Tap({600, 960});
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(Buttons, LabelsAndImagesInsideAButtonPassTheTapOn) {
    Button& button = ButtonAt("Button", {0, 0});
    // The icon is a 50 by 50 image over the button's middle, so the tap lands on the child first
    // and has to reach the button from there.
    Panel("Icon", {0, 0}, {50, 50}, &button.object());
    int clicks = 0;
    button.AddClickHandler([&] { ++clicks; });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, HiddenButtonsAreNotHit) {
    Button& button = ButtonAt("Button", {0, 0});
    int clicks = 0;
    button.AddClickHandler([&] { ++clicks; });
    button.object().SetActive(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, APathOfNamesFindsOneOfManyButtonsOfTheSameName) {
    for (int k = 0; k < 3; ++k) {
        // The rows are centred 300, 0 and -300 from the middle. With the button 250 to the right,
        // row 1 gives {540 + 250, 960 + 300} = {790, 1260} and row 2 gives {790, 960}.
        Image& row = Panel("row " + std::to_string(k + 1), {0, 300.f - 300 * k}, {800, 200});
        // An extra level between row and button, so that "row 2/buy" must skip a name while "row
        // 2/inner/buy" spells it out.
        Object& inner = CreateUi(row.object(), "inner", {}, {800, 200}).object();
        ButtonAt("buy", {250, 0}, {200, 100}, &inner);
    }
    // Hiding the row and not the button checks that an inactive ancestor is enough to leave a
    // button without a tap point.
    canvas->FindChild("row 3")->SetActive(false);
    struct Case {
        const char* path;
        std::optional<Vec2> point;
    };
    const Case cases[] = {
        {"buy", Vec2{790, 1260}},       // the first in the tree
        {"row 2/buy", Vec2{790, 960}},  // through any depth
        {"row 2/inner/buy", Vec2{790, 960}},
        {"row 3/buy", std::nullopt},  // hidden
        {"row 1/sell", std::nullopt},
        {"row 1/", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Vec2> point = TapPoint(engine, c.path);
        EXPECT_EQ(point.has_value(), c.point.has_value()) << c.path;
        // Both sides are tested before being dereferenced, because the expectation above does not
        // stop the test when they differ.
        if (point && c.point) {
            EXPECT_EQ(*point, *c.point) << c.path;
        }
    }
}

/// Counts fixed steps in which the game sees a finger.
struct FingerWatcher : Component {
    int stepsWithFinger = 0;
    // The comparison adds 0 or 1, so a step with several fingers down still counts once.
    void FixedStep() override { stepsWithFinger += engine().input().touchCount() > 0; }
};

TEST_F(Buttons, TheGameStillSeesTheFingerThatTaps) {
    int clicks = 0;
    ButtonAt("Button", {0, 0}).AddClickHandler([&] { ++clicks; });
    auto& watcher = Create("Watcher").AddComponent<FingerWatcher>();
    TouchAt(centre);
    // Three frames of 0.02 seconds are to give three fixed steps with the finger down; a button
    // that swallowed the touch would leave the count at 0.
    Frames(3, 0.02);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher.stepsWithFinger, 3);
}

TEST_F(Buttons, ADragTakesTheGestureFromTheButton) {
    Image& area = Panel("Area", {0, 0}, {600, 600});
    auto& drag = area.object().AddComponent<DragArea>();
    int drags = 0;
    drag.onDrag = [&](const PointerEvent&) { ++drags; };
    // The button is a child of the drag area, so the same finger can become either a tap on the
    // child or a drag of the parent.
    Button& button = ButtonAt("Button", {0, 0}, {200, 100}, &area.object());
    int clicks = 0;
    button.AddClickHandler([&] { ++clicks; });
    Hold(centre);
    Hold(centre + Vec2{5, 0});  // below the drag threshold: still a tap
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 0);

    Hold(centre);
    Hold(centre + Vec2{40, 0});
    // The finger returns to the button before lifting, so by position alone this would be a tap.
    // The moves out and back are the two drags counted below.
    Hold(centre);
    Release();
    EXPECT_EQ(clicks, 1) << "the drag cancelled the tap";
    EXPECT_EQ(drags, 2);
}

class GalleryButtons : public testing_support::UiScene {
protected:
    NullAudio device{NullAudio::kTestRecords};  // gone before the engine: sources then find no device to close channels on

    // Takes the tap point from the laid-out rectangle, so the test does not depend on where the
    // scene puts its buttons. The named object must exist and have a RectTransform, as neither
    // result is checked.
    Vec2 CentreOf(const char* name) {
        Rect r = engine.Find(name)->GetComponent<RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(GalleryButtons, TappingCountsAndBeepsOnlyOnTheEnabledButton) {
    ASSERT_TRUE(engine.LoadSceneNow("gallery"));
    Frames(1);
    const Label& taps = *engine.Find("Taps")->GetComponent<Label>();
    Tap(CentreOf("Enabled button"));
    Tap(CentreOf("Enabled button"));
    Tap(CentreOf("Disabled button"));
    EXPECT_EQ(taps.text, "Taps: 2");
    // Two taps on the enabled button give two sounds and the disabled one gives none. The
    // assertion stops the test here on a wrong count, so index 1 below is within range.
    ASSERT_EQ(device.plays().size(), 2u);
    EXPECT_EQ(device.plays()[1].clip, "Gallery/beep");
}

}  // namespace
