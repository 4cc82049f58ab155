#include "platform/core/HookLists.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace platform {

namespace {
constexpr std::uint8_t listBits[HookLists::listCount] = {hookStarted, hookFixedStep, hookFrame};
}  // namespace

// A component that had its first step is not listed for it again.
void HookLists::Add(const Object& o, Lists& into) {
    if (o.isDestroying() || o.listedBelow_ == 0) return;
    for (auto& c : o.components())
        for (int list = 0; list < listCount; ++list)
            if (c->hooks_ & listBits[list] && !(list == started && c->startedCalled_)) into[list].push_back(c.get());
    for (auto& child : o.children()) Add(*child, into);
}

std::size_t HookLists::CountComponents(const Object& o) const {
    std::size_t count = o.components().size();
    for (auto& child : o.children()) count += CountComponents(*child);
    return count;
}

void HookLists::Rebuild() {
    for (auto& list : lists_) list.clear();
    for (auto& root : roots_) Add(*root, lists_);
    stale_ = false;
}

void HookLists::Built(const Object& subtree, std::size_t attached) {
    if (stale_) return;
    for (const Object* at = &subtree; at; at = at->parent())
        if (at->isDestroying()) return;  // freed with its destroyed ancestor
    if (CountComponents(subtree) != attached) {
        stale_ = true;  // components were added elsewhere too
        return;
    }
    if (subtree.listedBelow_ == 0) return;
    if (EndsTree(subtree)) return Add(subtree, lists_);
    Gather(subtree);
    Insert(subtree);
}

// Its components stand together in each list (tree order): they are taken out and put where
// the subtree stands now. Lists that do not hold them as expected are walked anew.
void HookLists::Moved(const Object& subtree) {
    if (stale_ || subtree.listedBelow_ == 0) return;
    Gather(subtree);
    for (int list = 0; list < listCount; ++list) {
        const auto& mine = added_[list];
        if (mine.empty()) continue;
        auto& from = lists_[list];
        auto first = std::find(from.begin(), from.end(), mine.front());
        if (std::size_t(from.end() - first) < mine.size() || !std::equal(mine.begin(), mine.end(), first)) {
            stale_ = true;
            return;
        }
        from.erase(first, first + std::ptrdiff_t(mine.size()));
    }
    Insert(subtree);
}

void HookLists::Gather(const Object& subtree) {
    for (auto& list : added_) list.clear();
    Add(subtree, added_);
}

// The lists are in tree order: the subtree's components (`added_`) go before the first one
// that follows it.
void HookLists::Insert(const Object& subtree) {
    for (int list = 0; list < listCount; ++list) {
        auto& to = lists_[list];
        if (added_[list].empty()) continue;
        auto at = std::partition_point(to.begin(), to.end(), [&](const Component* c) { return !Follows(c->object(), subtree); });
        to.insert(at, added_[list].begin(), added_[list].end());
    }
}

// True when nothing follows `o` in a depth-first walk of the tree.
bool HookLists::EndsTree(const Object& o) const {
    for (const Object* at = &o; at; at = at->parent()) {
        const auto& siblings = at->parent() ? at->parent()->children() : roots_;
        if (siblings.back().get() != at) return false;
    }
    return true;
}

namespace {
int Depth(const Object& o) {
    int depth = 0;
    for (const Object* at = o.parent(); at; at = at->parent()) ++depth;
    return depth;
}
}  // namespace

// Whether a depth-first walk meets `o` after all of `subtree` (which does not hold `o`): the
// order of their ancestors that are siblings decides.
bool HookLists::Follows(const Object& o, const Object& subtree) const {
    const Object* a = &o;
    const Object* b = &subtree;
    int da = Depth(o), db = Depth(subtree);
    for (; da > db; --da) a = a->parent();
    for (; db > da; --db) b = b->parent();
    if (a == b) return false;  // an ancestor of the subtree comes before it
    while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
    // Looked for from both ends at once: a subtree built or moved is most often its parent's
    // last child, and parents of short-lived objects have hundreds of them.
    const auto& siblings = a->parent() ? a->parent()->children() : roots_;
    for (std::size_t front = 0, back = siblings.size(); front < back;) {
        const Object* first = siblings[front++].get();
        if (first == a) return false;
        if (first == b) return true;
        const Object* last = siblings[--back].get();
        if (last == a) return true;
        if (last == b) return false;
    }
    return false;
}

void HookLists::DropDestroying() {
    if (stale_) return;
    for (auto& list : lists_) std::erase_if(list, [](const Component* c) { return c->object().isDestroying(); });
}

const std::vector<Component*>& HookLists::Snapshot(List list) {
    if (stale_) Rebuild();
    // A component's first step comes once: after it, it leaves that list for good.
    if (list == started) std::erase_if(lists_[started], [](const Component* c) { return c->startedCalled_; });
    auto& snapshot = snapshots_[list];
    snapshot.clear();
    for (Component* c : lists_[list]) {
        const Object& o = c->object();
        if (c->enabled && c->createdCalled_ && o.activeInHierarchy() && !o.isDestroying()) snapshot.push_back(c);
    }
    return snapshot;
}

}  // namespace platform
