#pragma once
#include <string>

#include "enemies/BaboonMobMove.h"
#include "enemies/BossMove.h"
#include "enemies/Health.h"
#include "enemies/RocketMobMove.h"
#include "platform/core/Engine.h"
#include "tests/support/FieldFixture.h"

namespace enemy_tests {

/// A level field without a paddle, where the real mob and boss templates are placed as the level
/// builder places them, with boxes and trigger areas of any tag around them.
class EnemyFixture : public testing_support::FieldFixture {
protected:
    void SetUp() override {
        BuildField(7, false);
        Steps(6);  // the game manager's warm-up
    }

    /// The template "PaqeObj/Level/Mobs/" + `name` at `at`, scaled (mobs only) as the builder does.
    platform::Object& Spawn(const std::string& name, platform::Vec2 at, float scale = 1, int tip = 0) {
        const platform::Template* t = platform::Templates::Find("PaqeObj/Level/Mobs/" + name);
        EXPECT_NE(t, nullptr) << name;
        platform::Object& o = engine.Instantiate(*t, at, 0, name.find("boss") != std::string::npos ? bosses : nullptr);
        if (auto* baboon = o.GetComponent<BaboonMobMove>()) baboon->scale = scale;
        if (auto* rocket = o.GetComponent<RocketMobMove>()) {
            rocket->tip = tip;
            rocket->scale = scale;
        }
        if (name == "Dortgen" || name == "Roketli") o.SetLocalScale({scale, scale});
        return o;
    }

    /// Four walls around the box from `low` to `high` (inner edges), one unit thick.
    void Walls(platform::Vec2 low, platform::Vec2 high) {
        platform::Vec2 centre = (low + high) * 0.5f, size = high - low;
        AddBox("wall", {low.x - 0.5f, centre.y}, {1, size.y + 2});
        AddBox("wall", {high.x + 0.5f, centre.y}, {1, size.y + 2});
        AddBox("wall", {centre.x, high.y + 0.5f}, {size.x + 2, 1});
        AddBox("wall", {centre.x, low.y - 0.5f}, {size.x + 2, 1});
    }

    /// Sends a ball from `from` straight at `enemy` and steps until it has bounced off and left it.
    void HitWithBall(platform::Object& enemy, platform::Vec2 from, const char* tag = "top") {
        platform::Vec2 way = (enemy.position() - from).Normalized();
        platform::Object& ball = AddBall(from, way * Ball::speed);
        ball.SetTag(tag);
        for (int i = 0; i < 200 && platform::Vec2::Dot(VelocityOf(ball), way) > 0; ++i) Steps(1);
        Steps(3);
        engine.Destroy(ball);
        Steps(1);
    }

    static Health& HealthOf(platform::Object& o) { return *o.GetComponent<Health>(); }
    static BaboonMobMove& BaboonOf(platform::Object& o) { return *o.GetComponent<BaboonMobMove>(); }
    static RocketMobMove& RocketOf(platform::Object& o) { return *o.GetComponent<RocketMobMove>(); }
    static BossMove& BossOf(platform::Object& o) { return *o.GetComponent<BossMove>(); }
};

}  // namespace enemy_tests
