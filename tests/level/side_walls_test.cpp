// No ball fits between a side wall and the outermost column of blocks, on any screen.
#include <gtest/gtest.h>

#include "level/GameManage.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

class SideWalls : public testing_support::ProfileFixture {};

TEST_F(SideWalls, LeaveNoRoomForABallBesideTheOutermostColumn) {
    constexpr float ballRadius = 0.158f;  // at scale 1
    const RaycastOptions walls{.ignoredTags = {}, .accept = [](const Object& o) { return o.tag() == "wall"; }};
    struct Screen {
        int width, height;
    };
    for (Screen s : {Screen{1080, 1920}, Screen{1080, 1440}, Screen{1080, 2520}}) {
        engine.screen().Resize(s.width, s.height);
        ASSERT_TRUE(testing_support::OpenLevel(engine, 95, false));  // 20 columns: the smallest balls
        Steps(1);
        GameManage& gm = *GameManage::Instance;
        float ball = 2 * ballRadius * gm.localScale;
        float worldWidth = 20.f * s.width / s.height;
        float columnsEdge = (worldWidth - 0.47f) / 2;  // the builder's 0.47 of side margins
        for (float side : {-1.f, 1.f}) {
            auto hit = engine.physics().Raycast({0, 0}, {side, 0}, worldWidth, walls);
            ASSERT_TRUE(hit) << s.height;
            float gap = hit->distance - columnsEdge;
            EXPECT_LT(gap, 0.9f * ball) << s.width << "x" << s.height << " side " << side;
            EXPECT_GT(gap, 0) << "the walls stay clear of the blocks";
        }
    }
}

}  // namespace
