// Level 57 played by auto-play on a headless screen, as the drawing benchmarks see it: the first
// ball is out and blocks are breaking once it is made.
#pragma once
#include <filesystem>
#include <memory>

#include "level/LevelRunner.h"
#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/sdk/LocalSdks.h"
#include "platform/storage/Storage.h"
#include "platform/window/Window.h"
#include "profile/Client.h"
#include "scenes/Managers.h"

namespace bench_support {

struct Level57 {
    static constexpr int level = 57;
    /// Frames played before the measured ones.
    static constexpr int warmUpFrames = 240;

    std::filesystem::path data = std::filesystem::temp_directory_path() / "bricklight-level-bench";
    platform::Engine engine;
    std::unique_ptr<platform::LocalSdks> services;
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<LevelRunner> runner;

    /// With `localServices`, the machine's own ads and the other services are there, as in the game.
    /// `warmUp` frames are played before it is done.
    Level57(int width, int height, bool localServices = false, int warmUp = warmUpFrames)
        : window(platform::Window::Open({width, height, true})) {
        platform::SetDataFolder(data);
        platform::SetRandomSeed(57);
        if (localServices)
            services = std::make_unique<platform::LocalSdks>(engine, platform::LocalAdsSettings::Packaged(),
                                                             platform::LocalGameServicesSettings::Packaged());
        engine.screen().Resize(width, height);
        // As the game's window does: a new scene's pictures are readied as it is built.
        engine.sceneBuiltHook = [this](platform::Engine& e) { window->Prepare(e); };
        CreateManagers(engine);
        Client::Instance->activeLevel = level;
        Client::Instance->Auto->PlayTheWholeRun();
        engine.LoadSceneNow("Level");
        runner = std::make_unique<LevelRunner>(engine, level, 1'000'000);
        for (int i = 0; i < warmUp; ++i) Play();
    }
    ~Level57() {
        platform::ClearRandomSeed();
        platform::SetDataFolder({});
        std::filesystem::remove_all(data);
    }
    Level57(const Level57&) = delete;
    Level57& operator=(const Level57&) = delete;

    void Play() {
        runner->BeforeFrame();
        engine.RunFrame(1.0 / 60);
    }
};

}  // namespace bench_support
