/*
 * Runs a skill's countdown as a sequence that takes 0.02 seconds off per fixed step and fills the
 * picture to match. Manager events set the pause flag and clear the display at a level start,
 * while Set replaces whatever countdown is running.
 */
#include "level/Timer.h"

#include <string>

#include "level/GameManage.h"
#include "platform/render/Picture.h"
#include "shared/SkillType.h"

void Timer::Started() {
    if (auto* manager = GameManage::Instance.get()) {
        Listen(manager->OnPause, [this] { _pause = true; });
        Listen(manager->OnChange, [this] { _pause = false; });
        Listen(manager->OnStart, [this] {
            // Stopping the sequence skips its closing Hide, hence the explicit call here.
            StopAllSequences();
            _timer = 0;
            Hide();
        });
    }
}

// The death screen pauses the manager without raising OnPause.
bool Timer::Paused() const { return _pause || (GameManage::Instance && GameManage::Instance->pause); }

void Timer::Hide() {
    if (auto* b = background.get()) b->color = {1, 1, 1, 0};
    if (auto* s = skillImage.get()) s->color = {1, 1, 1, 0};
}

void Timer::Set(int i, int upg, int time) {
    platform::Picture picture = platform::Pictures::Load(SkillIconPath(upg, i));
    if (auto* b = background.get()) {
        b->color = {0.5f, 0.5f, 0.5f, 0.5f};
        b->sprite = picture;
    }
    if (auto* s = skillImage.get()) {
        s->color = platform::Color::White();
        s->sprite = picture;
    }
    _timer = float(time);
    _max = float(time);
    // Two live countdowns would both subtract from _timer and run it down at double speed.
    StopAllSequences();
    StartSequence(Anim());
}

platform::Sequence Timer::Anim() {
    while (_timer >= 0) {
        if (!Paused()) {
            _timer -= 0.02f;
            // With 2 of 5 seconds left the fill is 3 / 5 = 0.6.
            if (auto* s = skillImage.get()) s->SetFillAmount((_max - _timer) / _max);
        }
        co_await platform::NextFixedStep{};
    }
    Hide();
}
