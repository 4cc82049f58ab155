// A graphics card's screen that keeps its pixels (a browser's canvas made to): only what changed is
// drawn again, and an item moved by less than a pixel stays where it was drawn until it has moved a
// whole one. Drawn here by SDL's software renderer standing in for the card, beside a painter of the
// same kind that draws every frame whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/sdl/PainterBackend.h"
#include "tests/support/EngineFixture.h"

using namespace platform;

namespace {

/// A painter that takes its renderer for a graphics card's, on a surface of its own.
struct CardScreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;

    CardScreen(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) painter = detail::PainterBackend::Make(renderer, SDL_PIXELFORMAT_UNKNOWN, true);
    }
    ~CardScreen() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<std::uint32_t> Pixels() const {
        auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + std::size_t(surface->w) * surface->h};
    }
    int ChangedArea() const {
        int area = 0;
        for (const Painter::Area& a : painter->changed()) area += a.width * a.height;
        return area;
    }
};

class KeptCard : public testing_support::EngineFixture {
protected:
    static constexpr int width = 540, height = 960;
    CardScreen parts{width, height}, whole{width, height};
    bool drew = false;

    void SetUp() override {
        ASSERT_TRUE(parts.painter && whole.painter);
        engine.screen().Resize(width, height);
        ASSERT_TRUE(engine.LoadSceneNow("gallery"));
        engine.drawHook = [this](Engine& e) {
            drew = detail::PainterBackend::Draw(*parts.painter, e);
            whole.painter->RedrawAll();
            detail::PainterBackend::Draw(*whole.painter, e);
        };
        Frames(3);
    }
    void TearDown() override { engine.drawHook = nullptr; }

    /// World units of one pixel through the gallery's camera.
    float Pixel() {
        auto* camera = engine.Find("Main Camera")->GetComponent<Camera>();
        return 2 * camera->orthographicSize / height;
    }
};

TEST_F(KeptCard, AnItemMovedByLessThanAPixelStaysUntilItHasMovedAWholeOne) {
    Object& ring = *engine.Find("Ring");
    Vec2 start = ring.position();
    struct Step {
        float pixels;  ///< how far the ring is from where it started
        bool drawn;
    };
    for (Step step : {Step{0.4f, false}, Step{0.8f, false}, Step{1.2f, true}, Step{1.6f, false}, Step{2.3f, true}}) {
        ring.SetPosition({start.x + step.pixels * Pixel(), start.y});
        Frames(1);
        EXPECT_EQ(drew, step.drawn) << step.pixels << " pixels on";
        if (drew) {
            EXPECT_LT(parts.ChangedArea(), width * height / 10) << "only around the ring";
        }
        EXPECT_TRUE(parts.Pixels() == whole.Pixels()) << step.pixels << " pixels on: the frame differs from one drawn whole";
    }
}

TEST_F(KeptCard, EveryChangeDrawnInPartsLooksAsDrawnWhole) {
    Object& ring = *engine.Find("Ring");
    Vec2 start = ring.position();
    for (int frame = 1; frame <= 12; ++frame) {
        // Fractions of a pixel on both axes: the ring's edges land on every rounding in turn.
        ring.SetPosition({start.x + frame * 0.37f * Pixel(), start.y - frame * 0.61f * Pixel()});
        Frames(1);
        ASSERT_TRUE(parts.Pixels() == whole.Pixels()) << "frame " << frame << " differs from one drawn whole";
    }
}

}  // namespace
