// Every screen of the game drawn at 1080 × 1920 with the software renderer, one case each, beside
// level 57 in play ("Level57"), the reference the others are measured against: ratios come from
// one run. Each iteration runs a frame of the game untimed and times drawing it. A case named after
// its screen draws every frame whole, as after the screen lost its pixels: what any frame of the
// screen may cost, however little changed in it. "NAME/shown" draws the frames as the game does,
// only what changed (nothing at all when nothing did).
// With BRICKLIGHT_SCREENSHOTS=DIR every case keeps the last frame it drew there, as NAME.png.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Level57.h"
#include "editor/EditorSession.h"
#include "editor/PlayerLevels.h"
#include "level/GameManage.h"
#include "platform/clock/Clock.h"
#include "platform/clock/ShortDate.h"
#include "platform/render/Painter.h"
#include "platform/ui/TapPoint.h"
#include "services/Ads.h"

using namespace platform;
using bench_support::Level57;

namespace {

constexpr int width = 1080, height = 1920;

/// The menu on a headless phone screen over a fresh data folder, with the machine's own services.
struct Menu {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bricklight-screens-bench";
    Engine engine;
    LocalSdks services{engine, LocalAdsSettings::Packaged(), LocalGameServicesSettings::Packaged()};
    std::unique_ptr<Window> window = Window::Open({width, height, true});

    /// With `bonusTaken`, the day's bonus is taken and the menu opens on its map.
    explicit Menu(bool bonusTaken) {
        std::filesystem::remove_all(data);
        SetDataFolder(data);
        if (bonusTaken)
            WriteDataFile("/time.json", "{\"DailyTime\":\"" + ShortDateText(UtcToday(), CurrentCulture()) + "\",\"DayCount\":3}");
        engine.screen().Resize(width, height);
        CreateManagers(engine);
        engine.LoadSceneNow("Menu");
        Frames(3);
    }
    ~Menu() {
        SetDataFolder({});
        std::filesystem::remove_all(data);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    void Play() { engine.RunFrame(1.0 / 60); }
};

void Frames(Level57& l, int n) {
    for (int i = 0; i < n; ++i) l.engine.RunFrame(1.0 / 60);
}

/// Taps a button by name as a finger would: one frame down on it, one frame lifted.
bool Tap(Engine& engine, const std::string& name) {
    std::optional<Vec2> point = TapPoint(engine, name);
    if (!point) return false;
    engine.input().Touch(*point);
    engine.RunFrame(1.0 / 60);
    engine.input().Release();
    engine.RunFrame(1.0 / 60);
    return true;
}

bool Shows(const Engine& engine, const char* name) { return engine.Find(name) != nullptr; }

/// A case's name as a file name.
std::string Flat(std::string name) {
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

/// Times drawing the stage's frames; the game's own frame runs untimed before each.
template <class Stage>
void Measure(benchmark::State& state, const std::string& name, Stage& stage, bool ready, bool whole) {
    if (!ready) {
        state.SkipWithError("the screen did not open");
        return;
    }
    int changed = 0, made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Play();
        if (whole) stage.window->RedrawAll();
        state.ResumeTiming();
        changed += stage.window->Draw(stage.engine);
        made += stage.window->painter().stats().made;
    }
    // Textures and ready copies made per frame.
    state.counters["made"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    // The share of frames that drew anything.
    state.counters["changed"] = benchmark::Counter(changed, benchmark::Counter::kAvgIterations);
    const Painter::Stats& drawn = stage.window->painter().stats();
    state.counters["sprites"] = drawn.sprites;
    state.counters["images"] = drawn.images;
    state.counters["labels"] = drawn.labels;
    if (const char* folder = std::getenv("BRICKLIGHT_SCREENSHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        stage.window->SaveScreenshot((std::filesystem::path(folder) / (Flat(name) + ".png")).string());
    }
}

void MenuScreen(benchmark::State& state, const std::string& name, bool whole, bool bonusTaken,
                const std::function<bool(Menu&)>& open) {
    Menu m(bonusTaken);
    bool ready = open(m);
    m.Frames(60);  // pages finish fading in
    Measure(state, name, m, ready, whole);
}

/// A screen over level 57 in play: `open` puts it up, and the level stands still beneath it.
void LevelScreen(benchmark::State& state, const std::string& name, bool whole, const std::function<bool(Level57&)>& open) {
    Level57 l(width, height, true);
    bool ready = open(l);
    Measure(state, name, l, ready, whole);
}

bool SkinTab(Menu& m, const char* tab) { return Tap(m.engine, "skinStoreButton") && Tap(m.engine, std::string(tab) + " tab"); }

/// Lifting the finger while the ball flies slows the level to a pause, and the shop fades in.
bool OpenShop(Level57& l) {
    Client::Instance->Auto->EndTheWholeRun();
    l.engine.input().Touch({540, 400});
    Frames(l, 5);
    l.engine.input().Release();
    Frames(l, 150);
    return Shows(l.engine, "resume");
}

bool Win(Level57& l) {
    GameManage* gm = GameManage::Instance.get();
    gm->isFinish = true;
    for (int i = 0; i < 600 && !gm->pause; ++i) l.Play();
    Frames(l, 90);
    return gm->pause && Shows(l.engine, "nextButton");
}

bool Die(Level57& l) {
    Client::Instance->Player->can = 1;
    for (auto& ball : GameManage::Instance->balls->children()) l.engine.Destroy(*ball);
    Frames(l, 90);
    return Shows(l.engine, "continueButton");
}

bool ShowInterstitial(Level57& l) {
    l.engine.RunFixedSteps(1500);  // the spacing between two interstitials
    Ads::Instance->ShowInterstitialAd();
    Frames(l, 70);
    return l.engine.covered();
}

bool ShowRewarded(Level57& l) {
    Frames(l, 90);  // the rewarded ad loads
    Ads::Instance->ShowRewardedAd("coin", 10, nullptr);
    Frames(l, 70);
    return l.engine.covered();
}

/// The editor from the menu's CREATE, with level 107 (20 columns, 351 boxes) on its field.
bool OpenEditor(Menu& m) {
    if (!Tap(m.engine, "createButton")) return false;
    m.Frames(2);
    Session()->Open(LevelDraft::FromModel(*ReadLevelModel(107), "level 107"), "");
    return Shows(m.engine, "editorField");
}

/// MY LEVELS over the editor with twenty levels, pictures and all.
bool OpenMyLevels(Menu& m) {
    for (int i = 1; i <= 20; ++i) player_levels::Save(*ReadLevelModel(100 + i), "/levels/" + std::to_string(i) + ".json");
    return OpenEditor(m) && Tap(m.engine, "myLevelsButton");
}

void Register() {
    // Five repetitions of 300 frames each; the medians are the figures.
    auto settle = [](benchmark::internal::Benchmark* b) {
        b->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    };
    // Every screen twice: whole frames, then the frames as shown.
    std::vector<std::function<void(bool)>> screens;
    auto menu = [&](std::string name, bool bonusTaken, std::function<bool(Menu&)> open) {
        screens.push_back([=](bool whole) {
            std::string title = whole ? name : name + "/shown";
            settle(benchmark::RegisterBenchmark(title.c_str(),
                                                [=](benchmark::State& s) { MenuScreen(s, title, whole, bonusTaken, open); }));
        });
    };
    auto level = [&](std::string name, std::function<bool(Level57&)> open) {
        screens.push_back([=](bool whole) {
            std::string title = whole ? name : name + "/shown";
            settle(benchmark::RegisterBenchmark(title.c_str(), [=](benchmark::State& s) { LevelScreen(s, title, whole, open); }));
        });
    };
    level("Level57", [](Level57&) { return true; });
    menu("Map", true, [](Menu& m) { return Shows(m.engine, "levelMap") && !Shows(m.engine, "dailyBonus"); });
    menu("DailyBonus", false, [](Menu& m) { return Shows(m.engine, "dailyBonus"); });
    menu("SkinStoreBalls", true, [](Menu& m) { return SkinTab(m, "Toplar"); });
    menu("SkinStorePaddles", true, [](Menu& m) { return SkinTab(m, "Tahtalar"); });
    menu("SkinStoreControls", true, [](Menu& m) { return SkinTab(m, "Tuslar"); });
    menu("SkinStoreBackgrounds", true, [](Menu& m) { return SkinTab(m, "Arkaplanlar"); });
    menu("SkillStore", true, [](Menu& m) { return Tap(m.engine, "skillStoreButton"); });
    menu("UpgradePage", true,
         [](Menu& m) { return Tap(m.engine, "skillStoreButton") && Tap(m.engine, "buyable 1/upgradeButton"); });
    menu("CashPage", true, [](Menu& m) { return Tap(m.engine, "cashStoreButton"); });
    menu("Editor", true, OpenEditor);
    menu("EditorPalette", true, [](Menu& m) { return OpenEditor(m) && Tap(m.engine, "pieceButton"); });
    menu("MyLevels", true, OpenMyLevels);
    level("InLevelShop", OpenShop);
    level("ResultPanel", Win);
    level("DeathScreen", Die);
    level("InterstitialAd", ShowInterstitial);
    level("RewardedAd", ShowRewarded);
    for (bool whole : {true, false})
        for (auto& screen : screens) screen(whole);
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
