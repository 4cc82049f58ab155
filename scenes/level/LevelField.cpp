#include "scenes/level/LevelField.h"

#include <string>

#include "level/Fps.h"
#include "level/PoolManager.h"
#include "menus/Shake.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "playfield/Tahta.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
// Long enough to close the field on any screen up to 3:4 and beyond.
constexpr float wallLength = 40;
// The builder centres the side walls half a unit beyond the screen's edges; this thickness
// brings their inner faces 0.15 inside them. Blocks leave 0.235 free beside each wall, where
// the small balls of many-column levels would fit and be caught between the wall and an
// unbreakable column for ever; 0.085 keeps out the smallest ball even on a 9:21 screen.
constexpr float sideWallThickness = 1.3f;
// The area below the paddle (y = -6) reaches past the screen's bottom edge at -10.
constexpr Vec2 deathAreaCentre{0, -9.75f};
constexpr Vec2 deathAreaSize{wallLength, 1.5f};
// The mobs' floor: its top edge is the paddle's, so mobs patrol the field above the paddle, clear
// of the paddle, the big paddle and the guard bar below it; balls, shots and drops pass through.
constexpr float mobFloorHeight = 1;
constexpr float mobFloorTop = Tahta::Height + fieldparts::paddleHalfHeight;

Object& Wall(Engine& engine, Object& parent, std::string name, Vec2 size) {
    Object& wall = engine.CreateObject(std::move(name), &parent);
    wall.SetTag(tags::wall);
    wall.AddComponent<Body>(BodyType::Static);
    wall.AddComponent<BoxShape>(size).SetMaterial(fieldparts::lossless);
    return wall;
}

void MainCamera(Engine& engine) {
    Object& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::mainTag);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 10;
    camera.backgroundColor = Color::FromBytes(12, 14, 28);
    cameraObject.AddComponent<Fps>();
    // A bomb's blast jolts the field a little (the HUD stays still: it is drawn in screen space).
    Shake& jolt = cameraObject.AddComponent<Shake>();
    jolt.reach = {0.12f, 0.09f};
    jolt.seconds = 0.36f;
    jolt.swings = 4;
    jolt.onFixedSteps = true;
}
}  // namespace

LevelField BuildLevelField(Engine& engine) {
    MainCamera(engine);
    LevelField field;
    Object& walls = engine.CreateObject("walls");
    field.leftWall = Wall(engine, walls, "leftWall", {sideWallThickness, wallLength});
    field.rightWall = Wall(engine, walls, "rightWall", {sideWallThickness, wallLength});
    field.topWall = Wall(engine, walls, "topWall", {wallLength, 1});

    Object& death = engine.CreateObject("death");
    death.SetPosition(deathAreaCentre);
    death.AddComponent<Body>(BodyType::Static);
    fieldparts::DeathArea(death, deathAreaSize);

    Object& floor = engine.CreateObject("mobFloor", &walls);
    floor.SetTag(tags::floor);
    floor.SetPosition({0, mobFloorTop - mobFloorHeight / 2});
    floor.AddComponent<Body>(BodyType::Static);
    BoxShape& floorShape = floor.AddComponent<BoxShape>(Vec2{wallLength, mobFloorHeight});
    floorShape.SetCollisionLayer(fieldparts::layers::mobFloor, fieldparts::layers::Only(fieldparts::layers::mob));
    floorShape.SetMaterial(fieldparts::lossless);

    Object& level = engine.CreateObject("level");
    field.balls = engine.CreateObject("balls", &level);
    field.blockParent = engine.CreateObject("blocks", &level);
    field.bossParent = engine.CreateObject("bosses", &level);
    field.mobParent = engine.CreateObject("mobs", &level);
    field.targetParent = engine.CreateObject("targets", &level);
    field.other = engine.CreateObject("other", &level);

    // Coins, pickups, shots and effects in flight go with the level that dropped them.
    field.pool = BuildPool(engine.CreateObject("PoolManager"), BlockTemplate(), field.other.get());
    return field;
}
