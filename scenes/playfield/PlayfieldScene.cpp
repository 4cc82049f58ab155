/*
 * Registers the scene "playfield" and builds it in code. The groups under `level` come first,
 * because the bricks, targets and balls are instantiated into them and the paddle is later handed
 * pointers to the same three objects. The manager gets its ball group and ball template before the
 * balls are made from that template, and it gets the paddle last, once that exists.
 */
#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "playfield/Block.h"
#include "profile/Client.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
// `at` is the centre: the side walls at ±5.7 are 0.2 wide, so their inner faces stand at ±5.6.
void Wall(Engine& engine, Vec2 at, Vec2 size) {
    Object& o = engine.CreateObject("wall");
    o.SetTag(tags::wall);
    o.SetPosition(at);
    o.AddComponent<BoxShape>(size);
}

// The columns are centred on x 0 and 0.98 × 1.2 = 1.176 apart, so they run from −4.116 to 4.116.
// Rows with more hit points sit lower, from y 5.4 for 1 to 4.2 for 3.
void PlaceBricks(Engine& engine, Object& blocks, Object& targets) {
    const char* colours[] = {"kırmızı", "mavi", "yeşil", "sarı", "mor", "denizmavi", "sarıturuncu", "mavimor"};
    for (int column = 0; column < 8; ++column)
        for (int hp = 1; hp <= 3; ++hp) {
            Vec2 at{(column - 3.5f) * 0.98f * 1.2f, 6 - hp * 0.6f};
            Object& o = engine.Instantiate(BlockTemplate(), at, 0, &blocks);
            o.SetLocalScale({1.2f, 1.2f});
            // The last argument differs for every block: column 0 takes 1 to 3, column 7 takes 22
            // to 24.
            o.GetComponent<Block>()->Initialize(colours[column], hp, column * 3 + hp);
            o.GetComponent<SpriteRenderer>()->sprite = Pictures::Load("Blocks/" + std::to_string(hp) + "/" + colours[column]);
        }
    // Bombs at x −2.4, 0 and 2.4 alternate with unbreakable blocks at −1.2, 1.2 and 3.6. The
    // hexagons go into the `targets` group, not `blocks`.
    for (int i = 0; i < 3; ++i) {
        engine.Instantiate(BombTemplate(), {-2.4f + i * 2.4f, 3}, 0, &blocks).SetLocalScale({1.2f, 1.2f});
        engine.Instantiate(UnbreakableTemplate(), {-1.2f + i * 2.4f, 3}, 0, &blocks).SetLocalScale({1.2f, 1.2f});
        engine.Instantiate(HexagonTemplate(), {-3 + i * 3.0f, 1}, 0, &targets);
    }
}

/// A debug scene of the play field: its bricks, a paddle holding a ball, two balls in flight.
void Build(Engine& engine) {
    engine.CreateObject("client").AddComponent<Client>();
    Object& cameraObject = engine.CreateObject("camera");
    cameraObject.SetTag(Camera::mainTag);
    cameraObject.AddComponent<Camera>().backgroundColor = Color::FromBytes(12, 14, 28);

    BuildPool(engine.CreateObject("pool"), BlockTemplate());

    Object& level = engine.CreateObject("level");
    Object& balls = engine.CreateObject("balls", &level);
    Object& blocks = engine.CreateObject("blocks", &level);
    Object& targets = engine.CreateObject("targets", &level);
    Wall(engine, {-5.7f, 0}, {0.2f, 20});
    Wall(engine, {5.7f, 0}, {0.2f, 20});
    Wall(engine, {0, 8.5f}, {11.4f, 0.2f});
    Object& death = engine.CreateObject("death");
    death.SetPosition({0, -8});
    fieldparts::DeathArea(death, {11.4f, 2});
    PlaceBricks(engine, blocks, targets);

    auto& manager = engine.CreateObject("manager").AddComponent<GameManage>();
    manager.balls = &balls;
    manager.ballObj = BallTemplate();
    engine.Instantiate(manager.ballObj, &balls);
    // `x` serves as both start position and sideways speed, so the two balls fly apart.
    for (float x : {-2.0f, 2.5f})
        engine.Instantiate(manager.ballObj, {x, -2}, 0, &balls).GetComponent<Body>()->SetVelocity({x, 7});

    Tahta& tahta = BuildPaddle(engine.CreateObject("paddle"));
    tahta.balls = &balls;
    tahta.blocks = &blocks;
    tahta.targets = &targets;
    manager.tahta = &tahta;
}

SceneRegistration registration{"playfield", &Build};
}  // namespace
