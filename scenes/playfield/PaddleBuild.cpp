#include <string_view>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Material.h"
#include "playfield/Tahta.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/Tags.h"

using namespace platform;
using fieldparts::Sprite;

namespace {
// Auto-play aims a ball up to 1.5 units off the paddle's centre, so the paddle reaches past that.
constexpr Vec2 paddlePicture{3.3f, 0.55f};
constexpr Vec2 paddleShape{3.2f, 2 * fieldparts::paddleHalfHeight};
constexpr Vec2 lightPicture{3.85f, 1.1f};
constexpr Vec2 armPicture{0.5f, 0.67f};
constexpr Vec2 armTip{0, 0.35f};
constexpr int aimDots = 15;

/// A light at the arm's tip, off until the arms show it.
Object& TipLight(Object& arm, const char* name, std::string_view picture, float size) {
    Object& light = arm.engine().CreateObject(name, &arm);
    light.SetLocalPosition(armTip);
    Sprite(light, picture, {size, size}, 2);
    light.SetActive(false);
    return light;
}

/// An arm at its closed place, its muzzle light as first child and the laser charge light beside it.
SpriteRenderer& Arm(Tahta& tahta, const char* name, float side, Ref<Object>& chargeLight) {
    Object& arm = tahta.engine().CreateObject(name, &tahta.object());
    arm.SetLocalPosition({side * tahta._armPos[0], 0});
    auto& renderer = arm.AddComponent<SpriteRenderer>(Picture{}, Color::White(), 1);
    renderer.size = armPicture;
    TipLight(arm, "muzzle", "PaqeObj/Level/Tahta/muzzle", 0.33f);
    chargeLight = TipLight(arm, "laserLight", "PaqeObj/Level/Tahta/charge", 0.5f);
    return renderer;
}
}  // namespace

Tahta& BuildPaddle(Object& paddle) {
    paddle.SetName("tahta");
    paddle.SetTag(tags::paddle);
    paddle.SetPosition({0, Tahta::Height});
    // Kinematic: it goes where the finger puts it and no ball pushes it away.
    paddle.AddComponent<Body>(BodyType::Kinematic);
    BoxShape& shape = paddle.AddComponent<BoxShape>(paddleShape);
    shape.SetMaterial(fieldparts::lossless);
    shape.SetCollisionLayer(fieldparts::layers::catcher);
    paddle.AddComponent<SpriteRenderer>(Picture{}, Color::White(), 1).size = paddlePicture;

    Object& light = paddle.engine().CreateObject("light", &paddle);
    auto& lightRenderer = light.AddComponent<SpriteRenderer>(Picture{}, Color::White(), 0);
    lightRenderer.size = lightPicture;
    lightRenderer.material = Material::TwoColor();

    Object& aim = paddle.engine().CreateObject("aim", &paddle);
    for (int i = 0; i < aimDots; ++i)
        Sprite(paddle.engine().CreateObject("dot", &aim), "PaqeObj/Level/Tahta/aim", {0.12f, 0.12f}, 3);

    Tahta& tahta = paddle.AddComponent<Tahta>();
    tahta.sprite = &lightRenderer;
    tahta.kare = Pictures::Load("PaqeObj/Level/Tahta/kare");
    tahta.yuvarlak = Pictures::Load("PaqeObj/Level/Tahta/yuvarlak");
    tahta.aim = &aim;
    tahta.laser.resize(2);
    tahta.arms = {&Arm(tahta, "leftArm", -1, tahta.laser[0]), &Arm(tahta, "rightArm", 1, tahta.laser[1])};
    tahta.bulletObj = BulletTemplate();
    tahta.laserObj = LaserTemplate();
    return tahta;
}
