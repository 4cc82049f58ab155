/*
 * Places a grid's children in cells and can fit its own height to the rows.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void GridLayout::Arrange() {
    auto* own = object().GetComponent<RectTransform>();
    if (!own) return;
    // At least one column, since the row arithmetic divides by it.
    int perRow = std::max(1, columns);
    int placed = 0;
    for (auto& child : object().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->activeSelf() || child->isDestroying()) continue;
        int row = placed / perRow, column = placed % perRow;
        // Three cells of 300 with gaps of 20 span 940, so `left` is -470 and the centres fall at
        // -320, 0 and 320.
        float left = -(perRow * cellSize.x + (perRow - 1) * spacing.x) / 2;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({left + column * (cellSize.x + spacing.x) + cellSize.x / 2,
                                   -padding - row * (cellSize.y + spacing.y) - cellSize.y / 2});
        ++placed;
    }
    if (!fitHeight) return;
    // Rounds up: 4 children in 3 columns take 2 rows.
    int rows = (placed + perRow - 1) / perRow;
    float height = 2 * padding + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    own->SetSize({own->size().x, height});
}

}  // namespace platform
