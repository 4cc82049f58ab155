/*
 * Draws a level into a UI rectangle by turning world positions on the reference screen into layout
 * units, and turns a screen point back into a grid cell. Show settles the column count, makes the
 * layers on first use, lays out the cells when they are out of date and then places the pieces.
 * CellAt undoes the arithmetic of Scale, Place and ShowGrid, so 10.78, 5.5 and kRowLine must stay
 * the same in both directions. It finds no cell until Show has set columns_.
 */
#include "editor/LevelPicture.h"

#include <cmath>
#include <string>

#include "editor/Piece.h"
#include "level/LevelPlan.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

using namespace platform;

namespace {
constexpr float kRowLine = 6.875f;  // world y of the first row's top edge on the reference screen
constexpr float kPaddleY = -6, kPaddleWidth = 2.5f, kPaddleHeight = 0.42f;
constexpr Color kCellTint{0.55f, 0.75f, 1, 0.09f};

// World y on the reference screen of a file y of a level of `scale` columns.
float WorldY(int scale, float fileY) {
    // A file y is in world units as well, with StarterPoint at the centre of the first row: at 10
    // columns h is 0.55, so StarterPoint itself lands at 6.875 - 0.275 = 6.6.
    float h = 5.5f / float(scale);
    return kRowLine - h / 2 - (float(level_grid::StarterPoint(scale)) - fileY);
}
}  // namespace

float LevelPicture::Scale() const {
    auto* rect = object().GetComponent<RectTransform>();
    // Only the width counts, so the rectangle must keep kAspect for the field to fit it: a width
    // of 1125 gives 1125 / 11.25 = 100 layout units per world unit.
    return rect ? rect->size().x / (kRight - kLeft) : 1;
}

// The middle of the shown field is at world y (7 - 6.6) / 2 = 0.2 and becomes layout y 0; at scale
// 100 the paddle's -6 becomes -620.
Vec2 LevelPicture::Place(float worldX, float worldY) const { return Vec2{worldX, worldY - (kTop + kBottom) / 2} * Scale(); }

Object& LevelPicture::Layer(Ref<Object>& layer, const char* name) {
    if (!layer) layer = CreateStretchedUi(object(), name).object();
    return *layer;
}

// A pool grows to the highest index asked for and is never shortened, so the caller has to hide
// the images past the last one it used.
Image& LevelPicture::Pooled(Object& layer, std::vector<Ref<Image>>& pool, std::size_t index) {
    while (pool.size() <= index) {
        Image& image = CreateUi(layer, "piece", {}, {1, 1}).object().AddComponent<Image>();
        image.raycastTarget = false;
        pool.emplace_back(&image);
    }
    Image& image = *pool[index];
    image.object().SetActive(true);
    return image;
}

void LevelPicture::Show(const LevelModel& level) {
    const float k = Scale();
    // The sizes below divide by the column count, so a count the grid does not accept is drawn
    // with the fewest columns instead.
    const int scale = level_grid::ValidColumns(ColumnsOf(level)) ? ColumnsOf(level) : level_grid::kFewestColumns;
    columns_ = scale;
    Object& back = Layer(backLayer_, "field");
    // The background and paddle are made once, and `grid` decides then whether the background
    // catches the finger: set it before the first Show.
    if (back.childCount() == 0) {
        Image& sky = CreateStretchedUi(back, "background").object().AddComponent<Image>(background);
        sky.raycastTarget = grid;  // the editor's finger lands on the field
        Image& bat = CreateUi(back, "paddle", {}, {1, 1}).object().AddComponent<Image>(paddle);
        bat.raycastTarget = false;
    }
    if (Object* bat = back.FindChild("paddle")) {
        auto* rect = bat->GetComponent<RectTransform>();
        rect->SetAnchoredPosition(Place(0, kPaddleY));
        rect->SetSizeDelta(Vec2{kPaddleWidth, kPaddleHeight} * k);
    }
    // ShowGrid dereferences cellLayer_ unchecked, so the layer must be made before it.
    Layer(cellLayer_, "cells");
    // laidOutWidth_ holds the scale rather than a width; a change of it or of the columns makes
    // every cell's size and place out of date.
    if (grid && (gridColumns_ != scale || laidOutWidth_ != k)) ShowGrid(scale);
    laidOutWidth_ = k;

    Object& layer = Layer(pieceLayer_, "pieces");
    const float unit = 2 * 5.5f / float(scale);  // the builder's block scale on the reference screen
    std::size_t used = 0;
    auto put = [&](const Piece& piece, float x, float worldY) {
        PieceLook look = LookOf(piece);
        Image& image = Pooled(layer, pieces_, used++);
        image.sprite = Pictures::Load(look.picture);
        auto* rect = image.object().GetComponent<RectTransform>();
        // At 10 columns unit is 1.1, so a brick of 0.98 by 0.5 covers 1.078 by 0.55 world units,
        // exactly one cell. World-sized looks skip unit and stay the same at any column count.
        float size = look.worldSized ? k : unit * k;
        rect->SetSizeDelta({look.width * size, look.height * size});
        rect->SetAnchoredPosition(Place(x, worldY));
    };
    // Drawn as the builder lays them out: a box it would leave out is not shown.
    if (level.kutulars) {
        BoxPlan plan = PlanBoxes(*level.kutulars, scale);
        for (const BoxPlan::Entry& entry : plan.built) {
            const Box& box = (*level.kutulars)[entry.index];
            if (std::optional<Piece> piece = PieceOf(box)) put(*piece, box.x, WorldY(scale, box.y));
        }
    }
    if (level.Mobs)
        for (const Mob& mob : *level.Mobs)
            if (std::optional<Piece> piece = PieceOf(mob)) put(*piece, mob.x, WorldY(scale, mob.y));
    // After a level of 40 pieces, one of 25 leaves images 25 to 39 showing the old level unless
    // they are hidden.
    for (std::size_t i = used; i < pieces_.size(); ++i)
        if (Image* image = pieces_[i].get()) image->object().SetActive(false);
}

void LevelPicture::ShowGrid(int columns) {
    gridColumns_ = columns;
    Object& layer = *cellLayer_;
    const float k = Scale();
    const float w = 10.78f / float(columns), h = 5.5f / float(columns);
    const int rows = level_grid::RowCount(columns);
    std::size_t used = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Image& cell = Pooled(layer, cells_, used++);
            cell.sprite = cellPicture;
            cell.color = kCellTint;
            cell.object().SetName("cell " + std::to_string(column) + " " + std::to_string(row));
            auto* rect = cell.object().GetComponent<RectTransform>();
            rect->SetSizeDelta(Vec2{w * 0.94f, h * 0.86f} * k);
            // Columns are centred on x 0: with 10 of them w is 1.078, so column 0 sits at -4.5 *
            // 1.078 = -4.851 and column 9 at 4.851.
            rect->SetAnchoredPosition(Place((float(column) - float(columns - 1) / 2) * w, kRowLine - (float(row) + 0.5f) * h));
        }
    for (std::size_t i = used; i < cells_.size(); ++i)
        if (Image* image = cells_[i].get()) image->object().SetActive(false);
}

void LevelPicture::ShowPieces(bool shown) {
    // Switching the whole layer leaves each pooled image's own state alone, and the comparison
    // makes a call on every frame cheap.
    if (Object* layer = pieceLayer_.get(); layer && layer->activeSelf() != shown) layer->SetActive(shown);
}

std::optional<LevelPicture::Cell> LevelPicture::CellAt(Vec2 screenPoint) const {
    auto* rect = object().GetComponent<RectTransform>();
    if (!rect || columns_ == 0) return std::nullopt;
    Vec2 local = rect->ScreenToLocal(screenPoint);
    const float k = Scale();
    float worldX = local.x / k, worldY = local.y / k + (kTop + kBottom) / 2;
    const float w = 10.78f / float(columns_), h = 5.5f / float(columns_);
    // A plain cast rounds towards zero and would take -0.3, a point left of the field, for column
    // 0; floor gives -1, which is refused below.
    int column = int(std::floor(worldX / w + float(columns_) / 2));
    int row = int(std::floor((kRowLine - worldY) / h));
    if (column < 0 || column >= columns_ || row < 0 || row >= level_grid::RowCount(columns_)) return std::nullopt;
    return Cell{column, row};
}
