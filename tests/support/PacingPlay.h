#pragma once
// One level played to its end for the pacing report: by auto-play (the expert) or by the casual
// player, on a given screen and seed, with a new profile; lives that run out are given back as a
// rewarded ad gives them, so every level yields a time.
#include <cstdint>
#include <optional>
#include <string>

#include "level/GameManage.h"
#include "level/LevelRunner.h"
#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "profile/Client.h"
#include "tests/support/CasualPlayer.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/HeadlessPlay.h"

namespace testing_support {

/// A phone screen: its size in pixels and the notch's height at the top.
struct PhoneScreen {
    int width, height, notch;
};

struct PacingRun {
    std::string result;  ///< "won" or "unfinished"
    int stars = 0;
    double seconds = 0;  ///< of play, from the level's start to the goal
    int livesLost = 0;
};

/// Counts the lives each frame takes; with none left it goes on as the "can" ad's reward does
/// (three lives, saved, `Continue`), so that the level is played to its end.
class LivesKept {
public:
    void AfterFrame() {
        GameManage* manager = GameManage::Instance.get();
        Player* player = Client::CurrentPlayer();
        if (!manager || !player) return;
        if (player->can < lives_) lost_ += lives_ - player->can;
        lives_ = player->can;
        if (manager->deathScreen && manager->deathScreen->activeSelf()) {
            player->can = lives_ = 3;
            player->Update();
            manager->Continue();
        }
    }
    int lost() const { return lost_; }

private:
    int lives_ = 3, lost_ = 0;
};

/// Plays `level` with a fresh profile in its own data folder; the seed sets both the game's
/// random numbers and the casual player's.
inline PacingRun PlayForPacing(int level, bool casual, std::uint64_t seed, PhoneScreen screen, long long maxSteps) {
    testing_support::TempFolder folder;
    platform::SetDataFolder(folder.path);
    std::uint64_t runSeed = seed * 1000 + std::uint64_t(level);
    platform::SetRandomSeed(runSeed);
    PacingRun run;
    {
        platform::Engine engine;
        engine.screen().Resize(screen.width, screen.height);
        engine.screen().SetSafeArea({0, 0, float(screen.width), float(screen.height - screen.notch)});
        if (OpenLevel(engine, level, !casual)) {
            LevelRunner runner(engine, level, maxSteps);
            std::optional<CasualPlayer> player;
            if (casual) player.emplace(engine, runSeed ^ 0x9e3779b97f4a7c15ull);
            LivesKept lives;
            constexpr double frame = 1.0 / 60;
            for (long long n = 0; n < 2 * maxSteps && !runner.Done(); ++n) {
                if (player)
                    player->BeforeFrame(frame);
                else
                    runner.BeforeFrame();
                engine.RunFrame(frame);
                lives.AfterFrame();
            }
            const std::string& line = runner.ResultLine();
            run.result = ResultField(line, "result") == "\"won\"" ? "won" : "unfinished";
            if (run.result == "won") run.stars = std::stoi(ResultField(line, "stars"));
            run.seconds = line.empty() ? double(maxSteps) * 0.02 : std::stod(ResultField(line, "steps")) * 0.02;
            run.livesLost = lives.lost();
        }
    }
    platform::ClearRandomSeed();
    platform::SetDataFolder({});
    return run;
}

}  // namespace testing_support
