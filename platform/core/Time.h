#pragma once
#include <cstdint>

namespace platform {

/// The engine's clock. Game time runs at `timeScale` times real time; fixed steps are
/// 0.02 s of game time each.
struct Time {
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr int maxStepsPerFrame = 8;

    float timeScale = 1;
    /// 0.02 inside a fixed step; the frame's scaled real time elsewhere.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;       ///< game time since start
    double fixedTime = 0;  ///< game time of the fixed steps run
    double realTime = 0;   ///< real time since start
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    int targetFrameRate = 60;
};

}  // namespace platform
