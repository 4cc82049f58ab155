#include "playfield/Ball.h"

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/SelectedSkin.h"
#include "services/SoundManager.h"

using namespace platform;

namespace {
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
    _manager = GameManage::Instance;
    if (auto* manager = _manager.get()) {
        Listen(manager->OnChange, [this] { if (auto* body = physics.get()) body->SetSimulated(true); });
        Listen(manager->OnPause, [this] { if (auto* body = physics.get()) body->SetSimulated(false); });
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
    lastPosition = object().position();
    lastVelocity = body->velocity();
    body->SetVelocity(OffTheLevel(lastVelocity.Normalized()) * speed);
    if (!body->simulated()) return;
    timer += 0.02f;
    if (timer >= idleLimit) {
        if (auto* manager = GameManage::Instance.get()) manager->TriggerSkill("4");
        ClearTimer();
    }
}

Vec2 Ball::OffTheLevel(Vec2 direction) {
    // A ball flying level would cross between two walls for ever without coming down (and its
    // idle copies with it); it is tipped to at least about 6 degrees, downwards when exactly level.
    constexpr float minRise = 0.1f;
    if (direction == Vec2{} || std::fabs(direction.y) >= minRise) return direction;
    float across = std::sqrt(1 - minRise * minRise);
    return {direction.x < 0 ? -across : across, direction.y > 0 ? minRise : -minRise};
}

void Ball::ClearTimer() {
    ForEachSibling(object(), [](Object& o) {
        if (auto* ball = o.GetComponent<Ball>()) ball->timer = 0;
    });
}

void Ball::ContactBegin(const Collision& c) {
    const std::string& tag = c.otherTag;
    bool setsDirection = tag == "tahta" || tag == "guard";
    bool passesThrough = object().CompareTag("fire") && tag == "block";
    if (!setsDirection && !passesThrough) KeepBounce(c.normal);
    if (tag == "wall") {
        if (auto* sound = SoundManager::Instance.get()) sound->Wall();
    } else if (tag == "kirilmaz") {
        if (auto* sound = SoundManager::Instance.get()) sound->Blok();
    } else if (tag == "guard" || tag == "tahta" || tag == "block") {
        ClearTimer();
    }
}

// The physics engine drops the bounce of a grazing hit (normal speed below its threshold), and
// the ball would then slide along the surface, exactly level or upright, for as long as it is.
// Such a hit is reflected here as a lossless bounce would have reflected it.
void Ball::KeepBounce(Vec2 normal) {
    Body* body = physics.get();
    if (!body || !body->simulated()) return;
    float into = Vec2::Dot(lastVelocity, normal);
    if (into <= 0) return;
    if (Vec2::Dot(body->velocity(), normal) < -0.5f * into) return;
    body->SetVelocity(lastVelocity - normal * (2 * into));
}

void Ball::TriggerEntered(const Collision& c) {
    if (c.otherTag == "death") engine().Destroy(object());
}

void Ball::Fireball(int time) {
    _durationFire += time;
    if (_durationFire < time) return;
    object().SetTag("fire");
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
        if (simulated()) _durationFire -= 0.02f;
        co_await NextFixedStep{};
    }
    ForEachSibling(object(), [](Object& o) {
        o.SetTag("top");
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
