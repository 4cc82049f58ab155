/*
 * Keeps one list of started back keys for the whole process and, on a press, lets only the active
 * key of that engine with the highest start number run its action.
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
    // Drops entries whose key is gone, so the list does not pile up as pages come and go.
    std::erase_if(live, [](const Ref<BackKey>& k) { return !k; });
    live.emplace_back(this);
}

const BackKey* BackKey::Answering(const Engine& engine) {
    const BackKey* latest = nullptr;
    for (const Ref<BackKey>& key : live)
        if (const BackKey* k = key.get();
            k && &k->engine() == &engine && k->onBack && k->isActiveAndEnabled() && (!latest || k->order_ > latest->order_))
            latest = k;
    return latest;
}

void BackKey::Frame() {
    Input& input = engine().input();
    if (!onBack || !input.KeyDown(Key::Escape) || Answering(engine()) != this) return;
    // The press is taken before the action runs, so a key uncovered by the action does not answer
    // it again.
    if (input.TakeKeyDown(Key::Escape)) onBack();
}

bool BackLeavesGame(const Engine& engine) {
    const BackKey* key = BackKey::Answering(engine);
    return !key || key->LeavesGame();
}

}  // namespace platform
