// The paddle's arms: they slide out while their frames unfold, and once open they fire bullet
// pairs for the bullet time granted, or one pair of laser beams; every shot makes them recoil.
#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "playfield/DropTemplate.h"
#include "playfield/Tahta.h"
#include "services/SoundManager.h"

using namespace platform;

namespace {
constexpr int openStep = 30;

bool Paused() { return GameManage::Instance && GameManage::Instance->pause; }
}  // namespace

void Tahta::Open() {
    if (_anim.empty()) _anim.push_back(&Tahta::Anim);
    _j = 1;
}

void Tahta::Close() {
    if (_bulletTime > 0) return;
    if (_anim.empty()) _anim.push_back(&Tahta::Anim);
    _j = -1;
    ShowMuzzles(false);
    isOpen = false;
    // The laser lights are the laser sequence's to switch off; one stopped with the paddle
    // (switched off at death) left them on.
    if (!LaserRunning()) ShowLaserLights(false);
}

void Tahta::Anim() {
    if (_animActive && _j == -1) {
        // Closing waits while the arms recoil. A recoil stopped with the paddle never cleared
        // the flag, and would hold the arms open for the rest of the level.
        if (IsSequenceRunning(_recoil)) return;
        _animActive = false;
    }
    _i += _j;
    if (_i < 1 || _i >= openStep) {
        isOpen = _i > 0;
        _i = _i < 1 ? 0 : openStep;
        ShowMuzzles(isOpen);
        std::erase(_anim, &Tahta::Anim);
    }
    if (auto frame = _param.find(_i); frame != _param.end()) ShowArmFrame(frame->second);
    if (auto* left = arms.size() > 0 ? arms[0].get() : nullptr) left->object().SetLocalPosition({-_armPos[_i], 0});
    if (auto* right = arms.size() > 1 ? arms[1].get() : nullptr) right->object().SetLocalPosition({_armPos[_i], 0});
}

void Tahta::ShowArmFrame(int frame) {
    Picture picture = frame >= 0 && std::size_t(frame) < _armsSprite.size() ? _armsSprite[frame] : Picture{};
    for (auto& arm : arms)
        if (auto* renderer = arm.get()) renderer->sprite = picture;
}

void Tahta::ShowMuzzles(bool on) {
    for (auto& arm : arms)
        if (auto* renderer = arm.get(); renderer && renderer->object().childCount() > 0)
            renderer->object().child(0).SetActive(on);
}

void Tahta::ShowLaserLights(bool on) {
    for (auto& light : laser)
        if (Object* o = light.get()) o->SetActive(on);
}

bool Tahta::LaserRunning() {
    std::erase_if(_lasers, [this](std::uint64_t id) { return !IsSequenceRunning(id); });
    return !_lasers.empty();
}

void Tahta::FireBullet(int time) {
    if (_bulletTime <= 0) _bulletTime = _bulletMilestone = 0;
    _bulletTime += float(time);
    _bulletMilestone += float(time);
    if (!isOpen) Open();
}

void Tahta::Fire() {
    if (isOpen) {
        _bulletTime -= 0.02f;
        if (!Paused() && _bulletMilestone - _bulletTime >= 0.4f) {
            _bulletMilestone -= 0.4f;
            FirePair(bulletObj);
            TriggerAtesAnim();
            if (auto* sound = SoundManager::Instance.get()) sound->Bullet();
        }
        if (_bulletTime <= 0) Close();
    }
    if (_bulletTime > 0) Open();
}

void Tahta::FirePair(const Template& shot) {
    if (!shot) return;
    for (std::size_t side : {1u, 0u})
        if (auto* arm = side < arms.size() ? arms[side].get() : nullptr)
            ToOtherPool(engine().Instantiate(shot, arm->object().position(), 0));
}

void Tahta::FireLaser() {
    if (!isOpen) Open();
    if (std::uint64_t id = StartSequence(Laser())) _lasers.push_back(id);
}

Sequence Tahta::Laser() {
    bool lightsShown = false, fired = false;
    timeLaser = 0;
    ShowLaserLights(false);
    while (true) {
        if (timeLaser > 2.1f) {
            timeLaser = 0;
            co_return;
        }
        if (isOpen) {
            timeLaser += 0.02f;
            if (!lightsShown) {
                ShowLaserLights(true);
                lightsShown = true;
            }
            if (!Paused() && isOpen && timeLaser >= 0.68f && !fired) {
                fired = true;
                FirePair(laserObj);
                if (auto* sound = SoundManager::Instance.get()) sound->Laser();
                TriggerAtesAnim();
            }
            if (timeLaser > 2.1f) {
                ShowLaserLights(false);
                Close();
                timeLaser = 0;
                co_return;
            }
        }
        co_await NextFixedStep{};
    }
}

void Tahta::TriggerAtesAnim() { _recoil = StartSequence(AtesAnim()); }

Sequence Tahta::AtesAnim() {
    _animActive = true;
    int i = 1, k = 1;
    co_await NextFixedStep{};
    while (true) {
        for (auto& arm : arms)
            if (auto* renderer = arm.get())
                renderer->object().SetLocalPosition({renderer->object().localPosition().x, i * -0.06f});
        i += k;
        if (i == -1) {
            _animActive = false;
            co_return;
        }
        if (i == 4) k = -1;
        co_await NextFixedStep{};
    }
}

void Tahta::Reset() {
    // A laser of the level before must not fire in this one when the arms next open.
    for (std::uint64_t id : _lasers) StopSequence(id);
    _lasers.clear();
    timeLaser = 0;
    _bulletTime = 0;
    Close();
}
