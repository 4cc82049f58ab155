/*
 * `Play` stops a fade still running, sets the starting alpha and starts `Fade`, whose sequence id
 * stays in `_fade` until it ends; zero means no fade is running.
 */
#include "menus/PageOpening.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "profile/GameSettings.h"
#include "services/SoundManager.h"

using namespace platform;

void PageOpening::Play() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PageOpen();
    if (_fade) StopSequence(_fade);
    _fade = 0;
    auto* group = object().GetComponent<AlphaGroup>();
    if (!group) group = &object().AddComponent<AlphaGroup>();
    // Full alpha comes first, so with reduced motion even a page caught halfway through a fade is
    // left fully visible.
    group->alpha = 1;
    if (ReducedMotion()) return;
    group->alpha = 0;
    _fade = StartSequence(Fade());
}

void PageOpening::PlayOn(Object* page) {
    if (PageOpening* opening = page ? page->GetComponent<PageOpening>() : nullptr) opening->Play();
}

Sequence PageOpening::Fade() {
    for (float t = 0; t < seconds;) {
        co_await NextFrame{};
        t += engine().time().unscaledDeltaTime;
        float k = std::min(1.f, t / seconds);
        // Halfway through, k = 0.5 gives 0.5 * 1.5 = 0.75.
        if (auto* group = object().GetComponent<AlphaGroup>()) group->alpha = k * (2 - k);  // eases out
    }
    _fade = 0;
}
