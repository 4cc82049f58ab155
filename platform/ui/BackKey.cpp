/*
 * Picks the one back key that answers an Escape press: each start takes a higher order number, and
 * a key stands back while a later one could answer.
 */
#include "platform/ui/BackKey.h"

#include <vector>

#include "platform/core/Engine.h"

namespace platform {

namespace {
std::uint64_t lastOrder = 0;
std::vector<Ref<BackKey>> live;  // a key's entry reads as empty once it is gone
}  // namespace

void BackKey::Started() {
    order_ = ++lastOrder;
    std::erase_if(live, [](const Ref<BackKey>& k) { return !k; });
    live.emplace_back(this);
}

void BackKey::Frame() {
    Input& input = engine().input();
    if (!onBack || !input.KeyDown(Key::Escape)) return;
    for (const Ref<BackKey>& other : live)
        if (const BackKey* k = other.get(); k && k != this && &k->engine() == &engine() && k->order_ > order_ && k->onBack &&
                                              k->isActiveAndEnabled())
            return;
    // The press is taken before the action runs, so an older key does not answer it too.
    if (input.TakeKeyDown(Key::Escape)) onBack();
}

}  // namespace platform
