// The mouse wheel and a touchpad's swipe scroll the list under the pointer: the level map, and a
// store's list over it without the map below.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

class WheelScrollTest : public testing_support::MenuFixture {
protected:
    /// The scroll view on the object `name`, and the centre of its viewport on the screen.
    ScrollView& View(const std::string& name) { return *engine.Find(name)->GetComponent<ScrollView>(); }
    Vec2 Centre(const ScrollView& view) {
        Rect r = view.object().GetComponent<RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    float ContentY(const ScrollView& view) { return view.content->object().localPosition().y; }
    /// Turns the wheel by `notches` at `at` for one frame; how far the view's content moved down.
    float Turn(ScrollView& view, float notches, Vec2 at) {
        float before = ContentY(view);
        engine.input().Scroll(notches, at);
        Frames(1);
        return before - ContentY(view);
    }
};

TEST_F(WheelScrollTest, TheWheelScrollsTheLevelMapByNotchesAndTouchpadFractions) {
    ScrollView& map = View("levelMap");
    Vec2 at = Centre(map);
    // The map opens on tile 1, at the bottom of the road: turning towards the player goes nowhere.
    EXPECT_FLOAT_EQ(Turn(map, -1, at), 0);
    EXPECT_FLOAT_EQ(Turn(map, 1, at), map.wheelStep) << "away from the player: the levels above come in";
    EXPECT_FLOAT_EQ(Turn(map, 0.25f, at), map.wheelStep / 4) << "a touchpad turns by fractions";
    EXPECT_FLOAT_EQ(Turn(map, -1.25f, at), -map.wheelStep * 1.25f);
    EXPECT_FLOAT_EQ(Turn(map, 1, {at.x, 5}), 0) << "over the dock, not the map";
}

TEST_F(WheelScrollTest, AStoreListOverTheMapScrollsAndTheMapStays) {
    ASSERT_TRUE(testing_support::TapButton(engine, "skinStoreButton"));
    Frames(30);
    ScrollView& map = View("levelMap");
    ScrollView& list = View("scrollView");
    float mapBefore = ContentY(map);
    Vec2 at = Centre(list);
    EXPECT_FLOAT_EQ(Turn(list, -1, at), -list.wheelStep) << "the top of the list is on show: towards the player goes down it";
    EXPECT_FLOAT_EQ(Turn(list, 1, at), list.wheelStep);
    EXPECT_EQ(ContentY(map), mapBefore);
}

}  // namespace
