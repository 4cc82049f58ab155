// The two raised bars of the level: the guard bar below the paddle and the big paddle.
#include "level/GameManage.h"  // completes the guard's reference to it
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "playfield/Guard.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/Tags.h"

using namespace platform;
using fieldparts::Sprite;

namespace {
// Both rest below the screen's bottom edge (y = -10).
constexpr float restY = -11.5f;
// The guard bar holds between the paddle (y = -6) and the death area (-9 and below); the big
// paddle just under the paddle, so it catches the balls the paddle misses.
constexpr float guardY = -7.5f;
constexpr float bigPaddleY = -6.55f;
// Ends at the side walls of a 9:16 screen (inner faces at ±5.625); wider screens spread them.
constexpr float guardHalfWidth = 5.3f;
constexpr float beamHeight = 0.25f;
constexpr float beamOverlap = 0.1f;
constexpr Vec2 endPicture{0.5f, 0.5f};
constexpr Vec2 bigPaddlePicture{4.0f, 0.5f};
constexpr Vec2 bigPaddleShape{3.9f, 0.22f};

/// A raised bar resting below the screen: tag "guard", a body that code moves.
Guard& Bar(Object& root, const char* name, float targetY, bool isReflect) {
    root.SetName(name);
    root.SetTag(tags::guard);  // balls restart their idle timer on it
    root.SetPosition({0, restY});
    root.AddComponent<Body>(BodyType::Kinematic);
    Guard& guard = root.AddComponent<Guard>();
    guard.mainY = restY;
    guard.targetY = targetY;
    guard.isReflect = isReflect;
    return guard;
}

/// Half the guard bar's beam, from the centre out to one side: its solid part and picture
/// stretch with the object's x scale.
Object& Beam(Object& bar, const char* name, float side) {
    Object& beam = bar.engine().CreateObject(name, &bar);
    beam.SetTag(tags::guard);
    Vec2 centre{side * guardHalfWidth * 0.5f, 0};
    beam.AddComponent<BoxShape>(Vec2{guardHalfWidth, beamHeight}, centre).SetMaterial(fieldparts::lossless);
    // The two halves' pictures overlap a little at the centre, which hides their seam.
    Object& picture = bar.engine().CreateObject("beamPicture", &beam);
    picture.SetLocalPosition({centre.x - side * beamOverlap * 0.5f, 0});
    Sprite(picture, "PaqeObj/Level/Guard/beam", {guardHalfWidth + beamOverlap, beamHeight}, 1);
    return beam;
}

Object& End(Object& bar, const char* name, float side) {
    Object& end = bar.engine().CreateObject(name, &bar);
    end.SetLocalPosition({side * guardHalfWidth, 0});
    Sprite(end, "PaqeObj/Level/Guard/end", endPicture, 2);
    return end;
}
}  // namespace

Guard& BuildGuardBar(Object& root) {
    Guard& guard = Bar(root, "guard", guardY, false);
    guard.leftLaser = Beam(root, "leftBeam", -1);
    guard.rightLaser = Beam(root, "rightBeam", 1);
    guard.left = End(root, "leftEnd", -1);
    guard.right = End(root, "rightEnd", 1);
    return guard;
}

Guard& BuildBigPaddle(Object& root) {
    // One picture and one solid part: nothing to spread to the screen's width.
    Guard& guard = Bar(root, "bigTahta", bigPaddleY, true);
    root.AddComponent<BoxShape>(bigPaddleShape).SetMaterial(fieldparts::lossless);
    Sprite(root, "PaqeObj/Level/bigtahta", bigPaddlePicture, 1);
    return guard;
}
