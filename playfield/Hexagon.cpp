/*
 * Passes hits by balls, blasts and bullets to Count, which raises the manager's goal count, starts
 * the rest and launches Git. FixedStep then runs the rest down and fades the face, while Git flies
 * a copy of the goal icon on its own; neither waits for the other. Git relies on the canvas and
 * camera that Started looked up.
 */
#include "playfield/Hexagon.h"

#include <algorithm>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
/// Screen units the goal icon flies per fixed step.
constexpr float iconSpeed = 8;
}  // namespace

void Hexagon::Started() {
    _o = engine().FindWithTag(Canvas::tag);
    _cameraObject = engine().FindWithTag(Camera::mainTag);
    if (object().childCount() > 0) sprite = object().child(0).GetComponent<SpriteRenderer>();
    _isempty = false;
}

void Hexagon::ContactEnd(const Collision& c) {
    if (c.otherTag == tags::ball || c.otherTag == tags::fireBall) Count();
}

void Hexagon::TriggerEntered(const Collision& c) {
    if (c.otherTag == tags::blast) {
        Count();
    } else if (c.otherTag == tags::bullet) {
        Count();
        engine().Destroy(c.other.get());
    }
}

void Hexagon::Count() {
    if (auto* sound = SoundManager::Instance.get()) sound->Blok();
    // A resting hexagon still makes the sound, but neither counts nor starts its rest again.
    if (_isempty) return;
    if (auto* manager = GameManage::Instance.get()) manager->altigencount += 1;
    _isempty = true;
    _time = restSeconds;
    StartSequence(Git());
}

void Hexagon::FixedStep() {
    if (!_isempty) return;
    // The opacity holds at 0.6 for the first 3 seconds, then climbs to 1: with 1 second left it is
    // (5 - 1) / 5 = 0.8.
    if (auto* face = sprite.get()) face->color = {1, 1, 1, std::max(0.6f, std::min(1.0f, (restSeconds - _time) / restSeconds))};
    _time -= engine().time().deltaTime;
    if (_time < 0) _isempty = false;
}

Sequence Hexagon::Git() {
    _cam = _cameraObject ? _cameraObject->GetComponent<Camera>() : nullptr;
    Object* goal = engine().FindWithTag(tags::goal);
    _targetTypeRect = goal ? goal->GetComponent<RectTransform>() : nullptr;
    // The hit has been counted by now, so without these only the flight is left out.
    if (!_cam || !_targetTypeRect || !_o) co_return;

    Object& icon = engine().Instantiate(*goal, _o.get());
    // Held by reference because the icon may be destroyed between two steps; the flight then just
    // ends.
    Ref<Object> flying = &icon;
    if (auto* rect = icon.GetComponent<RectTransform>()) {
        rect->SetPivot({0, 0});
        icon.SetPosition(_cam->WorldToScreenPoint(object().position()));
        rect->SetPivot({0.5f, 0.5f});
    }
    Vec2 target = goal->position();
    Vec2 velocity = (target - icon.position()).Normalized() * iconSpeed;
    while (true) {
        co_await NextFixedStep{};
        Object* moving = flying.get();
        if (!moving) co_return;
        moving->SetPosition(moving->position() + velocity);
        // Closer than one step counts as arrived, so the icon cannot overshoot: over 100 units it
        // is 4 short after step 12 and snaps to the target.
        if (Vec2::Distance(moving->position(), target) < iconSpeed) {
            moving->SetPosition(target);
            engine().Destroy(*moving);
            co_return;
        }
    }
}
