#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

namespace platform::detail {

struct ShapeLink;

/// The shapes of Box2D's world, indexed for the light path's overlap queries, which are many
/// (one per shot or coin and step) and small. Shapes are sorted by collision filter, and a
/// query only looks at the filters that meet its own: so a shot never looks at a ball, and a
/// coin only at the paddle and the death area. Moving shapes (balls, the paddle, enemies) of
/// a filter sit in a list, static ones (blocks, walls) in a hashed grid of cells.
class ShapeIndex {
public:
    /// Indexes the shape as its fixture stands now (call again when it moved, changed its
    /// filter or its body's type); a shape without a fixture leaves the index.
    void List(ShapeLink& link);
    void Unlist(ShapeLink& link);

    /// The index's filters that meet `filter`: worked out once for the many queries of a
    /// step that share a filter, valid while no shape is listed or unlisted.
    struct Reach {
        std::vector<std::uint32_t> moving, statics;  ///< slots of `moving_` and `staticKinds_`
    };
    void Find(const b2Filter& filter, Reach& reach) const;

    /// Adds to `found`, once each, the indexed shapes of enabled bodies whose boxes overlap
    /// `box` and whose filters and `filter` (whose reach is `reach`) let each other meet.
    void Query(const b2AABB& box, const b2Filter& filter, const Reach& reach, std::vector<ShapeLink*>& found);

private:
    // Cells are one unit wide, about a block's width.
    static constexpr std::size_t bucketCount = 4096;  ///< a power of two
    /// A shape covering more cells than this is looked at by every query instead.
    static constexpr int maxCells = 256;

    /// A static shape in a cell, with what a query looks at first kept at hand.
    struct Entry {
        b2AABB box;
        b2Filter filter;
        ShapeLink* link;
    };
    struct Moving {
        b2Filter filter;
        std::vector<ShapeLink*> links;
    };
    /// The static shapes of one filter: a query whose box misses where they all lie (a coin
    /// far above the death area) skips their cells.
    struct StaticKind {
        b2Filter filter;
        b2AABB bounds;  ///< covers every shape listed since the kind last held none
        std::size_t count = 0;
    };

    static std::size_t Bucket(int x, int y, std::size_t kind) {
        return (std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(kind) * 83492791u) &
               (bucketCount - 1);
    }
    static bool Cells(const b2AABB& box, int& x0, int& y0, int& x1, int& y1);
    bool Accept(const Entry& entry, const b2AABB& box, const b2Filter& filter);

    std::vector<std::vector<Entry>> buckets_ = std::vector<std::vector<Entry>>(bucketCount);
    std::vector<Entry> big_;
    std::vector<Moving> moving_;
    std::vector<StaticKind> staticKinds_;
    std::uint64_t stamp_ = 0;
};

}  // namespace platform::detail
