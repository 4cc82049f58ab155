/*
 * Lays out the level map as one tall content object inside a scroll view. A cosine gives the tile
 * centres, and the road pieces, banners and planets are all placed from those same centres, so a
 * change to the curve moves everything together. Each tile gets a `LevelBox` holding references to
 * its parts. A `LevelManager` made at the end receives the layer of tiles and the scroll view.
 */
#include "scenes/menu/LevelMap.h"

#include <array>
#include <cmath>
#include <string>

#include "menus/LevelBox.h"
#include "menus/LevelManager.h"
#include "menus/Shake.h"
#include "platform/core/Engine.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuild.h"
#include "playfield/AutoDön.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
constexpr int levelCount = 200;
constexpr float tileSize = 150;
constexpr float spacing = 200;      // between tile centres, upwards
constexpr float amplitude = 290;    // how far the road swings to either side
// A tenth of a full circle in radians. World size is a multiple of ten, so every world starts at
// the same point of the swing; changing either number alone can break that.
constexpr float turn = 0.6283185f;  // a full swing every ten tiles
constexpr float bottomPad = 240, topPad = 320;
constexpr int worldSize = 20;
// 200 levels have 199 steps between them: 240 + 199 * 200 + 320 = 40360 units.
constexpr float contentHeight = bottomPad + (levelCount - 1) * spacing + topPad;

/// Centre of tile k (0-based) from the content's bottom centre. Level 1 and the first level of
/// every world sit at the road's right-hand bend.
Vec2 TileCentre(int k) { return {amplitude * std::cos(float(k) * turn), bottomPad + float(k) * spacing}; }

// Anchors to the parent's bottom centre, the origin `TileCentre` counts from. It fits the
// decoration, road and tile layers because they are stretched over the whole content.
RectTransform& AtBottom(RectTransform& rect, Vec2 position) {
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition(position);
    return rect;
}

// Adds an image and then moves it to a bottom-based position. Touches are switched off here, so a
// caller that wants taps must turn them on again, as `Tile` does.
Image& Placed(Object& parent, std::string name, Vec2 position, Vec2 size, Picture picture, Color tint = Color::White()) {
    Image& image = AddImage(parent, std::move(name), {}, size, std::move(picture), tint);
    image.raycastTarget = false;
    AtBottom(*image.object().GetComponent<RectTransform>(), position);
    return image;
}

/// The stretch of road from tile k − 1 to tile k, drawn under the tiles.
Image& Road(Object& roads, int k) {
    // Needs k of at least 1, since it looks back to the tile before.
    Vec2 from = TileCentre(k - 1), to = TileCentre(k);
    Vec2 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    Image& road =
        Placed(roads, "road " + std::to_string(k + 1), (from + to) * 0.5f, {58, length}, Pictures::Load("Image/Map/road"));
    // The angle turns an upright picture towards the next tile, counter-clockwise being positive.
    // From level 1 to level 2 the step is about (-55, 200), which gives a length near 208 and a
    // lean of about 15.5 degrees to the left.
    road.object().SetLocalRotation(std::atan2(-d.x, d.y) * 180 / 3.1415927f);
    return road;
}

void Tile(Object& tiles, Object& roads, int k) {
    Image& face =
        Placed(tiles, "level " + std::to_string(k + 1), TileCentre(k), {tileSize, tileSize}, Pictures::Load("Image/Map/tile"));
    // The face takes the taps for the whole tile; the images laid over it have `raycastTarget` off
    // so that they do not catch them.
    face.raycastTarget = true;
    Object& tile = face.object();
    tile.AddComponent<Button>();
    tile.AddComponent<Shake>();  // what a locked tile does when tapped
    LevelBox& box = tile.AddComponent<LevelBox>();
    box.image = face;
    box.superLevel = Pictures::Load("Image/Map/tile_super");

    Image& halo = AddImage(tile, "lastStandHalo", {}, {330, 330}, Pictures::Load("Image/Map/halo"));
    // The halo reaches 165 units from the centre, while the next tile's lower edge is only 125
    // above it. With touches on, it could take taps meant for a neighbour.
    halo.raycastTarget = false;
    halo.object().AddComponent<AutoDön>();
    halo.object().SetActive(false);
    box.lastStandMark = halo.object();

    Label& name = AddLabel(tile, "levelName", {0, 6}, {tileSize, 80}, "", 60);
    name.bold = true;
    box.levelName = name;
    // The tint is all zero, so the mask starts out invisible.
    Image& mask = AddImage(tile, "mask", {}, {tileSize, tileSize}, Pictures::Load("Image/Map/mask"), {0, 0, 0, 0});
    mask.raycastTarget = false;
    box.mask = mask;
    Image& lock = AddImage(tile, "lock", {46, -46}, {64, 64}, Pictures::Load("Image/Map/lock"));
    lock.raycastTarget = false;
    box.lockIcon = lock.object();

    Object& marks = CreateUi(tile, "stars", {0, -70}, {150, 50}).object();
    Picture star = Pictures::Load("Image/Map/star");
    // The stars stand at x = -46, 0 and 46, with the middle one 10 units lower than the others.
    for (int i = 0; i < 3; ++i)
        AddImage(marks, "star " + std::to_string(i + 1), {-46.f + 46 * i, i == 1 ? -6.f : 4.f}, {50, 50}, star).raycastTarget =
            false;
    box.stars = marks;
    // Level 1 has no road leading to it, so its `road` is not set here.
    if (k > 0) box.road = Road(roads, k);
}

/// A banner at the road's left before each world's first level, and planets where the road swings away.
void Decorations(Object& decor) {
    static const std::array<const char*, 5> pictures{"Image/Map/Deco/planet", "Image/Map/Deco/bricks", "Image/Map/Deco/ringed",
                                                     "Image/Map/Deco/moon", "Image/Map/Deco/comet"};
    // Paired with `pictures` by index; the two arrays must keep the same order and length.
    static const std::array<Vec2, 5> sizes{Vec2{280, 280}, Vec2{260, 260}, Vec2{300, 300}, Vec2{170, 170}, Vec2{330, 180}};
    // Runs on across worlds. Three pictures a world from a cycle of five means that world 2 starts
    // with the fourth, the moon.
    int next = 0;
    for (int world = 0; world * worldSize < levelCount; ++world) {
        int first = world * worldSize;
        Vec2 at = TileCentre(first);
        Object& banner =
            Placed(decor, "world " + std::to_string(world + 1), {-230, at.y + 30}, {460, 110}, Pictures::Load("Image/Map/sign"))
                .object();
        AddLabel(banner, "worldName", {0, 2}, {400, 70}, "WORLD " + std::to_string(world + 1), 40, Label::Align::Center, gold)
            .bold = true;
        // These are the bends: 5 and 15 tiles in the road is at the left, 10 tiles in at the
        // right. The check below matters only if the level count stops being a multiple of the
        // world size.
        for (int k : {first + 5, first + 10, first + 15}) {
            if (k >= levelCount) break;
            // The road is at one bend; the picture takes the other side.
            Vec2 c = TileCentre(k);
            float side = c.x > 0 ? -1.f : 1.f;
            int p = next++ % int(pictures.size());
            Placed(decor, "decoration", {side * 300, c.y + 40}, sizes[std::size_t(p)], Pictures::Load(pictures[std::size_t(p)]));
        }
    }
}
}  // namespace

void BuildLevelMap(Object& area, float topBar, float bottomBar) {
    RectTransform& viewport = CreateStretchedUi(area, "levelMap");
    viewport.SetSizeDelta({0, -(topBar + bottomBar)});
    // Shrinking by both bars and shifting by half their difference keeps each edge at its own bar.
    // With bars of 190 and 210 the height drops by 400 and the centre rises by 10.
    viewport.SetAnchoredPosition({0, (bottomBar - topBar) * 0.5f});
    auto& scroll = viewport.object().AddComponent<ScrollView>();

    RectTransform& content = CreateUi(viewport.object(), "mapContent", {}, {1080, contentHeight});
    // Anchor and pivot are both at the top, so position 0 shows the last levels, not level 1,
    // until the view is scrolled.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.content = content;

    // Creation order sets the layers: decorations lowest, then roads, then tiles. With roads kept
    // apart, child k of `tiles` is level k + 1.
    Object& decor = CreateStretchedUi(content.object(), "decorations").object();
    Object& roads = CreateStretchedUi(content.object(), "roads").object();
    Object& tiles = CreateStretchedUi(content.object(), "tiles").object();
    Decorations(decor);
    for (int k = 0; k < levelCount; ++k) Tile(tiles, roads, k);

    LevelManager& manager = area.engine().CreateObject("LevelManager").AddComponent<LevelManager>();
    manager.contentArea = tiles;
    manager.scrollView = scroll;
}
