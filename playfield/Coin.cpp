#include "playfield/Coin.h"

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "playfield/FollowPause.h"
#include "playfield/Reach.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

void Coin::Started() {
    _physics = object().GetComponent<Body>();
    FollowPause(*this, _physics);
    const Screen& screen = engine().screen();
    _sabitwidth = float(screen.width) * 20 / float(screen.height);
    _random = Random();
    // A coin of a burst has had the block's push already; this is its own second one.
    float x = float(_random.Range(-30, 30));
    float y = float(_random.Range(0, 50));
    if (auto* body = _physics.get()) body->AddForce({x, y});
}

void Coin::FixedStep() {
    // The corridor is what the paddle can reach, so that every coin can be caught; without a
    // paddle, the screen's width.
    Reach corridor = PaddleReach().value_or(Reach{-_sabitwidth * 0.5f, _sabitwidth * 0.5f});
    float x = object().position().x;
    if (x >= corridor.left && x <= corridor.right) return;
    if (Body* body = _physics.get()) KeepInReach(object(), *body, corridor);
}

void Coin::TriggerEntered(const Collision& c) {
    // Caught once: the paddle and the death area may both be entered in one step.
    if (object().isDestroying()) return;
    if (c.otherTag == tags::paddle) {
        if (auto* manager = GameManage::Instance.get()) manager->SetCoin(manager->Coin() + 1);
        if (auto* sound = SoundManager::Instance.get()) sound->Coin();
        engine().Destroy(object());
    } else if (c.otherTag == tags::death) {
        engine().Destroy(object());
    }
}
