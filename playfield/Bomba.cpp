/*
 * Runs the same explosion, Bom, for each kind of hit. Bom first switches the box off as a trigger,
 * a fixed step later brings it back under the blast tag, and after one more step destroys the
 * bomb, whereupon Destroyed leaves the effect.
 */
#include "playfield/Bomba.h"

#include "menus/Shake.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "playfield/FirePass.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

void Bomba::Started() { BindShapes(); }

void Bomba::BindShapes() { _boxShape2 = _boxShape1 = _boxShape = object().GetComponent<BoxShape>(); }

void Bomba::Hit(int) { StartSequence(Bom()); }

void Bomba::ContactBegin(const Collision& c) {
    if (c.otherTag != tags::fireBall) return;
    LetFireBallPass(c);
    StartSequence(Bom());
}

void Bomba::ContactEnd(const Collision& c) {
    if (c.otherTag == tags::ball) StartSequence(Bom());
}

void Bomba::TriggerEntered(const Collision& c) {
    if (c.otherTag == tags::bullet) {
        engine().Destroy(c.other.get());
        StartSequence(Bom());
    } else if (c.otherTag == tags::blast) {
        StartSequence(Bom());
    }
}

Sequence Bomba::Bom() {
    if (!_boxShape) BindShapes();  // hit before its first step
    if (auto* shape = _boxShape.get()) shape->SetTrigger(true);
    if (auto* shape = _boxShape1.get()) shape->SetEnabled(false);
    co_await NextFixedStep{};
    // The tag changes before the box is enabled again, so what the box then meets finds a blast,
    // not a bomb.
    object().SetTag(tags::blast);
    if (auto* sound = SoundManager::Instance.get()) sound->Blok();
    if (Camera* camera = Camera::Main(engine()))
        if (auto* jolt = camera->object().GetComponent<Shake>()) jolt->Play();
    if (auto* shape = _boxShape2.get()) shape->SetEnabled(true);
    co_await NextFixedStep{};
    // Tells Destroyed that this is an explosion; a bomb removed in another way leaves no effect.
    _bum = true;
    engine().Destroy(object());
}

void Bomba::Destroyed() {
    if (_bum && effect) engine().Instantiate(effect, object().position(), 0);
}
