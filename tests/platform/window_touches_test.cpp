// Fingers and the mouse as the engine's touches.
#include <gtest/gtest.h>

#include "platform/window/Touches.h"

using namespace platform;

TEST(Touches, FirstFingerDownIsTouchZero) {
    Touches t;
    t.Down(7, {1, 1});
    t.Down(Touches::mouse, {2, 2});
    t.Down(3, {3, 3});
    EXPECT_EQ(t.positions(), (std::vector<Vec2>{{1, 1}, {2, 2}, {3, 3}}));
    t.Move(Touches::mouse, {5, 5});
    t.Up(7);
    EXPECT_EQ(t.positions(), (std::vector<Vec2>{{5, 5}, {3, 3}}));
    t.Down(3, {4, 4});  // a repeated down only moves
    EXPECT_EQ(t.positions(), (std::vector<Vec2>{{5, 5}, {4, 4}}));
    t.Move(99, {0, 0});
    t.Up(99);
    EXPECT_EQ(t.positions().size(), 2u);
    t.Clear();
    EXPECT_TRUE(t.positions().empty());
}
