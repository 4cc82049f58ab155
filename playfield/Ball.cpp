/*
 * Keeps a ball flying at a set speed and runs its idle timer and its timed fire and size effects.
 * Contact callbacks only leave flags behind; the next fixed step reads them, corrects the heading
 * the physics engine produced, writes the velocity back and clears them. Balls under one parent
 * share a restart counter, so a useful hit by one resets the idle time of its siblings too. The
 * effects run as sequences that count down in fixed steps and, on ending, reset the whole group of
 * siblings.
 */
#include "playfield/Ball.h"

#include <algorithm>
#include <cmath>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/SelectedSkin.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
// Zero-based, so the flame is the third child; an object needs at least three children to have
// one.
constexpr std::size_t flameChild = 2;

/// Every ball under the ball's parent (the ball alone when it has none).
template <class F>
void ForEachSibling(Object& ball, F&& f) {
    if (Object* parent = ball.parent())
        for (auto& sibling : parent->children()) f(*sibling);
    else
        f(ball);
}
}  // namespace

void Ball::Started() {
    _aimed = true;  // a new ball or a copy starts the way it was sent
    _manager = GameManage::Instance;
    if (auto* manager = _manager.get()) {
        Listen(manager->OnChange, [this] {
            if (auto* body = physics.get()) body->SetSimulated(true);
        });
        Listen(manager->OnPause, [this] {
            if (auto* body = physics.get()) body->SetSimulated(false);
        });
    }
    physics = object().GetComponent<Body>();
    ShowSkin();
    float scale = levelScale();
    object().SetLocalScale({scale, scale});
}

void Ball::ShowSkin() {
    auto skin = SelectedSkin(SkinSlot::Ball);
    if (!skin) return;
    if (auto* renderer = object().GetComponent<SpriteRenderer>())
        renderer->sprite = Pictures::Load("Toplar/" + *skin + "/" + *skin);
}

// Without a manager the ball's own x scale stands in, so Started then merely makes y equal to x.
float Ball::levelScale() const {
    auto* manager = GameManage::Instance.get();
    return manager ? manager->localScale : object().localScale().x;
}

bool Ball::simulated() const {
    auto* body = physics.get();
    return body && body->simulated();
}

void Ball::FixedStep() {
    Body* body = physics.get();
    if (!body) return;
    // The velocity set in the previous step, compared with what physics made of it: a dot product
    // below 0.99999 means a turn of more than about 0.26 degrees.
    Vec2 flewIn = lastVelocity.Normalized();
    Vec2 direction = body->velocity().Normalized();
    // A bounce: a contact began (not a fire ball passing through a block), or a turn that nothing
    // aimed, which is the physics engine's too (also one it finished a step after the contact).
    bool turned = flewIn != Vec2{} && Vec2::Dot(direction, flewIn) < 0.99999f;
    if (!_aimed && (_met || turned)) direction = AwayFromTheAxes(direction);
    _aimed = _met = false;
    // What the ball flies with in this step: a fire ball passing through a block goes on with it.
    lastPosition = object().position();
    // Only the direction is taken from physics; speed gained or lost in a collision is discarded
    // here.
    lastVelocity = direction * speed;
    body->SetVelocity(lastVelocity);
    // While the body is not simulated, the idle time stands still.
    if (!body->simulated()) return;
    CatchUp();
    _timer += 0.02f;
    if (_timer >= idleLimit) {
        if (auto* manager = GameManage::Instance.get()) manager->TriggerSkill("4");
        ClearTimer();
    }
}

// Keeps the heading at least minimumAngle away from both level and upright, preserving the sign of
// each component. With a minimum of 10, (-1, 0) measures 0 degrees, is clamped to 10 and becomes
// about (-0.98, 0.17). The clamp needs a minimum of no more than 45.
Vec2 Ball::AwayFromTheAxes(Vec2 direction) {
    if (direction == Vec2{}) return direction;
    float fromLevel = std::atan2(std::fabs(direction.y), std::fabs(direction.x)) * 180 / 3.1415927f;
    float turned = std::clamp(fromLevel, minimumAngle, 90 - minimumAngle);
    if (turned == fromLevel) return direction;
    float radians = turned * 3.1415927f / 180;
    return {std::copysign(std::cos(radians), direction.x), std::copysign(std::sin(radians), direction.y)};
}

Ball::Restarts& Ball::SharedRestarts() {
    if (!_restarts) {
        ForEachSibling(object(), [this](Object& o) {
            if (auto* ball = o.GetComponent<Ball>(); ball && ball != this && ball->_restarts && !_restarts)
                _restarts = ball->_restarts;
        });
        if (!_restarts) _restarts = std::make_shared<Restarts>();
        // Joining counts as up to date, so earlier restarts by siblings do not wipe this ball's
        // own time.
        _restartsSeen = _restarts->count;
    }
    return *_restarts;
}

void Ball::CatchUp() {
    Restarts& restarts = SharedRestarts();
    if (_restartsSeen == restarts.count) return;
    _restartsSeen = restarts.count;
    _timer = 0;
}

// Being const, this cannot catch up, so it reports 0 while a shared restart is still waiting to be
// noticed.
float Ball::idleSeconds() const { return _restarts && _restartsSeen != _restarts->count ? 0 : _timer; }

void Ball::RestartTimer() {
    CatchUp();
    _timer = 0;
}

// Raises the shared count without touching a timer; each ball zeroes its own at its next CatchUp.
// Siblings stepping later in the same step therefore see the restart before they test the limit.
void Ball::ClearTimer() { ++SharedRestarts().count; }

void Ball::ContactBegin(const Collision& c) {
    const std::string& tag = c.otherTag;
    bool thrower = tag == tags::paddle || tag == tags::guard;
    // The paddle and the guard throw off a ball that comes down onto them; one that meets them
    // from below only bounces.
    if (Object* other = c.other.get(); thrower && other && other->position().y < object().position().y)
        _aimed = true;
    else if (!(object().CompareTag(tags::fireBall) && tag == tags::block))
        _met = true;
    if (!thrower && tag != tags::wall && tag != tags::unbreakable) ++targetHits;
    if (tag == tags::wall) {
        if (auto* sound = SoundManager::Instance.get()) sound->Wall();
    } else if (tag == tags::unbreakable) {
        if (auto* sound = SoundManager::Instance.get()) sound->Blok();
    } else if (thrower || tag == tags::block) {
        // Walls and unbreakable blocks do not restart the idle time, so a ball bouncing only
        // between them eventually reaches the limit.
        ClearTimer();
    }
}

void Ball::TriggerEntered(const Collision& c) {
    if (c.otherTag == tags::death) engine().Destroy(object());
}

void Ball::Fireball(int time) {
    _durationFire += time;
    if (_durationFire < time) return;
    object().SetTag(tags::fireBall);
    if (auto* flame = fireObj.get()) flame->SetActive(true);
    StartSequence(Fire());
}

void Ball::BigDaddy(int time) {
    _durationBigDaddy += time;
    if (_durationBigDaddy < time) return;
    float scale = levelScale() * 1.3f;
    object().SetLocalScale({scale, scale});
    StartSequence(Big());
}

Sequence Ball::Fire() {
    while (_durationFire > 0) {
        // Time is used up only while the ball is simulated, so a pause does not shorten the
        // effect.
        if (simulated()) _durationFire -= 0.02f;
        co_await NextFixedStep{};
    }
    ForEachSibling(object(), [](Object& o) {
        o.SetTag(tags::ball);
        if (o.childCount() > flameChild) o.child(flameChild).SetActive(false);
    });
    _durationFire = 0;
}

Sequence Ball::Big() {
    while (_durationBigDaddy > 0) {
        if (simulated()) _durationBigDaddy -= 0.02f;
        co_await NextFixedStep{};
    }
    float scale = levelScale();
    ForEachSibling(object(), [scale](Object& o) { o.SetLocalScale({scale, scale}); });
    _durationBigDaddy = 0;
}
