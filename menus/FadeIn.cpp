/*
 * Fades a group in, looking it up anew each step because it may vanish meanwhile.
 */
#include "menus/FadeIn.h"

using namespace platform;

Sequence FadeIn(Ref<AlphaGroup> fading) {
    while (AlphaGroup* group = fading.get()) {
        if (group->alpha >= 1) {
            group->alpha = 1;
            co_return;
        }
        group->alpha += 0.02f;
        co_await NextFixedStep{};
    }
}
