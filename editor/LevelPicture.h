#pragma once
#include <optional>
#include <vector>

#include "level/LevelGrid.h"
#include "level/LevelModel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"

/// A level drawn inside its object's layout rectangle as the reference 9:16 screen shows it, with
/// the game's own pictures: the field from the top wall down to the paddle, every brick, mob and
/// boss at its place and size, and with `grid` the cells of its columns (objects "cell C R", which
/// the editor's finger finds). Pieces are kept in a pool of images, shown again only when the level
/// changes.
class LevelPicture : public platform::Component {
public:
    using Cell = level_grid::Cell;
    /// The part of the reference field shown, in world units.
    static constexpr float kLeft = -5.625f, kRight = 5.625f, kTop = 7.0f, kBottom = -6.6f;
    static constexpr float kAspect = (kRight - kLeft) / (kTop - kBottom);

    bool grid = false;
    platform::Picture cellPicture, background, paddle;

    void Show(const LevelModel& level);
    /// The cell under a screen point, or none outside the grid.
    std::optional<Cell> CellAt(platform::Vec2 screenPoint) const;
    int columns() const { return columns_; }
    /// Draws the pieces, or leaves them out (a picture scrolled out of view costs nothing then).
    void ShowPieces(bool shown);

private:
    platform::Object& Layer(platform::Ref<platform::Object>& layer, const char* name);
    /// An image of the pool `layer` at `index`, made when missing, shown.
    platform::Image& Pooled(platform::Object& layer, std::vector<platform::Ref<platform::Image>>& pool, std::size_t index);
    void ShowGrid(int columns);
    /// Layout units per world unit, and the layout position of a world point.
    float Scale() const;
    platform::Vec2 Place(float worldX, float worldY) const;

    platform::Ref<platform::Object> backLayer_, cellLayer_, pieceLayer_;
    std::vector<platform::Ref<platform::Image>> cells_, pieces_;
    int columns_ = 0;
    int gridColumns_ = 0;
    float laidOutWidth_ = 0;
};
