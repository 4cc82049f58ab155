/*
 * Takes hit points off a block and, when none are left, turns it into score, a shatter effect and
 * drops. Balls, bullets and blasts go through Hit, which shows a crack or calls DestroyBlock; a
 * fire ball skips Hit and breaks the block as contact begins. DestroyBlock ends by handing the
 * object to the pool, so Initialize has to set up a block afresh each time it is used again.
 */
#include "playfield/Block.h"

#include "level/GameManage.h"
#include "level/PoolManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/DropTemplate.h"
#include "playfield/FirePass.h"
#include "profile/Client.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
void PlayBlockSound() {
    if (auto* sound = SoundManager::Instance.get()) sound->Blok();
}

Object* Grandparent(const Object& o) { return o.parent() ? o.parent()->parent() : nullptr; }

/// Skill index (0 to 6) of the tutorial drop of levels 1 to 5: the level number, but laser in level 3.
int TutorialSkill(int level) { return level == 3 ? 6 : level; }
}  // namespace

void Block::Initialize(std::string renk, int can, int id) {
    _renk = std::move(renk);
    _can = _maxcan = can;
    _blokId = id;
    // A block back from the pool may still carry the crack of its last use.
    if (auto* overlay = fracture.get()) overlay->sprite = {};
}

void Block::ContactBegin(const Collision& c) {
    if (c.otherTag != tags::fireBall) return;
    // With no points left, Hit ignores whatever else reaches the block in this step.
    _can = 0;
    PlayBlockSound();
    DestroyBlock();
    LetFireBallPass(c);
}

void Block::ContactEnd(const Collision& c) {
    // Counted as the ball leaves, so the block is still there while the ball bounces off it.
    if (c.otherTag == tags::ball) Hit(1);
}

void Block::TriggerEntered(const Collision& c) {
    if (c.otherTag == tags::bullet) {
        Hit(1);
        engine().Destroy(c.other.get());
    } else if (c.otherTag == tags::blast) {
        Hit(1);
    }
}

void Block::Hit(int i) {
    // A broken block waits in the pool; a hit arriving later in the same step (a laser, a
    // blast) must not break it, score and drop a second time.
    if (_can <= 0) return;
    _can -= i;
    PlayBlockSound();
    if (_can <= 0)
        DestroyBlock();
    else
        ShowFracture();
}

void Block::ShowFracture() {
    // The variant hangs on the id alone, so a block keeps its crack pattern as the damage grows.
    // Id 5 gives variant 2 with three hit points (5 % 2 + 1), otherwise variant 3 (5 % 3 + 1).
    int variant = _maxcan == 3 ? _blokId % 2 + 1 : _blokId % 3 + 1;
    if (auto* overlay = fracture.get())
        overlay->sprite = Pictures::Load("Fracture/" + std::to_string(_maxcan) + "/" + std::to_string(_can) + "/" + _renk + "/" +
                                         std::to_string(variant));
}

void Block::DestroyBlock() {
    GameManage* manager = GameManage::Instance.get();
    int level = Client::Instance ? Client::Instance->activeLevel : 0;
    if (manager) manager->SetScore(manager->Score() + 100);
    bool first = manager && manager->firstTime;
    if (first && level <= 5) GenerateSkill(TutorialSkill(level));
    Shatter();
    Random r;
    // The break that finds firstTime set clears it and skips the random drops, even above level 5,
    // where no tutorial skill fell.
    if (first) {
        manager->firstTime = false;
    } else {
        int a = r.Range(0, 12);
        int b = r.Range(0, 9);
        // Of the values 0 to 8 just one b passes for a given id: for id 5 it is 7, as 12 % 9 is 3.
        // The coins have their own draw, so one block can drop both.
        if ((b + _blokId) % 9 == 3) GenerateSkill(r.Range(0, 7));
        if ((a + _blokId) % 12 == 3) DropCoins(r.Range(6, 10));
    }
    // Last, because the effect and the drops above still read the block's position and
    // grandparent.
    if (auto* pool = PoolManager::Instance.get()) pool->BackToThePool(object());
}

void Block::Shatter() {
    const Template* effect = FindDropTemplate("FractureEffect/" + _renk);
    if (!effect) return;
    Object& made = engine().Instantiate(*effect, object().position(), 0, Grandparent(object()));
    made.SetLocalScale(object().lossyScale());
    ToOtherPool(made);
}

void Block::GenerateSkill(int i) { DropSkill(engine(), i, object().position(), Grandparent(object())); }

void Block::DropCoins(int count) {
    const Template* coin = FindDropTemplate("PaqeObj/Level/coin");
    if (!coin) return;
    Random r2;
    for (int n = 0; n < count; ++n) {
        Object& made = engine().Instantiate(*coin, object().position(), 0);
        ToOtherPool(made);
        float x = float(r2.Range(-30, 30));
        float y = float(r2.Range(0, 50));
        if (auto* body = made.GetComponent<Body>()) body->AddForce({x, y});
    }
}
