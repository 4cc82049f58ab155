// The mob and boss templates the level builder finds under "PaqeObj/Level/Mobs/".
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/BaboonMobMove.h"
#include "enemies/Boss1Move.h"
#include "enemies/Boss2Move.h"
#include "enemies/Boss3Move.h"
#include "enemies/Health.h"
#include "enemies/RocketMobMove.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CircleShape.h"
#include "platform/physics/PolygonShape.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuild.h"
#include "scenes/playfield/FieldParts.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
constexpr const char* folder = "PaqeObj/Level/Mobs/";
/// Health bars in layout units: the pictures' own size for bosses, two fifths of it for mobs.
constexpr Vec2 bossBar{264, 40}, mobBar{106, 16};
/// Mobs are heavy beside a ball, so a hit hardly shoves them off their course.
constexpr float mobDensity = 4;

/// A body of its own velocity: no gravity, no spin.
Body& EnemyBody(Object& enemy, BodyType type) {
    Body& body = enemy.AddComponent<Body>(type);
    body.SetGravityScale(0);
    body.SetFixedRotation(true);
    return body;
}

/// The hit points, with a bar on a canvas of the enemy's own (its first child, so it goes with
/// the enemy and keeps the screen's scale whatever the enemy's), and the death burst.
Health& AddHealth(Object& enemy, int hitPoints, float barHeight, Vec2 barSize, float burst) {
    Object& canvasObject = enemy.engine().CreateObject("healthBar", &enemy);
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().sortingOrder = -1;  // under the HUD and the panels
    Object& bar = CreateUi(canvasObject, "bar", {}, barSize).object();
    bar.AddComponent<Image>(Pictures::Load("Image/HealthBar/back")).raycastTarget = false;
    Image& fill = bar.AddComponent<Image>(Pictures::Load("Image/HealthBar/fill"));
    fill.type = Image::Type::Filled;
    fill.raycastTarget = false;

    Health& health = enemy.AddComponent<Health>();
    health.canUI = &fill;
    health.maxcan = hitPoints;
    health.can = float(hitPoints);
    health.height = barHeight;
    health.deathAnim = fieldparts::OneShotEffect("death", "PaqeObj/Level/Effects/death", {burst, burst});
    return health;
}

Template Dortgen() {
    return {"Dortgen", [](Object& mob) {
                mob.SetTag(tags::mob);
                AddHealth(mob, 6, 0.62f, mobBar, 2);
                EnemyBody(mob, BodyType::Dynamic);
                auto& shape = mob.AddComponent<BoxShape>(Vec2{0.72f, 0.72f});
                shape.SetCollisionLayer(fieldparts::layers::mob);
                shape.SetMaterial(fieldparts::lossless);
                shape.SetDensity(mobDensity);
                fieldparts::Sprite(mob, "PaqeObj/Level/Mobs/Dortgen", {1, 1}, 1);
                mob.AddComponent<BaboonMobMove>().hýz = 1.25f;
            }};
}

Template Roketli() {
    return {"Roketli", [](Object& mob) {
                mob.SetTag(tags::mob);
                AddHealth(mob, 6, 0.62f, mobBar, 2);
                EnemyBody(mob, BodyType::Dynamic);
                auto& shape = mob.AddComponent<CircleShape>(0.3f);
                shape.SetCollisionLayer(fieldparts::layers::mob);
                shape.SetMaterial(fieldparts::lossless);
                shape.SetDensity(mobDensity);
                fieldparts::Sprite(mob, "PaqeObj/Level/Mobs/Roketli", {0.83f, 0.83f}, 1);
                mob.AddComponent<RocketMobMove>();
            }};
}

/// A boss: kinematic, so balls bounce off without pushing it and it keeps its patrol exactly.
/// Its outline keeps inside the places its probes start from, so they look past its edge.
template <class Move>
Template Boss(std::string name, std::vector<Vec2> outline, float pictureSize, int hitPoints, float barHeight) {
    return {name, [=](Object& boss) {
                boss.SetTag(tags::boss);
                AddHealth(boss, hitPoints, barHeight, bossBar, 5);
                EnemyBody(boss, BodyType::Kinematic);
                boss.AddComponent<PolygonShape>(outline).SetMaterial(fieldparts::lossless);
                fieldparts::Sprite(boss, folder + name, {pictureSize, pictureSize}, 1);
                boss.AddComponent<Move>();
            }};
}

/// The crab: shell, claws raised at its sides, legs below.
std::vector<Vec2> CrabOutline() {
    return {{1.3f, -1.6f}, {2.0f, -0.3f}, {2.2f, 1.0f},   {1.5f, 1.6f},
            {-1.5f, 1.6f}, {-2.2f, 1.0f}, {-2.0f, -0.3f}, {-1.3f, -1.6f}};
}

/// The jelly: a dome over tentacles that narrow downwards.
std::vector<Vec2> JellyOutline() {
    return {{0.8f, -2.0f}, {1.5f, -0.7f},   {1.65f, 0.25f}, {1.1f, 1.5f},
            {-1.1f, 1.5f}, {-1.65f, 0.25f}, {-1.5f, -0.7f}, {-0.8f, -2.0f}};
}

/// The crystal core: an octagon with flat sides facing the walls.
std::vector<Vec2> CoreOutline() {
    std::vector<Vec2> points;
    for (int corner = 0; corner < 8; ++corner) {
        float a = (22.5f + 45 * float(corner)) * 3.1415927f / 180;
        points.push_back(Vec2{std::cos(a), std::sin(a)} * 1.625f);
    }
    return points;
}

struct EnemyRegistrations {
    EnemyRegistrations() {
        const std::string path = folder;
        Templates::Register(path + "Dortgen", Dortgen());
        Templates::Register(path + "Roketli", Roketli());
        // Each boss is stronger than the one before it, as they come in turn every tenth level.
        Templates::Register(path + "boss1", Boss<Boss1Move>("boss1", CrabOutline(), 4.6f, 24, 2.0f));
        Templates::Register(path + "boss2", Boss<Boss2Move>("boss2", JellyOutline(), 5.2f, 32, 2.2f));
        Templates::Register(path + "boss3", Boss<Boss3Move>("boss3", CoreOutline(), 5.2f, 40, 2.55f));
    }
} enemyRegistrations;
}  // namespace
