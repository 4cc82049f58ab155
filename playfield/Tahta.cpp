/*
 * Keeps the paddle between the walls and turns its sideways place into ball directions. `Frame`
 * follows the finger, while the fixed step runs auto-play, pins the held ball, moves the arms and
 * fires, all halted by the manager's pause. From `StartAim` to `ThrowBall`, `isAimable` makes the
 * ball copy the paddle's x and switches contacts off. After that, a ball striking from above
 * leaves at an angle set by its offset, and the throw counts kept here guide auto-play.
 */
#include "playfield/Tahta.h"

#include <algorithm>
#include <cmath>

#include "level/GameManage.h"
#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "playfield/Ball.h"
#include "profile/Client.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
// Half a unit above `Height`, the paddle's own y.
constexpr float heldBallY = -5.5f;

Vec2 Direction(double radians) { return {float(std::cos(radians)), float(std::sin(radians))}; }

float AimRadians(float x) { return Tahta::AimAngle(x) * 3.1415927f / 180; }
}  // namespace

// Straight up (90 degrees) at x = 0, 30 at x = 5 and 150 at x = -5, so the launch leans towards
// the side the paddle is on.
float Tahta::AimAngle(float x) { return (x - 5) * -12.0f + 30; }

// A strike 1 unit right of centre leaves at 67 degrees, 1 unit left at 113. `Auto` inverts this
// with the same 23 and 90 to choose its offset, so the numbers must change together.
double Tahta::ThrowOffAngle(float offset) { return offset * -23.0 + 90; }

Vec2 Tahta::ThrowOffVelocity(float offset) { return Direction(ThrowOffAngle(offset) * 3.141592653589793 / 180) * Ball::speed; }

float Tahta::Aci(Vec2 a, Vec2 b) { return std::atan2(b.y - a.y, b.x - a.x); }

Object* Tahta::HeldBall() const {
    if (!balls) return nullptr;
    for (auto& child : balls->children())
        if (!child->isDestroying()) return child.get();
    return nullptr;
}

void Tahta::Started() {
    if (auto* manager = GameManage::Instance.get()) Listen(manager->OnStart, [this] { StartAct(); });
    StartAct();
}

void Tahta::Frame() {
    auto* manager = GameManage::Instance.get();
    float x = manager && engine().input().touchCount() > 0 ? manager->position.x : object().position().x;
    // Also without a finger: a narrowed window brings the paddle back inside the walls.
    if (float inside = InsideTheWalls(x); inside != object().position().x || object().position().y != Height)
        object().SetPosition({inside, Height});
}

namespace {
/// Half the width of the object's box shape in the world; 0 without one.
float HalfWidth(const Object& o) {
    auto* shape = o.GetComponent<BoxShape>();
    return shape ? shape->size().x * o.lossyScale().x * 0.5f : 0;
}
}  // namespace

// The field is 20 units high, so a 9:16 screen has edges at ±5.625; a wall's inner face replaces
// an edge only where it lies further in.
float Tahta::InsideTheWalls(float x) const {
    // The screen's edges, and the walls where the level was laid out for another screen size.
    float left = -ScreenHelper::Width() * 20 / ScreenHelper::Height() * 0.5f, right = -left;
    if (PrepareGameScreen* builder = _gameManager ? _gameManager->_gameScreen.get() : nullptr) {
        if (Object* wall = builder->leftWall.get()) left = std::max(left, wall->position().x + HalfWidth(*wall));
        if (Object* wall = builder->rightWall.get()) right = std::min(right, wall->position().x - HalfWidth(*wall));
    }
    float half = HalfWidth(object());
    // A gap narrower than the paddle would give `std::clamp` a lower bound above the upper one,
    // which is undefined, so the paddle is centred instead.
    if (right - left < 2 * half) return (left + right) * 0.5f;
    return std::clamp(x, left + half, right - half);
}

// The limits apply to the paddle's centre, so half its width is added back on each side to get the
// span its ends cover.
Reach Tahta::reach() const {
    constexpr float far = 1e6f;
    float half = HalfWidth(object());
    return {InsideTheWalls(-far) - half, InsideTheWalls(far) + half};
}

void Tahta::FixedStep() {
    auto* manager = GameManage::Instance.get();
    if (manager && manager->pause) return;
    if (AutoSteers()) Auto();
    if (isAimable)
        if (Object* ball = HeldBall()) {
            ball->SetPosition({object().position().x, heldBallY});
            if (auto* b = ball->GetComponent<Ball>()) b->RestartTimer();
            ShowAim();
        }
    // Runs over a copy because `Anim` erases itself from `_anim` when the arms reach either end,
    // which would invalidate a loop over the original.
    if (!_anim.empty())
        for (auto step : std::vector(_anim)) (this->*step)();
    if (_bulletTime > 0) Fire();
}

bool Tahta::AutoSteers() const {
    auto* manager = GameManage::Instance.get();
    return Client::AutoPlayOn() && manager && !manager->pause && !manager->isFinish && manager->FakeTouch() && !isAimable &&
           object().activeInHierarchy();
}

void Tahta::StartAim() {
    Object* ball = HeldBall();
    if (!ball) return;
    isAimable = true;
    if (auto* body = ball->GetComponent<Body>()) body->SetVelocity({0, 0});
    if (aim) aim->SetActive(true);
    if (auto* manager = GameManage::Instance.get()) manager->SetFakeTouch(true);
}

// Uses the same angle as `ShowAim`, so the ball sets off along the dots. Clearing `isAimable`
// stops the fixed step from pulling it back.
void Tahta::ThrowBall() {
    isAimable = false;
    if (Object* ball = HeldBall())
        if (auto* body = ball->GetComponent<Body>())
            body->SetVelocity(Direction(AimRadians(object().position().x)) * Ball::speed);
    if (aim) aim->SetActive(false);
}

void Tahta::ShowAim() {
    Object* ball = HeldBall();
    if (!aim || !ball) return;
    aim->SetActive(true);
    float limit = 5.3f * ScreenHelper::ScreenRatio();
    Vec2 direction = Direction(AimRadians(object().position().x));
    Vec2 dot = ball->position() + direction * 0.2f;
    float side = 1;
    for (auto& child : aim->children()) {
        // A dot that steps past the limit is brought back by the next, equal step the other way,
        // so `side` doesn't flip again until the far wall.
        if (std::fabs(dot.x) > limit) side = -side;
        dot.x += side * direction.x * 0.3f;
        dot.y += direction.y * 0.3f;
        child->SetPosition(dot);
    }
}

void Tahta::ContactBegin(const Collision& c) {
    if (isAimable || (c.otherTag != tags::ball && c.otherTag != tags::fireBall)) return;
    Object* ball = c.other.get();
    // A ball that went past the paddle and meets its end or underside only bounces: thrown
    // "up" it would go into the paddle again at every step, trapped beneath it.
    if (!ball || ball->position().y < object().position().y) return;
    float offset = ball->position().x - object().position().x;
    if (auto* body = ball->GetComponent<Body>()) body->SetVelocity(ThrowOffVelocity(offset));
    ++_throws;
    if (auto* thrown = ball->GetComponent<Ball>()) {
        // A flight without a target hit adds one, and any hit resets the count. At six, `Auto`
        // stops aiming and varies its offset with `_throws`. Zeroing `targetHits` below makes the
        // next throw judge only its own flight.
        _fruitlessThrows = thrown->targetHits == 0 ? _fruitlessThrows + 1 : 0;
        thrown->targetHits = 0;
    }
    if (auto* sound = SoundManager::Instance.get()) sound->Tahta();
}

// The result lasts only while no finger is down, as `Frame` otherwise sets x from the touch.
void Tahta::MoveX(float dx) {
    Vec2 p = object().position();
    object().SetPosition({InsideTheWalls(p.x + dx), p.y});
}
