#pragma once
// A casual player for pacing runs and long tests, never a mode of the game: it holds a finger on
// the field and follows the ball with a person's limits (it sees late, moves at a top speed, puts
// the paddle a little off, now and then misreads a fast ball), so it loses balls and lives as
// people do.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "level/GameManage.h"
#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "playfield/Tahta.h"

namespace testing_support {

/// Where a casual player falls short of auto-play.
struct HumanLimits {
    float reaction = 0.2f;                        ///< seconds between what the ball does and the finger's answer
    float topSpeed = 9.0f;                        ///< world units per second the finger sweeps at most
    float aimError = 0.5f;                        ///< spread (world units) of where it puts the paddle under a ball
    float errorPerBounce = 0.5f;                  ///< more spread for each side-wall bounce still to come
    float fastBall = 0.6f;                        ///< a ball less than this many seconds from the paddle is fast
    float misjudgeChance = 0.15f;                 ///< chance of reading a fast ball wrongly
    float shortestAim = 0.5f, longestAim = 1.2f;  ///< seconds it takes to aim a held ball
};

/// Steers the paddle of the open level by touches, as a casual player's finger would: call
/// `BeforeFrame` before each frame.
class CasualPlayer {
public:
    CasualPlayer(platform::Engine& engine, std::uint64_t seed, HumanLimits limits = {})
        : engine_(engine), random_(seed), limits_(limits) {}

    /// Puts the finger down, moves or lifts it for the coming frame of `seconds`.
    void BeforeFrame(double seconds) {
        now_ += seconds;
        GameManage* manager = GameManage::Instance.get();
        Tahta* paddle = manager ? manager->tahta.get() : nullptr;
        if (!paddle) return;
        Look(*manager);
        if (paddle->isAimable) {
            Aim(seconds);
        } else if (lifted_) {
            // The ball is away; the finger comes back after a moment and steers.
            if (now_ - liftedAt_ >= limits_.reaction) lifted_ = false, Follow(seconds);
        } else {
            aimingSince_.reset();
            Follow(seconds);
        }
    }

private:
    struct Seen {
        platform::Vec2 position, velocity;
    };
    struct Sight {
        double time;
        std::vector<Seen> balls;
    };

    /// Remembers where the balls are now; what the player acts on is what it saw `reaction` ago.
    void Look(const GameManage& manager) {
        Sight sight{now_, {}};
        if (manager.balls)
            for (auto& ball : manager.balls->children()) {
                auto* body = ball->GetComponent<platform::Body>();
                if (!ball->isDestroying() && body) sight.balls.push_back({ball->position(), body->velocity()});
            }
        sights_.push_back(std::move(sight));
        while (sights_.size() > 1 && sights_[1].time <= now_ - limits_.reaction) sights_.pop_front();
    }

    /// Drags the held ball's aim to a spot of its choosing for a while, then lets go to launch it.
    void Aim(double seconds) {
        if (!aimingSince_) {
            aimingSince_ = now_;
            aimX_ = random_.Range(-1.5f, 1.5f);
            aimFor_ = random_.Range(limits_.shortestAim, limits_.longestAim);
        }
        if (lifted_ && now_ - liftedAt_ < 0.1) return;  // the launch is under way
        lifted_ = false;
        if (now_ - *aimingSince_ < aimFor_) {
            MoveTowards(aimX_, seconds);
            return;
        }
        engine_.input().Release();
        lifted_ = true;
        liftedAt_ = now_;
        aimingSince_ = now_;  // should the lift come too early to throw, aim again from here
    }

    void Follow(double seconds) {
        std::optional<Landing> next = NextLanding();
        if (!next) {
            approach_.reset();
            // Nothing coming down: drift under the lowest ball at an easy pace.
            if (const Seen* ball = Lowest())
                MoveTowards(ball->position.x, seconds * 0.5);
            else
                MoveTowards(finger_, seconds);
            return;
        }
        if (!approach_ || std::fabs(next->x - approach_->x) > 0.75f) NewApproach(*next);
        approach_->x = next->x;
        // Each wall bounce seen takes away that much of the guess: the error shrinks as it comes.
        MoveTowards(next->x - aim_ + error_ + bounceError_ * float(next->bounces), seconds);
    }

    struct Landing {
        float x, seconds;
        int bounces;
    };

    /// A new ball to meet (or one whose way changed): where on the paddle it should land to go
    /// back towards a target, and how far off the paddle will be this time.
    void NewApproach(const Landing& landing) {
        approach_ = landing;
        aim_ = AimAt(landing.x);
        error_ = Gaussian() * limits_.aimError;
        bounceError_ = Gaussian() * limits_.errorPerBounce;
        if (landing.seconds < limits_.fastBall && random_.Range(0.0f, 1.0f) < limits_.misjudgeChance) {
            float side = random_.Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
            error_ = side * random_.Range(1.5f, 2.5f);
        }
    }

    /// Where on the paddle, right of its centre, a ball landing at `x` should strike to fly
    /// straight at one of the few targets nearest to it, picked by chance, but never with the
    /// paddle's ends, which a casual player does not aim with; 0 without targets.
    float AimAt(float x) {
        GameManage* manager = GameManage::Instance.get();
        Tahta* paddle = manager ? manager->tahta.get() : nullptr;
        if (!paddle) return 0;
        const platform::Object* parent = nullptr;
        for (const auto& ref : {paddle->blocks, paddle->boss, paddle->targets})
            if (const platform::Object* o = ref.get(); o && o->childCount() > 0) {
                parent = o;
                break;
            }
        if (!parent) return 0;
        const platform::Vec2 from{x, Tahta::Height};
        std::vector<platform::Vec2> near;
        for (const auto& child : parent->children()) near.push_back(child->position());
        std::sort(near.begin(), near.end(), [&](platform::Vec2 a, platform::Vec2 b) {
            return platform::Vec2::Distance(a, from) < platform::Vec2::Distance(b, from);
        });
        platform::Vec2 target = near[std::size_t(random_.Range(0, int(std::min<std::size_t>(3, near.size()))))];
        float degrees = std::atan2(target.y - from.y, target.x - from.x) * 180 / 3.1415927f;
        // The paddle throws a ball off at 90 - 23 x degrees when it strikes x right of its centre.
        return std::clamp((90 - degrees) / 23, -0.8f, 0.8f);
    }

    /// Where the first ball seen coming down meets the paddle's line, walls folded in.
    std::optional<Landing> NextLanding() const {
        const float line = Tahta::Height + 0.3f, wall = HalfFieldWidth() - 0.2f;
        std::optional<Landing> first;
        for (const Seen& ball : sights_.front().balls) {
            if (ball.velocity.y > -0.05f || ball.position.y < line) continue;
            float t = (ball.position.y - line) / -ball.velocity.y;
            // Already under way since it was seen.
            float left = t - float(now_ - sights_.front().time);
            if (first && left >= first->seconds) continue;
            float x = ball.position.x + ball.velocity.x * t;
            int bounces = 0;
            while (x > wall || x < -wall) {
                x = x > wall ? 2 * wall - x : -2 * wall - x;
                ++bounces;
            }
            first = Landing{x, std::max(0.0f, left), bounces};
        }
        return first;
    }

    const Seen* Lowest() const {
        const Seen* lowest = nullptr;
        for (const Seen& ball : sights_.front().balls)
            if (!lowest || ball.position.y < lowest->position.y) lowest = &ball;
        return lowest;
    }

    void MoveTowards(float x, double seconds) {
        float step = limits_.topSpeed * float(seconds);
        finger_ += std::clamp(x - finger_, -step, step);
        finger_ = std::clamp(finger_, -HalfFieldWidth(), HalfFieldWidth());
        if (const platform::Camera* camera = platform::Camera::Main(engine_))
            engine_.input().Touch(camera->WorldToScreenPoint({finger_, Tahta::Height}));
    }

    static float HalfFieldWidth() { return ScreenHelper::Width() * 20 / ScreenHelper::Height() * 0.5f; }

    /// A standard normal draw (Box-Muller).
    float Gaussian() {
        float u = std::max(random_.Range(0.0f, 1.0f), 1e-6f), v = random_.Range(0.0f, 1.0f);
        return std::sqrt(-2 * std::log(u)) * std::cos(6.2831853f * v);
    }

    platform::Engine& engine_;
    platform::Random random_;
    HumanLimits limits_;
    double now_ = 0;
    std::deque<Sight> sights_;
    float finger_ = 0;
    std::optional<double> aimingSince_;
    float aimX_ = 0, aimFor_ = 0;
    bool lifted_ = false;
    double liftedAt_ = 0;
    std::optional<Landing> approach_;
    float aim_ = 0, error_ = 0, bounceError_ = 0;
};

}  // namespace testing_support
