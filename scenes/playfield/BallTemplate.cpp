#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/CircleShape.h"
#include "playfield/Ball.h"
#include "playfield/FrameAnimation.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
constexpr float ballRadius = 0.158f;
constexpr Vec2 ballPicture{0.36f, 0.36f};
constexpr Vec2 flamePicture{0.92f, 0.92f};
}  // namespace

Template BallTemplate() {
    return {"ball", [](Object& ball) {
                ball.SetTag(tags::ball);
                Body& body = ball.AddComponent<Body>(BodyType::Dynamic);
                body.SetGravityScale(0);
                body.SetFixedRotation(true);
                body.SetBullet(true);  // 0.16 per step at speed 8 is about the ball's radius
                CircleShape& shape = ball.AddComponent<CircleShape>(ballRadius);
                shape.SetMaterial(fieldparts::lossless);
                shape.SetCollisionGroup(fieldparts::ballGroup);  // balls pass through each other
                ball.AddComponent<SpriteRenderer>(Picture{}, Color::White(), 2).size = ballPicture;
                Ball& script = ball.AddComponent<Ball>();

                // The fire countdown switches off child 2 of every ball, so the flame must be
                // the third child; the first two are empty places kept for it.
                ball.engine().CreateObject("slot0", &ball);
                ball.engine().CreateObject("slot1", &ball);
                Object& flame = ball.engine().CreateObject("fire", &ball);
                fieldparts::Sprite(flame, "PaqeObj/Level/fire/00", flamePicture, 1);
                flame.AddComponent<FrameAnimation>(Pictures::LoadAll("PaqeObj/Level/fire"), 2, true);
                flame.SetActive(false);
                script.fireObj = &flame;
            }};
}
