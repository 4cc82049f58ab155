// One frame of the menu at 1080 × 1920: the level map's 200 tiles and their road laid out, taps
// looked for, and (second case) drawn with the software renderer. Then the skin store over it: its
// ball tab rebuilt (26 new tiles, as after every save) and laid out, and a frame of it drawn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "menus/SkinStorePage.h"
#include "platform/core/Engine.h"
#include "platform/storage/Storage.h"
#include "platform/window/Window.h"
#include "profile/Client.h"
#include "scenes/Managers.h"

using namespace platform;

namespace {

struct Menu {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bricklight-menu-bench";
    Engine engine;
    std::unique_ptr<Window> window = Window::Open({1080, 1920, true});

    Menu() {
        SetDataFolder(data);
        engine.screen().Resize(1080, 1920);
        CreateManagers(engine);
        engine.LoadSceneNow("Menu");
        engine.RunFrame(1.0 / 60);
    }
    ~Menu() {
        SetDataFolder({});
        std::filesystem::remove_all(data);
    }
};

void MenuFrame(benchmark::State& state) {
    Menu m;
    for (auto _ : state) m.engine.RunFrame(1.0 / 60);
}

void MenuFrameDrawn(benchmark::State& state) {
    Menu m;
    for (auto _ : state) {
        m.engine.RunFrame(1.0 / 60);
        m.window->Draw(m.engine);
    }
}

SkinStorePage& OpenSkinStore(Menu& m) {
    Client::Instance->OpenSkinStore();
    m.engine.RunFrame(1.0 / 60);
    return *m.engine.Find("skinStorePage")->GetComponent<SkinStorePage>();
}

void SkinStoreRebuild(benchmark::State& state) {
    Menu m;
    SkinStorePage& store = OpenSkinStore(m);
    for (auto _ : state) {
        store.Initialize();
        m.engine.RunFrame(1.0 / 60);
    }
}

void SkinStoreFrameDrawn(benchmark::State& state) {
    Menu m;
    OpenSkinStore(m);
    for (auto _ : state) {
        m.engine.RunFrame(1.0 / 60);
        m.window->Draw(m.engine);
    }
}

}  // namespace

BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(SkinStoreRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(SkinStoreFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
