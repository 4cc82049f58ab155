/*
 * Drops balls onto trigger areas under different layer settings and checks that an overlap is
 * reported to both sides or to neither, and only when the mask of each shape contains the layer of
 * the other.
 */
#include <cstdint>

#include "platform/physics/Shape.h"
#include "tests/platform/physics_scene.h"

namespace platform::testing {
namespace {

TEST_F(PhysicsScene, ShapesMeetOnlyWhenEachMeetsTheOthersLayer) {
    struct Side {
        int layer;
        std::uint16_t meets;
    };
    struct Case {
        Side ball, area;
        bool meet;
    };
    constexpr std::uint16_t all = Shape::allLayers;
    // Mask with the bit of one layer set: only(3) is 8.
    auto only = [](int layer) { return std::uint16_t(1u << layer); };
    const Case cases[] = {
        {{0, all}, {0, all}, true},                                        // as shapes start
        {{4, only(1)}, {0, all}, false},                                   // the ball does not meet the area's layer
        {{4, only(1)}, {1, all}, true},  {{0, all}, {2, only(3)}, false},  // the area does not meet the ball's layer
        {{0, all}, {2, only(0)}, true},  {{4, only(1) | only(2)}, {2, only(4)}, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        Object& ball = Ball({x, 2}, {0, -8});
        Object& area = Area({x, 0}, {1, 1}, "area");
        ball.GetComponent<Shape>()->SetCollisionLayer(c.ball.layer, c.ball.meets);
        area.GetComponent<Shape>()->SetCollisionLayer(c.area.layer, c.area.meets);
        RunUntil([&] { return ball.position().y < -1.5f; }, 100);
        EXPECT_EQ(Log(ball).Count("entered"), c.meet ? 1 : 0) << "case at x = " << x;
        EXPECT_EQ(Log(area).Count("entered"), c.meet ? 1 : 0) << "case at x = " << x;
        // Earlier pairs stay in the scene, so each new one stands 3 units further on.
        x += 3;
    }
}

}  // namespace
}  // namespace platform::testing
