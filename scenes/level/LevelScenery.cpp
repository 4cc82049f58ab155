#include "scenes/level/LevelScenery.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/BackgroundAnim.h"
#include "playfield/JoysticklButton.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
/// World size of a background: the camera's 20 units of height, and room for the ±5 drift.
constexpr Vec2 backgroundSize{24, 20};
constexpr float controlSize = 220;
constexpr int controlPieces = 5;
}  // namespace

void BuildBackground(Engine& engine) {
    Object& background = engine.CreateObject("background");
    auto& renderer = background.AddComponent<SpriteRenderer>(Picture{}, Color::White(), -100);
    renderer.size = backgroundSize;
    background.AddComponent<BackgroundAnim>();
}

void BuildTouchControl(Object& safeArea) {
    // The band's pivot is its left end, so the control's local x is layout units from the left edge.
    Object& band = Anchored(safeArea, "controlBand", {0, 0}, {1, 0}, {0, 0.5f}, {0, 175}, {0, 350}).object();
    Image& main = AddImage(band, "touchControl", {}, {controlSize, controlSize}, {});
    main.raycastTarget = false;
    auto& control = main.object().AddComponent<JoysticklButton>();
    control.main = main;
    for (int k = 0; k < controlPieces; ++k) {
        Image& piece = AddImage(main.object(), "piece " + std::to_string(k + 1), {}, {controlSize, controlSize}, {});
        piece.raycastTarget = false;
        // The pieces past the third show only while the game slows down.
        if (k >= 3) piece.object().SetLocalScale({0, 0});
        control.pieces.emplace_back(piece.object());
    }
}
