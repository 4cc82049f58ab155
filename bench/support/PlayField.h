// The play field of the benchmarks: walls, a grid of standard blocks and balls flying below
// them, as the level builds them (the same templates, game manager and block pool).
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "enemies/BaboonMobMove.h"
#include "enemies/Health.h"
#include "enemies/RocketMobMove.h"
#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "playfield/Block.h"
#include "scenes/playfield/PlayfieldTemplates.h"

namespace playfield_bench {

using namespace platform;

inline constexpr float halfWidth = 5.6f, halfHeight = 10;
inline constexpr float blockScale = 0.5f;
inline constexpr float wallThickness = 0.2f;
inline constexpr int columns = 20;
inline constexpr float ballSpeed = 8;

/// Where block `i` of `count` stands: rows of 20 from y = 2 up, lowered as far as needed for
/// all rows to fit under the top wall.
inline Vec2 BlockSpot(int i, int count) {
    int rows = (count + columns - 1) / columns;
    float firstRow = std::min(2.f, halfHeight - 0.5f - rows * 0.5f * blockScale);
    return {(i % columns - 9.5f) * 0.98f * blockScale, firstRow + (i / columns) * 0.5f * blockScale};
}

/// Where ball `i` of `count` starts and where it flies: 8 to a row up to 64 balls, 16 beyond.
inline Vec2 BallSpot(int i, int count) {
    if (count <= 64) return {-4.2f + (i % 8) * 1.2f, -8.5f + (i / 8) * 0.9f};
    return {-5 + (i % 16) * 0.65f, -8.5f + (i / 16) * 0.45f};
}
inline Vec2 BallVelocity(int i) {
    float angle = 0.3f + i * 0.37f;
    return Vec2{std::cos(angle), std::sin(angle)} * ballSpeed;
}

inline void Wall(Engine& engine, Vec2 at, Vec2 size) {
    Object& wall = engine.CreateObject("wall");
    wall.SetTag("wall");
    wall.SetPosition(at);
    wall.AddComponent<BoxShape>(size).SetMaterial({.friction = 0, .bounciness = 1});
}
inline Vec2 WallSpot(int i) {
    constexpr Vec2 spots[4] = {{-halfWidth, 0}, {halfWidth, 0}, {0, halfHeight}, {0, -halfHeight}};
    return spots[i];
}
inline Vec2 WallSize(int i) { return i < 2 ? Vec2{wallThickness, 2 * halfHeight} : Vec2{2 * halfWidth, wallThickness}; }

/// 20 mobs of both kinds among the balls and a boss under the blocks, all probing every step;
/// they take hits but never die, so every field keeps them all.
inline void AddEnemies(Engine& e) {
    Object& mobs = e.CreateObject("mobs");
    for (int i = 0; i < 20; ++i) {
        const char* name = i % 2 ? "Roketli" : "Dortgen";
        Vec2 at{-4.5f + (i % 5) * 2.25f, -7 + (i / 5) * 1.6f};
        Object& mob = e.Instantiate(*Templates::Find(std::string("PaqeObj/Level/Mobs/") + name), at, 0, &mobs);
        mob.SetLocalScale({blockScale, blockScale});
        if (auto* baboon = mob.GetComponent<BaboonMobMove>()) baboon->scale = blockScale;
        if (auto* rocket = mob.GetComponent<RocketMobMove>()) {
            rocket->scale = blockScale;
            rocket->tip = i % 4 == 1 ? 1 : 0;
        }
        mob.GetComponent<Health>()->can = 1e6f;
    }
    Object& boss = e.Instantiate(*Templates::Find("PaqeObj/Level/Mobs/boss1"), {0, -0.5f}, 0, &e.CreateObject("bosses"));
    boss.GetComponent<Health>()->can = 1e6f;
}

/// Four walls, `blockCount` standard blocks of 3 points and `ballCount` balls flying below
/// them, with the game manager and the block pool they call; with `enemies`, mobs and a boss too.
inline std::unique_ptr<Engine> BuildField(int blockCount, int ballCount, bool enemies = false) {
    auto engine = std::make_unique<Engine>();
    Engine& e = *engine;
    BuildPool(e.CreateObject("pool"), BlockTemplate());

    Object& level = e.CreateObject("level");
    Object& balls = e.CreateObject("balls", &level);
    Object& blocks = e.CreateObject("blocks", &level);
    auto& manager = e.CreateObject("manager").AddComponent<GameManage>();
    manager.balls = &balls;
    manager.localScale = 1;

    for (int i = 0; i < 4; ++i) Wall(e, WallSpot(i), WallSize(i));
    const Template block = BlockTemplate();
    for (int i = 0; i < blockCount; ++i) {
        Object& o = e.Instantiate(block, BlockSpot(i, blockCount), 0, &blocks);
        o.SetLocalScale({blockScale, blockScale});
        o.GetComponent<Block>()->Initialize("mavi", 3, i + 1);
    }
    const Template ball = BallTemplate();
    for (int i = 0; i < ballCount; ++i) {
        Object& o = e.Instantiate(ball, BallSpot(i, ballCount), 0, &balls);
        o.GetComponent<Body>()->SetVelocity(BallVelocity(i));
    }
    if (enemies) AddEnemies(e);
    e.RunFixedSteps(7);  // before-first-step hooks and the game manager's warm-up
    return engine;
}

}  // namespace playfield_bench
