/*
 * Checks the hexagon target: a hit by a bullet, a ball or a blast raises the manager's
 * altigencount, after which further hits are ignored for five seconds while the face fades back
 * in. A counted hit also sends a copy of the goal icon across the canvas to the counter. SetUp
 * therefore needs a canvas with an icon tagged "targettype" besides the hexagon itself.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "playfield/Bomba.h"
#include "playfield/Hexagon.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

class HexagonTest : public testing_support::FieldFixture {
protected:
    Hexagon* hexagon = nullptr;
    Object* canvas = nullptr;

    void SetUp() override {
        BuildField(7, false);
        canvas = &Canvas::Create(engine).object();
        Object& goal = engine.CreateObject("goalIcon", canvas);
        goal.SetTag("targettype");
        goal.AddComponent<RectTransform>().SetAnchoredPosition({100, 100});
        hexagon = engine.Instantiate(HexagonTemplate(), {0, 3}, 0, targets).GetComponent<Hexagon>();
        Steps(6);  // the game manager's warm-up
    }
    /// A bullet entering the hexagon, as a trigger area does.
    void Shoot() {
        // The bullet is created on top of the hexagon, so the overlap is met within the two steps
        // that follow.
        Object& bullet = AddArea("bullet", {0, 3}, {0.12f, 0.29f});
        Ref<Object> alive = &bullet;
        Steps(2);
        EXPECT_FALSE(alive) << "the bullet is destroyed by the hit";
    }
    float FaceAlpha() { return hexagon->sprite->color.a; }
};

TEST_F(HexagonTest, CountsOnceInFiveSecondsWhileItsFaceFadesBackIn) {
    Shoot();
    EXPECT_EQ(gm->altigencount, 1);
    Shoot();
    EXPECT_EQ(gm->altigencount, 1) << "a quick second hit does not count";
    Steps(50);
    EXPECT_FLOAT_EQ(FaceAlpha(), 0.6f);
    Steps(150);  // 4 s after the count
    EXPECT_NEAR(FaceAlpha(), 0.8f, 0.01f);
    Steps(46);
    Shoot();  // 4.96 s after the count
    EXPECT_EQ(gm->altigencount, 1);
    // Counting again here also shows that the ignored hits did not restart the wait: it runs from
    // the last counted hit.
    Steps(4);
    Shoot();
    EXPECT_EQ(gm->altigencount, 2) << "counts again after 5 s";
}

TEST_F(HexagonTest, BallsAndBlastsCountToo) {
    Object& ball = AddBall({0, 1}, {0, 8});
    for (int i = 0; i < 30 && VelocityOf(ball).y > 0; ++i) Steps(1);
    Steps(2);
    EXPECT_EQ(gm->altigencount, 1);
    // 260 steps are 5.2 s, which outlasts the wait begun by the ball's hit.
    Steps(260);
    Bomba& bomb = *engine.Instantiate(BombTemplate(), {0.7f, 3}, 0, blocks).GetComponent<Bomba>();
    // Lets the bomb bind its box before it is hit; the blast then follows within the next three
    // steps.
    Steps(1);
    bomb.Hit(1);
    Steps(3);
    EXPECT_EQ(gm->altigencount, 2);
}

TEST_F(HexagonTest, AGoalIconFliesFromTheHexagonIntoTheCounter) {
    std::size_t icons = canvas->childCount();
    Shoot();
    ASSERT_EQ(canvas->childCount(), icons + 1) << "a copy of the goal icon is flying";
    // The copy is appended last, so the old child count is its index.
    Object& copy = canvas->child(icons);
    Vec2 target = engine.FindWithTag("targettype")->position();
    float start = Vec2::Distance(copy.position(), target);
    Steps(1);
    EXPECT_NEAR(Vec2::Distance(copy.position(), target), start - 8, 0.01f);
    // The icon flies 8 units a step. For a distance of 100, 12 + 2 further steps after the first
    // cover 120, so it must have arrived.
    Steps(int(start / 8) + 2);
    EXPECT_EQ(canvas->childCount(), icons) << "the copy is gone at the counter";
}

}  // namespace
