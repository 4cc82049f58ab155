/*
 * Finds the shapes whose boxes overlap a query box, looking only where a match can be. List files
 * a link by its body: non-static ones in a list for their filter, static ones in hashed cells, or
 * in `big_` when the cells cannot take their box. The link remembers its place and Unlist reads it
 * back, so nothing else may change those fields in between. Find picks the filter slots that Query
 * then walks.
 */
#include "platform/physics/detail/ShapeIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/Filters.h"
#include "platform/physics/detail/Links.h"

namespace platform::detail {

namespace {
// The cell of a coordinate within the index's range.
int Floor(float v) {
    // The cast cuts toward zero, so a negative fraction needs one less: -0.5 gives 0, and 0 > -0.5
    // makes it -1, while -3 stays -3.
    int i = int(v);
    return i - (float(i) > v);
}

// The last link fills the gap and learns its new slot, so the order is not kept.
void SwapRemove(std::vector<ShapeLink*>& list, std::size_t slot) {
    list[slot] = list.back();
    list[slot]->movingSlot = slot;
    list.pop_back();
}
}  // namespace

// The cells a box covers; false for a box too large (or not finite) for them.
bool ShapeIndex::Cells(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) {
    constexpr float far = 1e6f;
    const b2Vec2 lo = box.lowerBound, hi = box.upperBound;
    // Negated as a whole so that a NaN bound, which fails its comparison, is refused; the limit
    // also keeps the casts to int in range.
    if (!(lo.x >= -far && lo.y >= -far && hi.x <= far && hi.y <= far && lo.x <= hi.x && lo.y <= hi.y)) return false;
    x0 = Floor(lo.x), y0 = Floor(lo.y), x1 = Floor(hi.x), y1 = Floor(hi.y);
    return (x1 - x0 + 1) * (y1 - y0 + 1) <= maxCells;
}

void ShapeIndex::List(ShapeLink& link) {
    Unlist(link);
    const b2Fixture* fixture = link.fixture;
    if (!fixture) return;
    const b2Body& body = *fixture->GetBody();
    if (body.GetType() != b2_staticBody) {
        const b2Filter& filter = fixture->GetFilterData();
        auto kind = std::find_if(moving_.begin(), moving_.end(), [&](const Moving& m) { return SameFilter(m.filter, filter); });
        // Kinds are never erased, even when empty, so the slot kept in a link stays right.
        if (kind == moving_.end()) kind = moving_.insert(moving_.end(), Moving{filter, {}});
        link.indexed = ShapeLink::Indexed::Moving;
        link.kind = std::size_t(kind - moving_.begin());
        link.movingSlot = kind->links.size();
        kind->links.push_back(&link);
        return;
    }
    b2AABB box;
    // Computed from the shape, because a fixture has a box of its own only while its body is
    // enabled.
    fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
    int x0, y0, x1, y1;
    if (!Cells(box, x0, y0, x1, y1)) {
        link.indexed = ShapeLink::Indexed::Big;
        big_.push_back({box, fixture->GetFilterData(), &link});
        return;
    }
    const b2Filter& filter = fixture->GetFilterData();
    auto kind =
        std::find_if(staticKinds_.begin(), staticKinds_.end(), [&](const StaticKind& k) { return SameFilter(k.filter, filter); });
    if (kind == staticKinds_.end()) kind = staticKinds_.insert(staticKinds_.end(), {filter, box, 0});
    // Bounds do not shrink when a shape leaves; only a kind that was empty starts over.
    if (kind->count++ == 0)
        kind->bounds = box;
    else
        kind->bounds.Combine(box);
    link.kind = std::size_t(kind - staticKinds_.begin());
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) buckets_[Bucket(x, y, link.kind)].push_back({box, filter, &link});
    link.indexed = ShapeLink::Indexed::InCells;
    link.cellX0 = x0, link.cellY0 = y0, link.cellX1 = x1, link.cellY1 = y1;
}

void ShapeIndex::Unlist(ShapeLink& link) {
    switch (link.indexed) {
        case ShapeLink::Indexed::No: return;
        case ShapeLink::Indexed::Moving: SwapRemove(moving_[link.kind].links, link.movingSlot); break;
        case ShapeLink::Indexed::Big: std::erase_if(big_, [&](const Entry& e) { return e.link == &link; }); break;
        case ShapeLink::Indexed::InCells:
            --staticKinds_[link.kind].count;
            for (int y = link.cellY0; y <= link.cellY1; ++y)
                for (int x = link.cellX0; x <= link.cellX1; ++x) {
                    // Two cells of one shape can share a bucket, which then holds two entries for
                    // it; each cell takes out one.
                    auto& bucket = buckets_[Bucket(x, y, link.kind)];
                    auto it = std::find_if(bucket.begin(), bucket.end(), [&](const Entry& e) { return e.link == &link; });
                    *it = bucket.back();
                    bucket.pop_back();
                }
            break;
    }
    link.indexed = ShapeLink::Indexed::No;
}

// A static shape this query meets, the first time it comes across it.
bool ShapeIndex::Accept(const Entry& e, const b2AABB& box, const b2Filter& filter) {
    // Colliding hashes can mix filters in a bucket, so the filter is tested again. The stamp keeps
    // a shape that spans several cells from being reported twice, and the enabled state is read
    // live, so switching a body needs no new listing.
    if (!Meet(filter, e.filter) || !b2TestOverlap(e.box, box) || e.link->queryStamp == stamp_) return false;
    e.link->queryStamp = stamp_;
    return e.link->fixture->GetBody()->IsEnabled();
}

void ShapeIndex::Find(const b2Filter& filter, Reach& reach) const {
    reach.moving.clear();
    reach.statics.clear();
    for (std::uint32_t kind = 0; kind < moving_.size(); ++kind)
        if (Meet(filter, moving_[kind].filter)) reach.moving.push_back(kind);
    for (std::uint32_t kind = 0; kind < staticKinds_.size(); ++kind)
        if (Meet(filter, staticKinds_[kind].filter)) reach.statics.push_back(kind);
}

// Moving shapes are not tested against `filter` here, so `reach` must come from Find with the same
// filter.
void ShapeIndex::Query(const b2AABB& box, const b2Filter& filter, const Reach& reach, std::vector<ShapeLink*>& found) {
    ++stamp_;
    for (std::uint32_t kind : reach.moving)
        for (ShapeLink* link : moving_[kind].links) {
            // The enabled test has to come before GetAABB, as Box2D keeps no boxes for a disabled
            // body.
            const b2Fixture& fixture = *link->fixture;
            // Box2D keeps a moving body's boxes up to date, a little larger than the shape.
            if (fixture.GetBody()->IsEnabled() && b2TestOverlap(fixture.GetAABB(0), box)) found.push_back(link);
        }
    // Big shapes belong to no static kind, so they are checked before the early return below,
    // which knows only the kinds' bounds.
    for (const Entry& e : big_)
        if (Accept(e, box, filter)) found.push_back(e.link);
    // Most queries lie away from every static kind they meet: they stop before any cell.
    auto near = [&](std::uint32_t kind) { return b2TestOverlap(staticKinds_[kind].bounds, box); };
    if (std::none_of(reach.statics.begin(), reach.statics.end(), near)) return;
    int x0, y0, x1, y1;
    if (!Cells(box, x0, y0, x1, y1)) {
        // A query box too large for cells looks at every static shape.
        for (auto& bucket : buckets_)
            for (const Entry& e : bucket)
                if (Accept(e, box, filter)) found.push_back(e.link);
        return;
    }
    for (std::uint32_t kind : reach.statics) {
        if (!near(kind)) continue;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (const Entry& e : buckets_[Bucket(x, y, kind)])
                    if (Accept(e, box, filter)) found.push_back(e.link);
    }
}

}  // namespace platform::detail
