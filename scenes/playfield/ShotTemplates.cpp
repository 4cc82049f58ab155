// The paddle's bullet and laser beam.
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "playfield/Bullet.h"
#include "playfield/Laser.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
constexpr Vec2 bulletSize{0.12f, 0.29f};
constexpr Vec2 beamPicture{0.2f, 2.0f};
constexpr Vec2 beamArea{0.12f, 2.0f};

/// A gravity-free body with a trigger area that passes through balls and other shots.
BoxShape& ShotBody(Object& o, Vec2 area) {
    Body& body = o.AddComponent<Body>(BodyType::Dynamic);
    body.SetGravityScale(0);
    body.SetFixedRotation(true);
    BoxShape& box = o.AddComponent<BoxShape>(area);
    box.SetTrigger(true);
    box.SetCollisionGroup(fieldparts::ballGroup);
    return box;
}
}  // namespace

Template BulletTemplate() {
    return {"bullet", [](Object& bullet) {
                bullet.SetTag(tags::bullet);
                ShotBody(bullet, bulletSize);
                // Under the arms, so that it comes out of the muzzle.
                fieldparts::Sprite(bullet, "PaqeObj/Level/bullet", bulletSize, 0);
                bullet.AddComponent<Bullet>();
            }};
}

Template LaserTemplate() {
    return {"laser", [](Object& beam) {
                beam.SetTag(tags::laser);
                ShotBody(beam, beamArea).SetCollisionLayer(fieldparts::layers::beam);  // the only one to meet "kutu" areas
                fieldparts::Sprite(beam, "PaqeObj/Level/laser", beamPicture, 0);
                beam.AddComponent<Laser>();
            }};
}
