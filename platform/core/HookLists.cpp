#include "platform/core/HookLists.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace platform {

namespace {
constexpr std::uint8_t listBits[HookLists::listCount] = {hookStarted, hookFixedStep, hookFrame};
}  // namespace

void HookLists::Add(const Object& o) {
    if (o.isDestroying() || o.listedBelow_ == 0) return;
    for (auto& c : o.components())
        for (int list = 0; list < listCount; ++list)
            if (c->hooks_ & listBits[list]) lists_[list].push_back(c.get());
    for (auto& child : o.children()) Add(*child);
}

std::size_t HookLists::CountComponents(const Object& o) const {
    std::size_t count = o.components().size();
    for (auto& child : o.children()) count += CountComponents(*child);
    return count;
}

void HookLists::Rebuild(const std::vector<std::unique_ptr<Object>>& roots) {
    for (auto& list : lists_) list.clear();
    for (auto& root : roots) Add(*root);
    stale_ = false;
}

void HookLists::Built(const Object& subtree, std::size_t attached, bool endsTree) {
    if (stale_) return;
    for (const Object* at = &subtree; at; at = at->parent())
        if (at->isDestroying()) return;  // freed with its destroyed ancestor
    if (CountComponents(subtree) != attached)
        stale_ = true;  // components were added elsewhere too
    else if (endsTree)
        Add(subtree);
    else if (subtree.listedBelow_ > 0)
        stale_ = true;  // they belong somewhere inside the lists
}

void HookLists::DropDestroying() {
    if (stale_) return;
    for (auto& list : lists_)
        std::erase_if(list, [](const Component* c) { return c->object().isDestroying(); });
}

const std::vector<Component*>& HookLists::Snapshot(List list, const std::vector<std::unique_ptr<Object>>& roots) {
    if (stale_) Rebuild(roots);
    // A component's first step comes once: after it, it leaves that list for good.
    if (list == started)
        std::erase_if(lists_[started], [](const Component* c) { return c->startedCalled_; });
    auto& snapshot = snapshots_[list];
    snapshot.clear();
    for (Component* c : lists_[list]) {
        const Object& o = c->object();
        if (c->enabled && c->createdCalled_ && o.activeInHierarchy() && !o.isDestroying()) snapshot.push_back(c);
    }
    return snapshot;
}

}  // namespace platform
