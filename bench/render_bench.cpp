// One frame at 1080 × 1920 with the software renderer: 300 sprites, 100 UI images, 40 labels.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuild.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

// The scene both cases draw. The constructor fills it once, and the benchmarks then call only
// Draw, without running engine frames, so game logic stays out of the timing. `labels` holds plain
// pointers to components added to objects of `engine`, kept so that the text can be rewritten
// between draws.
struct Frame {
    Engine engine;
    std::unique_ptr<Window> window = Window::Open({1080, 1920, true});
    std::vector<Label*> labels;

    Frame() {
        engine.screen().Resize(1080, 1920);
        Object& camera = engine.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
        Picture block = Pictures::Solid("bench/block", 192, 98, Color::White());
        Picture ball = Pictures::Load("Gallery/ring");
        for (int i = 0; i < 300; ++i) {
            Object& o = engine.CreateObject("Sprite");
            // Fifteen sprites a row in 20 rows: x runs from -5 to 4.8, y from 8 down to 8 - 19 *
            // 0.45 = -0.55.
            o.SetPosition({-5 + (i % 15) * 0.7f, 8 - (i / 15) * 0.45f});
            // Every third sprite, from the first on, shows the ring, so 100 rings are mixed among
            // 200 blocks.
            auto& s = o.AddComponent<SpriteRenderer>(i % 3 ? block : ball, Color{0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 1}, i % 4);
            s.size = {0.65f, 0.33f};
            o.SetRotation(float(i % 5) * 7);
        }
        Object& canvas = Canvas::Create(engine).object();
        Picture panel = Pictures::Solid("bench/panel", 64, 64, Color::White());
        for (int i = 0; i < 100; ++i) {
            auto& image = CreateUi(canvas, "Image", {-480 + (i % 10) * 106.f, -900 + (i / 10) * 90.f}, {100, 80})
                              .object()
                              .AddComponent<Image>(panel, Color{0.2f, 0.4f + (i % 5) * 0.1f, 0.9f, 0.9f});
            // Every fourth image is partly filled, by alternating methods: images 0 and 8
            // radially, 4 and 12 horizontally.
            if (i % 4 == 0) {
                image.type = Image::Type::Filled;
                image.fillMethod = i % 8 ? Image::FillMethod::Horizontal : Image::FillMethod::Radial360;
                image.SetFillAmount(0.6f);
            }
        }
        for (int i = 0; i < 40; ++i)
            labels.push_back(&CreateUi(canvas, "Label", {-300 + (i % 4) * 200.f, 100 + (i / 4) * 60.f}, {200, 60})
                                  .object()
                                  .AddComponent<Label>("Level " + std::to_string(i + 1), 36));
    }
};

void StaticText(benchmark::State& state) {
    Frame f;
    // One draw before the loop keeps any cost that only the first draw has out of the timing.
    f.window->Draw(f.engine);
    for (auto _ : state) {
        f.window->Draw(f.engine);
        benchmark::ClobberMemory();
    }
}

void TextChangingEveryFrame(benchmark::State& state) {
    Frame f;
    int n = 0;
    for (auto _ : state) {
        ++n;
        // n grows with each iteration, so no label keeps its text from the frame before.
        for (Label* l : f.labels) l->text = std::to_string(n);
        f.window->Draw(f.engine);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(StaticText)->Unit(benchmark::kMillisecond);
BENCHMARK(TextChangingEveryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
