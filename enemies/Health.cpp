#include "enemies/Health.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/ui/Canvas.h"
#include "playfield/DropTemplate.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
/// Every this many hit points lost while alive, the enemy drops a skill pickup.
constexpr float dropEvery = 8;

void DropRandomSkill(Object& enemy) {
    Random r;
    DropSkill(enemy.engine(), r.Range(0, 7), enemy.position());
}
}  // namespace

void Health::Started() {
    _isCanUINotNull = static_cast<bool>(canUI);
    if (Object* cameraObject = engine().FindWithTag(Camera::mainTag)) _camera = cameraObject->GetComponent<Camera>();
    if (_isCanUINotNull) {
        _rect = canUI->object().GetComponent<RectTransform>();
        _canvas = canUI->object().GetComponentInParent<Canvas>();
    }
    PlaceBar();
}

void Health::FixedStep() {
    if (_isCanUINotNull) PlaceBar();
}

void Health::PlaceBar() {
    RectTransform* rect = _rect.get();
    Camera* camera = _camera.get();
    if (!rect || !camera) return;
    // The bar's canvas goes with the enemy; laid out first, it stands where the screen is.
    if (Canvas* canvas = _canvas.get()) canvas->Layout();
    // Mobs are scaled to the level's blocks; the bar keeps the same place above them.
    Vec2 above{0, height * object().lossyScale().y};
    Vec2 at = camera->WorldToScreenPoint(object().position() + above);
    rect->SetScreenPosition(at);
    // Beside a wall the bar would stick out of the screen: it is moved in, whole.
    Rect bar = rect->screenRect();
    const Screen& screen = engine().screen();
    Vec2 in{std::max(0.0f, -bar.x) - std::max(0.0f, bar.x + bar.width - float(screen.width)),
            std::max(0.0f, -bar.y) - std::max(0.0f, bar.y + bar.height - float(screen.height))};
    if (in != Vec2{}) rect->SetScreenPosition(at + in);
}

void Health::ContactEnd(const Collision& c) {
    if (c.otherTag != tags::ball && c.otherTag != tags::fireBall) return;
    if (auto* sound = SoundManager::Instance.get()) sound->Boss();
    Damage(1);
}

void Health::TriggerEntered(const Collision& c) {
    if (c.otherTag == tags::bullet) {
        // Used up on any enemy, also on the one it kills.
        engine().Destroy(c.other.get());
        Damage(1);
    } else if (c.otherTag == tags::laser) {
        Damage(3);
    }
}

// Once it is destroyed the enemy gets no more hooks: the first hit that kills is the only one.
void Health::Damage(float amount) {
    can -= amount;
    UpdateHealth();
}

void Health::UpdateHealth() {
    if (can <= 0)
        Die();
    else if (std::fmod(can, dropEvery) == 0)
        DropRandomSkill(object());
    if (Image* bar = canUI.get()) bar->SetFillAmount(maxcan > 0 ? can / float(maxcan) : 0);
}

void Health::Die() {
    if (deathAnim) {
        Object& effect = engine().Instantiate(deathAnim, object().position(), 0);
        effect.SetLocalScale(object().lossyScale());
        ToOtherPool(effect);
    }
    DropRandomSkill(object());
    engine().Destroy(object());
}
