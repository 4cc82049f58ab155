#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {

/// Places the active children of its rectangle in rows of `columns` cells, left to right and
/// top down, the rows centred across and `padding` below the top. With `fitHeight` its own
/// height follows the rows plus `padding` below them, so a scroll view's content grows with
/// what it holds. The canvas arranges it on every layout pass; children on their way out
/// (destroyed this frame) are left out.
class GridLayout : public Component {
public:
    int columns = 3;
    Vec2 cellSize{300, 400};
    Vec2 spacing{20, 20};
    float padding = 20;
    bool fitHeight = true;

    void Arrange();
};

}  // namespace platform
