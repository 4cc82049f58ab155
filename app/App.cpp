#include "app/App.h"

#include <algorithm>
#include <iostream>
#include <thread>
#include <utility>

#include "app/Start.h"
#include "app/WindowMemory.h"
#include "platform/Log.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/NullAudio.h"
#include "platform/clock/Clock.h"
#include "platform/core/Scenes.h"
#include "platform/host/Host.h"
#include "platform/sdk/LocalSdks.h"
#include "platform/storage/Storage.h"
#include "platform/window/Window.h"
#include "profile/ProfileFiles.h"

namespace app {

namespace {
// Fixed steps a headless level may take when no --max-steps is given: ten minutes of play.
constexpr long long defaultMaxSteps = 30000;
constexpr float widestAspect = 3.0f / 4;

/// A safe area given in the window's pixels, in the pixels of the game's area inside it.
platform::Rect InGameArea(platform::Rect safe, platform::Rect game) {
    float left = std::max(safe.x, game.x), right = std::min(safe.x + safe.width, game.x + game.width);
    float bottom = std::max(safe.y, game.y), top = std::min(safe.y + safe.height, game.y + game.height);
    return {left - game.x, bottom - game.y, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

/// The profile's files whose last save failed: the progress a run that plays by itself reports
/// (the cloud copy, the analytics queue and the settings log their own failures).
std::vector<std::string> UnsavedProgress() {
    std::vector<std::string> unsaved;
    for (const std::string& name : platform::UnsavedDataFiles())
        if (name == PlayerPath || name == LevelPath || name == AutoPath) unsaved.push_back(name);
    return unsaved;
}

/// A result line with `"saved":false` added when progress could not be saved.
std::string WithSaveState(const std::string& line) {
    if (UnsavedProgress().empty() || !line.ends_with('}')) return line;
    return line.substr(0, line.size() - 1) + ",\"saved\":false}";
}

/// Whether nobody is at the screen: a level opened headless or with auto-play, a run of --levels,
/// or the menu opened headless to play rather than to take a screenshot.
bool PlaysByItself(const Options& o, const std::string& scene) {
    bool level = scene == "Level" && o.level, menu = scene == "Menu" && o.scene.empty();
    if (!level && !menu) return false;
    return o.levels || (level && (o.headless || o.autoplay)) || (menu && o.headless && o.frames == 0);
}

/// The game's UTC clock runs on from --now, when given.
void StartClock(const Options& o) {
    if (!o.now) return;
    auto began = std::chrono::steady_clock::now();
    platform::SetUtcNowSource([from = *o.now, began] {
        return std::chrono::system_clock::time_point(from) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::steady_clock::now() - began);
    });
}

std::unique_ptr<platform::LocalSdks> LocalServices(platform::Engine& engine, const Options& o) {
    platform::LocalAdsSettings ads = platform::LocalAdsSettings::Packaged();
    if (o.adsFail) ads.failLoads = -1;
    if (o.adsRewardAfterClose) ads.rewardAfterClose = true;
    platform::LocalGameServicesSettings games = platform::LocalGameServicesSettings::Packaged();
    if (o.signInFail) games.failSignIn = true;
    games.folder = o.cloudDir;
    return std::make_unique<platform::LocalSdks>(engine, ads, std::move(games));
}

std::unique_ptr<platform::AudioDevice> OpenAudio(const Options& o) {
    if (!o.mute && !o.headless)
        if (auto mixer = platform::MixerAudio::Open()) return mixer;
    return std::make_unique<platform::NullAudio>();
}
}  // namespace

App::App(const Options& options) : options_(options) {
    // The data folder first: the window's last size and place are kept there.
    if (!options.dataDir.empty()) platform::SetDataFolder(options.dataDir);
    platform::WindowSettings settings{options.width, options.height, options.headless};
    settings.renderer = options.renderer;
    if (!options.headless) {
        remembered_ = LoadWindowPlacement();
        settings.placement = remembered_;
        if (settings.placement && options.sizeGiven) {
            settings.placement->width = options.width;
            settings.placement->height = options.height;
        }
        // A size asked for is a window of that size.
        rememberedFullscreen_ = LoadWindowFullscreen();
        settings.fullscreen = rememberedFullscreen_ && !options.sizeGiven;
        settings.icon = "Image/AppIcon";
    }
    // Wider than 3:4 the field keeps its portrait shape between bars, and so does the HUD.
    settings.widestAspect = widestAspect;
    window_ = platform::Window::Open(settings);
    if (!window_) {
        exitCode_ = 1;
        return;
    }
    platform::Rect game = window_->gameArea();
    engine_.screen().Resize(int(game.width), int(game.height));
    if (options.safeArea) engine_.screen().SetSafeArea(InGameArea(*options.safeArea, game));
    FollowHostSafeArea();
    platform::host::Attach(engine_);
    engine_.input().SetDeveloperKeys(options.debugKeys);
    audio_ = OpenAudio(options);
    StartClock(options);
    services_ = LocalServices(engine_, options);
    // A headless run draws only the frame its screenshot takes: nobody sees the others.
    engine_.drawHook = [this](platform::Engine& e) {
        if (!window_->headless() || ScreenshotDue()) window_->Draw(e);
    };
    engine_.sceneBuiltHook = [this](platform::Engine& e) { window_->Prepare(e); };

    std::string scene = PrepareStart(options, engine_);
    if (!engine_.LoadSceneNow(scene)) {
        std::string names;
        for (auto& name : platform::Scenes::Names()) names += " " + name;
        std::cerr << "bricklight: unknown scene \"" << scene << "\"; registered:" << names << "\n";
        exitCode_ = 2;
        return;
    }
    if (PlaysByItself(options, scene))
        runner_ = std::make_unique<Playthrough>(engine_, options.levels.value_or(1), options.maxSteps.value_or(defaultMaxSteps));
    if (options.skill) forcedSkill_ = std::make_unique<ForcedSkill>(*options.skill);
    lastFrame_ = std::chrono::steady_clock::now();
    ok_ = true;
}

App::~App() {
    End();
    engine_.drawHook = nullptr;
    engine_.sceneBuiltHook = nullptr;
    platform::SetUtcNowSource({});
}

void App::End() {
    if (std::exchange(ended_, true)) return;
    if (window_ && !window_->headless()) {
        if (auto placement = window_->placement(); placement && placement != remembered_) SaveWindowPlacement(*placement);
        if (window_->fullscreen() != rememberedFullscreen_) SaveWindowFullscreen(window_->fullscreen());
    }
    // A run that plays by itself is watched by a script: it learns from the exit status that
    // progress was lost, as a player would from the log.
    std::vector<std::string> unsaved = UnsavedProgress();
    if (runner_ && !unsaved.empty()) {
        std::string names;
        for (const std::string& name : unsaved) names += " " + name;
        platform::LogError("bricklight: the run could not save its progress:" + names);
        if (exitCode_ == 0) exitCode_ = kExitUnsaved;
    }
}

double App::FrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    // Headless runs are paced by frames, not by the wall clock, so they repeat exactly.
    if (window_->headless()) return 1.0 / 60;
    return std::clamp(seconds, 0.0, 0.25);
}

bool App::ScreenshotDue() const { return !options_.screenshot.empty() && framesDrawn_ + 1 >= options_.frames; }

bool App::Frame() {
    if (!ok_) return false;
    bool open = window_->PumpEvents(engine_);
    if (ScreenshotDue()) window_->RedrawAll();  // the picture taken is a whole frame
    FollowHostSafeArea();
    if (runner_) runner_->BeforeFrame();
    engine_.RunFrame(FrameSeconds());
    if (forcedSkill_) forcedSkill_->AfterFrame(engine_);
    ++framesDrawn_;
    bool last = options_.frames > 0 && framesDrawn_ >= options_.frames;
    if (last && !options_.screenshot.empty() && !window_->SaveScreenshot(options_.screenshot)) exitCode_ = 1;
    presentedInStep_ = window_->Present() && window_->vsync();
    bool more = open && !last && !engine_.quitRequested();
    if (runner_ && runner_->Done()) more = false;
    // The run's end may save too (the window's place): the last line tells what was left unsaved.
    if (!more) End();
    if (runner_)
        for (const std::string& line : runner_->TakeLines()) std::cout << WithSaveState(line) << std::endl;
    return more;
}

void App::FollowHostSafeArea() {
    if (options_.safeArea) return;  // the command line's stands
    // The host tells it for the whole window; the game's screen is the area between the bars.
    if (auto area = platform::host::SafeArea(window_->width(), window_->height()))
        engine_.screen().SetSafeArea(InGameArea(*area, window_->gameArea()));
}

void App::WaitForNextFrame() {
    // Presenting paced the frame, unless nothing changed and nothing was presented.
    if (window_->headless() || presentedInStep_) return;
    int fps = std::max(1, engine_.time().targetFrameRate);
    auto due =
        lastFrame_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(due);
}

}  // namespace app
