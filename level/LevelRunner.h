#pragma once
#include <cstdint>
#include <string>

#include "level/GameManage.h"
#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"

/// Plays a level without anyone at the screen: with auto-play it leaves the launching and the
/// steering to the paddle; without it, it taps to launch each ball and the finger rests at the
/// field's left edge, so the paddle never follows a ball. The run ends when the level is won (its results paid
/// and recorded), lost (no life left), left for another scene, or out of its step budget,
/// counted from the runner's creation.
class LevelRunner {
public:
    LevelRunner(platform::Engine& engine, int level, std::int64_t maxSteps)
        : engine_(engine), level_(level), maxSteps_(maxSteps), startStep_(engine.time().fixedStepCount) {}

    /// Feeds the finger for the coming frame.
    void BeforeFrame() {
        GameManage* manager = GameManage::Instance.get();
        Tahta* paddle = manager ? manager->tahta.get() : nullptr;
        bool aiming = paddle && paddle->isAimable;
        auto& input = engine_.input();
        std::uint64_t now = engine_.time().fixedStepCount;
        switch (phase_) {
            case Phase::Tapping:
                // Held through a fixed step: lifting it throws the ball.
                if (now > phaseStep_)
                    Enter(Phase::Lifted, now), input.Release();
                else
                    input.Touch(ScreenPoint({0, Tahta::Height}));  // a window's events may have replaced it
                return;
            case Phase::Lifted:
                // A tap spent in the game manager's warm-up throws nothing: tap again.
                if (!aiming || now > phaseStep_ + 1) Enter(Phase::Free, now);
                return;
            case Phase::Free:
                if (aiming && !Client::AutoPlayOn()) {
                    input.Touch(ScreenPoint({0, Tahta::Height}));  // straight up from the centre
                    Enter(Phase::Tapping, now);
                } else if (Client::AutoPlayOn()) {
                    input.Release();
                } else {
                    input.Touch(ScreenPoint({LeftEdge(), Tahta::Height}));
                }
                return;
        }
    }

    /// True once the run is over; then `ResultLine` tells how.
    bool Done() {
        GameManage* manager = GameManage::Instance.get();
        if (engine_.sceneName() != "Level" || !manager) return Finish("left");
        if (manager->resultsShown()) return Finish("won");
        if (manager->deathScreen && manager->deathScreen->activeSelf()) return Finish("lost");
        if (std::int64_t(steps()) >= maxSteps_) return Finish("unfinished");
        return false;
    }

    /// `{"level":N,"result":"won","stars":3,"steps":…,"score":…,"coins":…,"lives":…}`
    const std::string& ResultLine() const { return line_; }
    bool won() const { return won_; }

private:
    static float LeftEdge() { return 1.2f - ScreenHelper::HalfFieldWidth(); }
    platform::Vec2 ScreenPoint(platform::Vec2 world) const {
        const platform::Camera* camera = platform::Camera::Main(engine_);
        return camera ? camera->WorldToScreenPoint(world) : platform::Vec2{};
    }
    std::uint64_t steps() const { return engine_.time().fixedStepCount - startStep_; }
    bool Finish(const char* result) {
        if (!line_.empty()) return true;
        won_ = std::string(result) == "won";
        GameManage* manager = GameManage::Instance.get();
        const Player* player = Client::CurrentPlayer();
        auto number = [](long long v) { return std::to_string(v); };
        line_ = "{\"level\":" + number(level_) + ",\"result\":\"" + result + "\"" +
                ",\"stars\":" + number(manager && won_ ? manager->star : 0) +
                ",\"steps\":" + number(static_cast<long long>(steps())) + ",\"score\":" + number(manager ? manager->Score() : 0) +
                ",\"coins\":" + number(manager ? manager->Coin() : 0) + ",\"lives\":" + number(player ? player->can : 0) + "}";
        return true;
    }

    enum class Phase { Free, Tapping, Lifted };
    void Enter(Phase phase, std::uint64_t step) {
        phase_ = phase;
        phaseStep_ = step;
    }

    platform::Engine& engine_;
    int level_;
    std::int64_t maxSteps_;
    Phase phase_ = Phase::Free;
    std::uint64_t phaseStep_ = 0;
    std::uint64_t startStep_;
    std::string line_;
    bool won_ = false;
};
