// Drawing only what changed: a frame where nothing changed is not drawn, any change of what is shown
// draws again only around it, and a frame drawn from its changes looks to the last bit as it does
// drawn whole. On the gallery, which has every kind of drawing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuild.h"
#include "tests/support/RenderHeadless.h"

using namespace platform;

namespace {

// Draws the same engine into two windows each frame, one from its changes and one whole, so that
// LooksWhole can compare them at any point. Both have the size of the engine's screen, and both
// have to see every frame, or they would show different moments.
class Changes : public testing_support::HeadlessScreen {
protected:
    /// Drawn whole every frame, beside `window`, which draws only what changed.
    std::unique_ptr<Window> whole;

    void SetUp() override {
        Open(540, 960);
        whole = Window::Open({540, 960, true});
        ASSERT_TRUE(whole);
        ASSERT_TRUE(engine.LoadSceneNow("gallery"));
        // RedrawAll comes before every draw of `whole`, which makes it forget what it knows about
        // changes and serve as the reference.
        engine.drawHook = [this](Engine& e) {
            window->Draw(e);
            whole->RedrawAll();
            whole->Draw(e);
        };
        // These frames let the new scene settle: the tests count on nothing being left to draw
        // when they begin.
        Frames(3);
    }
    Object& Named(const char* name) {
        Object* o = engine.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    template <class T>
    T& Part(const char* name) {
        return *Named(name).GetComponent<T>();
    }
    /// Pixels of the changed part of the last frame, in pixels from the top-left.
    int ChangedArea() const {
        // Areas are added up as they are listed, so pixels in two overlapping ones count twice.
        int area = 0;
        for (const Painter::Area& a : window->painter().changed()) area += a.width * a.height;
        return area;
    }
    ::testing::AssertionResult LooksWhole() {
        Pixels drawn = window->Capture(), reference = whole->Capture();
        if (drawn.rgba == reference.rgba) return ::testing::AssertionSuccess();
        // The count only explains a failure. It looks at red, green and blue, so a difference in
        // alpha alone still fails, with a count of 0.
        int differ = 0;
        for (std::size_t i = 0; i < drawn.rgba.size(); i += 4)
            differ += drawn.rgba[i] != reference.rgba[i] || drawn.rgba[i + 1] != reference.rgba[i + 1] ||
                      drawn.rgba[i + 2] != reference.rgba[i + 2];
        return ::testing::AssertionFailure() << differ << " pixels differ from the frame drawn whole";
    }
};

TEST_F(Changes, AFrameWhereNothingChangedIsNotDrawn) {
    // The last draw was in SetUp and nothing has changed since, so Draw has to report false at
    // once.
    EXPECT_FALSE(window->Draw(engine));
    Frames(5);
    EXPECT_FALSE(window->Draw(engine)) << "the gallery stands still";
    window->RedrawAll();
    EXPECT_TRUE(window->Draw(engine)) << "asked for, the frame is drawn whole";
    EXPECT_EQ(ChangedArea(), 540 * 960);
}

TEST_F(Changes, AnyChangeOfWhatIsShownIsDrawnAgainAroundItAndLooksAsDrawnWhole) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Taken while the label is still switched on; the entry that switches it on again goes through
    // this reference and not through a search by name.
    Ref<Object> hidden(&Named("Label 80"));
    // The entries run in this order on one gallery and are not undone, so each builds on those
    // before it. Letting the button go needs it held, and switching the label on needs it switched
    // off.
    const Change changes[] = {
        {"a sprite moves",
         [&] {
             Named("Ring").SetPosition({-1.8f, 7.4f});
         }},
        {"a sprite turns", [&] { Named("Rotated square").SetRotation(41); }},
        {"a sprite grows",
         [&] {
             Named("Arrow").SetLocalScale({1.3f, 1.3f});
         }},
        {"a sprite's tint",
         [&] {
             Part<SpriteRenderer>("Tinted disc").color = {0.2f, 0.9f, 0.1f, 1};
         }},
        {"a sprite's picture", [&] { Part<SpriteRenderer>("Arrow").sprite = Part<SpriteRenderer>("Ring").sprite; }},
        {"a sprite's flip", [&] { Part<SpriteRenderer>("Flipped arrow").flipX = false; }},
        {"sorting order", [&] { Part<SpriteRenderer>("Back disc").sortingOrder = 5; }},
        {"a material's light",
         [&] {
             // Only a colour inside the material changes, while the sprite's own tint, place and
             // picture stay, so the painter has to notice materials too.
             Part<SpriteRenderer>("Paddle").material.SetColor(Material::lightColor, {0, 1, 1, 1});
         }},
        {"an image's colour",
         [&] {
             Part<Image>("Alpha backdrop").color = {0.1f, 0.2f, 0.9f, 1};
         }},
        {"a fill amount", [&] { Part<Image>("Fill 0.50").SetFillAmount(0.6f); }},
        {"a radial fill", [&] { Part<Image>("Radial 0.50").SetFillAmount(0.3f); }},
        {"a label's text", [&] { Part<Label>("Label 50").text = "Size 5O"; }},
        {"a label's size", [&] { Part<Label>("Label 30").fontSize = 34; }},
        {"an alpha group", [&] { Part<AlphaGroup>("Alpha group").alpha = 0.8f; }},
        {"a button held", [&] { Part<Button>("Enabled button").SetPressed(true); }},
        {"a button let go", [&] { Part<Button>("Enabled button").SetPressed(false); }},
        {"a rectangle's size",
         [&] {
             Part<RectTransform>("Knob").SetSize({120, 120});
         }},
        {"something switched off", [&] { Named("Label 80").SetActive(false); }},
        {"something switched on", [&] { hidden->SetActive(true); }},
        {"a scroll",
         [&] {
             // The content moves and not the view, so all the rows shift inside a clip that stays
             // where it was.
             Part<ScrollView>("Scroll view").content->SetAnchoredPosition({0, 57});
         }},
        {"the clear colour",
         [&] {
             Camera::Main(engine)->backgroundColor = {0.3f, 0, 0, 1};
         }},
        {"something new",
         [&] {
             CreateUi(Named("Alpha group"), "New", {40, 0}, {60, 60}).object().AddComponent<Image>();
         }},
        {"something gone", [&] { engine.Destroy(Named("Half disc")); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        Frames(1);
        EXPECT_GT(ChangedArea(), 0);
        // The clear colour shows wherever nothing covers it, and a new sorting order may also
        // redraw more than the sprite's surroundings. These two are spared the limit on the area
        // but not the comparison.
        bool everywhere = std::string(change.what) == "the clear colour" || std::string(change.what) == "sorting order";
        if (!everywhere) {
            // A third of the window is 172800 of its 518400 pixels.
            EXPECT_LT(ChangedArea(), 540 * 960 / 3) << "only around the change";
        }
        EXPECT_TRUE(LooksWhole());
        // A second draw without a change must find nothing: the change has been taken in and is
        // not drawn over and over.
        EXPECT_FALSE(window->Draw(engine)) << "and then nothing more";
    }
}

TEST_F(Changes, AFrameDrawnFromItsChangesMatchesItDrawnWholeWhileThingsMoveAndScroll) {
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        // Several things change within one frame, so their areas can meet or overlap. By frame 39
        // the ring has gone from (-2, 7.5) to (1.9, 5.55), and the list has scrolled 351 units.
        Named("Ring").SetPosition({-2 + frame * 0.1f, 7.5f - frame * 0.05f});
        Named("Rotated square").SetRotation(30 + frame * 7.f);
        Named("Arrow").SetLocalScale({1 + frame * 0.02f, 1 + frame * 0.02f});
        Part<ScrollView>("Scroll view").content->SetAnchoredPosition({0, frame * 9.f});
        Part<AlphaGroup>("Alpha group").alpha = 0.5f + 0.01f * frame;
        Part<Image>("Radial 0.50").SetFillAmount(0.02f * frame);
        Frames(1);
        // ASSERT stops at the first wrong frame, since pixels left wrong there could stay on and
        // fail the later ones too.
        ASSERT_TRUE(LooksWhole());
    }
}

}  // namespace

TEST_F(Changes, APictureTurningAStepEveryFewFramesIsNotTurnedIntoACopyAtEveryStep) {
    // Every frame drawn whole, so that everything asks for its copy.
    auto madeWhileTurning = [&](int from) {
        int made = 0;
        for (int frame = from; frame < from + 60; ++frame) {
            // A step of 6 degrees on every third frame, 20 steps in the 60 frames; between steps
            // the square stands still for two frames, too short a rest to earn a copy.
            if (frame % 3 == 0) Named("Rotated square").SetRotation(30 + frame * 2.f);
            window->RedrawAll();
            Frames(1);
            // Read after each frame and added up, so that a copy made on any one of the 60 frames
            // is noticed.
            made += window->painter().stats().made;
        }
        return made;
    };
    // The second run starts at frame 60, where the angle goes on from 144 to 150 degrees without a
    // jump. Copies made in this first run are not counted, so the 0 below speaks of the turning
    // square alone.
    madeWhileTurning(0);  // what stands still around it gets its copies
    EXPECT_EQ(madeWhileTurning(60), 0);
    EXPECT_TRUE(LooksWhole());
}

// A new scene's pictures are readied as it is built: textures and the ready copies of what it
// shows, so that its first frame makes none and looks as one drawn without them.
TEST(ReadiedScene, ItsFirstFrameMakesNoTextureNorCopyAndLooksTheSame) {
    Engine engine;
    engine.screen().Resize(540, 960);
    std::unique_ptr<Window> readied = Window::Open({540, 960, true}), plain = Window::Open({540, 960, true});
    ASSERT_TRUE(readied && plain);
    // Has to be set before the scene is loaded, as it runs when the scene has been built. Only
    // `readied` is prepared; `plain` draws the same scene cold and shows what would have been
    // made.
    engine.sceneBuiltHook = [&](Engine& e) { readied->Prepare(e); };
    ASSERT_TRUE(engine.LoadSceneNow("gallery"));
    readied->Draw(engine);
    plain->Draw(engine);
    EXPECT_EQ(readied->painter().stats().made, 0);
    EXPECT_GT(plain->painter().stats().made, 0) << "the gallery has pictures to ready";
    EXPECT_EQ(readied->Capture().rgba, plain->Capture().rgba);
    // The hook refers to `readied`, which is destroyed before the engine because it was declared
    // after it, so the engine must not keep the hook.
    engine.sceneBuiltHook = nullptr;
}
