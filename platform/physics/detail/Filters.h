#pragma once
#include <box2d/box2d.h>

namespace platform::detail {

/// Box2D's default contact filter: whether shapes with these filters may touch.
inline bool Meet(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

inline bool SameFilter(const b2Filter& a, const b2Filter& b) {
    return a.categoryBits == b.categoryBits && a.maskBits == b.maskBits && a.groupIndex == b.groupIndex;
}

}  // namespace platform::detail
