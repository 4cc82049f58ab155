/*
 * Finds which pixels may differ between two frames' draw lists. Compare pairs items by owner and
 * part, then gathers the bounds of those added, removed or altered into a Region. The Region keeps
 * its rectangles apart by merging any that overlap, and gives up detail for one surrounding
 * rectangle when they grow too many.
 */
#include "platform/render/sdl/FrameDiff.h"

#include <algorithm>
#include <unordered_map>

namespace platform::detail {

namespace {
constexpr std::size_t mostRects = 8;

struct Key {
    const void* owner;
    int part;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const { return std::hash<const void*>()(k.owner) * 31 + std::size_t(k.part); }
};
}  // namespace

void Region::Add(SDL_Rect r) {
    if (IsEmpty(r)) return;
    // Merged rectangles may overlap others: keep merging until none does.
    for (auto it = rects_.begin(); it != rects_.end();) {
        if (!IsEmpty(Overlap(*it, r))) {
            r = Union(r, *it);
            rects_.erase(it);
            it = rects_.begin();
        } else {
            ++it;
        }
    }
    rects_.push_back(r);
    // Adding lets up to 32 rectangles gather before collapsing them; a direct call to Simplify
    // collapses anything above 8.
    if (rects_.size() > 4 * mostRects) Simplify();
}

void Region::Simplify() {
    if (rects_.size() <= mostRects) return;
    SDL_Rect all{};
    for (const SDL_Rect& r : rects_) all = Union(all, r);
    rects_ = {all};
}

// One rectangle must hold `r` alone: an area spread over two neighbours gives false.
bool Region::Holds(const SDL_Rect& r) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const SDL_Rect& mine) { return detail::Holds(mine, r); });
}

bool Region::Touches(const SDL_Rect& r) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const SDL_Rect& mine) { return !IsEmpty(Overlap(mine, r)); });
}

std::int64_t Region::area() const {
    std::int64_t sum = 0;
    // Nothing is counted twice, because Add keeps the rectangles from overlapping.
    for (const SDL_Rect& r : rects_) sum += Area(r);
    return sum;
}

FrameDiff Compare(const DrawList& before, const DrawList& now) {
    FrameDiff diff;
    diff.settled.assign(now.items.size(), false);
    diff.stillFor.assign(now.items.size(), 0);
    while (diff.samePrefix < std::min(before.items.size(), now.items.size()) &&
           now.Same(now.items[diff.samePrefix], before, before.items[diff.samePrefix]))
        ++diff.samePrefix;
    std::unordered_map<Key, std::size_t, KeyHash> was;
    was.reserve(before.items.size());
    // When an owner and part occur twice, emplace keeps the first; the later one stays unmatched
    // and its bounds count as changed.
    for (std::size_t j = 0; j < before.items.size(); ++j) was.emplace(Key{before.items[j].owner, before.items[j].part}, j);
    std::vector<bool> matched(before.items.size(), false);
    std::size_t lastMatch = 0;
    bool anyMatch = false;
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        const DrawItem& item = now.items[i];
        auto it = was.find(Key{item.owner, item.part});
        if (it == was.end() || matched[it->second]) {
            diff.changed.Add(item.bounds);
            continue;
        }
        std::size_t j = it->second;
        matched[j] = true;
        // Old positions should rise as the new list is walked: matches at 0, 2, 1 set the flag at
        // the last.
        if (anyMatch && j < lastMatch) diff.reordered = true;
        anyMatch = true;
        lastMatch = j;
        if (now.Same(item, before, before.items[j])) {
            diff.settled[i] = true;
            diff.stillFor[i] = before.items[j].stillFrames + 1;
        } else {
            // Both places need drawing: the new one to show the item, the old one to uncover what
            // lay beneath.
            diff.changed.Add(item.bounds);
            diff.changed.Add(before.items[j].bounds);
        }
    }
    for (std::size_t j = 0; j < before.items.size(); ++j)
        if (!matched[j]) diff.changed.Add(before.items[j].bounds);
    return diff;
}

}  // namespace platform::detail
