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
    t.Seen();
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

TEST(Touches, AFingerLiftedBeforeTheGameSawItStaysUntilItHas) {
    Touches t;
    t.Down(1, {1, 1});
    t.Seen();
    t.Down(2, {2, 2});
    t.Up(2);  // a tap inside one frame
    t.Up(1);  // a finger the game has seen goes at once
    EXPECT_EQ(t.positions(), (std::vector<Vec2>{{2, 2}}));
    EXPECT_FALSE(t.IsDown(2));
    t.Seen();
    EXPECT_TRUE(t.positions().empty());

    t.Down(3, {3, 3});
    t.Up(3);
    t.Down(3, {4, 4});  // lifted and pressed again unseen: still down
    t.Seen();
    t.Up(3);
    EXPECT_TRUE(t.positions().empty());
}
