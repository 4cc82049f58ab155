#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "level/ForcedSkill.h"
#include "level/Playthrough.h"
#include "platform/core/Engine.h"
#include "platform/window/Window.h"

namespace platform {
class AudioDevice;
class LocalSdks;
}  // namespace platform

namespace app {

/// One run of the game: the engine, its screen (window or headless) and its sound.
/// `Frame` does one whole frame and returns, so any loop (a desktop loop or a browser's)
/// can drive it.
class App {
public:
    explicit App(const Options& options);
    ~App();

    /// False when the screen could not be opened or the scene is unknown.
    bool ok() const { return ok_; }
    /// Events, one engine frame with its drawing, the screenshot when due, presenting.
    /// Returns false when the run is over, its end already done: a browser never destroys the App.
    bool Frame();
    /// Sleeps out the rest of the frame unless presenting it waited for the display.
    void WaitForNextFrame();
    /// 0; 1 when the screen or a screenshot could not be made, 2 for an unknown scene, and
    /// kExitUnsaved when a run that plays by itself could not save what it did.
    int exitCode() const { return exitCode_; }
    static constexpr int kExitUnsaved = 3;
    platform::Engine& engine() { return engine_; }

private:
    double FrameSeconds();
    /// Whether the coming frame is the one whose picture is taken.
    bool ScreenshotDue() const;
    /// Once, when the run is over: puts back what the run changed only for itself (auto-play).
    void End();
    /// Takes the safe area the host reports (a phone browser's notch), unless one was given.
    void FollowHostSafeArea();

    Options options_;
    platform::Engine engine_;
    /// The phone's services as this machine has them: ads, analytics, game services, review.
    std::unique_ptr<platform::LocalSdks> services_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::AudioDevice> audio_;
    /// Plays levels by itself in headless, auto-play and --levels runs.
    std::unique_ptr<Playthrough> runner_;
    std::unique_ptr<ForcedSkill> forcedSkill_;
    bool ok_ = false;
    bool ended_ = false;
    int exitCode_ = 0;
    int framesDrawn_ = 0;
    /// The last frame was presented in step with the display's refresh.
    bool presentedInStep_ = false;
    /// The window's size and place as the last run left them, and whether it covered the desktop;
    /// saved again when they changed.
    std::optional<platform::WindowPlacement> remembered_;
    bool rememberedFullscreen_ = false;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace app
