// Mobs in a real level: at every block scale the levels use, heading for the bottom of the field
// while the paddle sweeps under them and the big paddle and the guard bar rise and sink, they
// stay on the visible field above the paddle's line, and their health bars stay on the screen,
// also beside a wall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/BaboonMobMove.h"
#include "enemies/Health.h"
#include "enemies/RocketMobMove.h"
#include "level/GameManage.h"
#include "level/PrepareGameScreen.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxShape.h"
#include "platform/ui/RectTransform.h"
#include "playfield/Tahta.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

constexpr int kLevel = 907;

class MobsOnTheFieldTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;

    /// A level of `scale` columns: one block at the top, a baboon and two rockets (across, up and down).
    GameManage& Open(int scale, int w, int h) {
        resources.Put(kLevel, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 3, "renk": "mavi"}], "scale": )" +
                                  std::to_string(scale) +
                                  R"(, "Mobs": [{"name": "Dortgen", "x": -2, "y": 2, "tip": 0},
                                                {"name": "Roketli", "x": 2, "y": 2, "tip": -1},
                                                {"name": "Roketli", "x": 0, "y": 1, "tip": 1}]})");
        engine.screen().Resize(w, h);
        EXPECT_TRUE(testing_support::OpenLevel(engine, kLevel, false));
        Steps(6);
        return *GameManage::Instance;
    }
    /// Half the height of the mob's solid part in the world.
    static float HalfHeight(const Object& mob) {
        if (auto* box = mob.GetComponent<BoxShape>()) return box->size().y * 0.5f * mob.lossyScale().y;
        return 0.3f * mob.lossyScale().y;  // the rocket's circle
    }
};

TEST_F(MobsOnTheFieldTest, MobsPatrolAboveThePaddleWhateverMovesBelowThemAndKeepTheirBarsOnScreen) {
    struct Case {
        int scale;  // columns: a block scale of 1.0 at 11, 0.55 at 20
        int w, h;
    };
    for (Case c :
         {Case{11, 1080, 1920}, Case{14, 1080, 1920}, Case{17, 1080, 1920}, Case{20, 1080, 1920}, Case{20, 1440, 1920}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + " on " + std::to_string(c.w) + "x" + std::to_string(c.h));
        GameManage& gm = Open(c.scale, c.w, c.h);
        Object& mobs = *gm._gameScreen->mobParent;
        ASSERT_EQ(mobs.childCount(), 3u);
        // Each heads for the bottom of the field from low down, and takes every hit without dying;
        // the rocket going up and down stands in the column beside the right wall.
        const float wall = 10.0f * float(c.w) / float(c.h);
        const float besideTheWall = wall - 0.235f - gm._gameScreen->boxWidth() / 2;
        for (auto& mob : mobs.children()) {
            auto* rocket = mob->GetComponent<RocketMobMove>();
            bool upAndDown = rocket && rocket->tip < 1;
            mob->SetPosition({upAndDown ? besideTheWall : mob->position().x, -3.5f});
            mob->GetComponent<Health>()->can = 1e6f;
            if (auto* baboon = mob->GetComponent<BaboonMobMove>()) baboon->_yon = {-1, -1};
            if (upAndDown) rocket->_hýz = -2;
        }
        const float paddleTop = Tahta::Height + gm.tahta->object().GetComponent<BoxShape>()->size().y * 0.5f;
        for (int step = 0; step < 1500; ++step) {
            if (step == 50 || step == 900) gm.TriggerSkill("5");  // the big paddle: up, following the finger, down
            if (step == 500) gm.TriggerSkill("1");                // the guard bar
            // The finger sweeps the paddle from wall to wall and back every two seconds.
            float sweep = 0.5f + 0.6f * std::sin(float(step) * 3.1415927f / 50);
            TouchAt({sweep * float(c.w), 300});
            Frames(1, 0.02);
            for (auto& mob : mobs.children()) {
                const std::string name = mob->name();
                Vec2 at = mob->position();
                ASSERT_GE(at.y - HalfHeight(*mob), paddleTop - 0.01f) << name << " at step " << step;
                ASSERT_LT(std::fabs(at.x), wall) << name << " at step " << step;
                Rect bar = mob->FindChild("healthBar")->child(0).GetComponent<RectTransform>()->screenRect();
                ASSERT_TRUE(bar.x >= -0.5f && bar.y >= -0.5f && bar.x + bar.width <= float(c.w) + 0.5f &&
                            bar.y + bar.height <= float(c.h) + 0.5f)
                    << name << "'s health bar leaves the screen at step " << step << ": " << bar.x << ", " << bar.y;
            }
        }
        EXPECT_EQ(mobs.childCount(), 3u);
        Lift();
    }
}

}  // namespace
