#pragma once
#include <optional>
#include <string>

#include "level/ForcedSkill.h"
#include "level/LevelRunner.h"
#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "scenes/Managers.h"

namespace testing_support {

/// Opens `level` in the "Level" scene with the app-wide managers, auto-play on for the whole
/// run (as `--autoplay` gives it) or off, and nobody at the screen, as in a headless run.
inline bool OpenLevel(platform::Engine& engine, int level, bool autoplay) {
    CreateManagers(engine);
    Client::Instance->activeLevel = level;
    Client::Instance->unattended = true;
    Client::Instance->Auto->autoisActive = false;
    if (autoplay) Client::Instance->Auto->PlayTheWholeRun();
    return engine.LoadSceneNow("Level");
}

/// Plays the open level as `bricklight --headless --level N [--autoplay] [--skill K]` does;
/// its result line.
inline std::string PlayOpenLevel(platform::Engine& engine, int level, long long maxSteps, std::optional<int> skill = {}) {
    LevelRunner runner(engine, level, maxSteps);
    std::optional<ForcedSkill> forced;
    if (skill) forced.emplace(*skill);
    // At half speed a frame runs under half a step; the runner ends the run by its step count.
    for (long long frame = 0; frame < 4 * maxSteps && !runner.Done(); ++frame) {
        runner.BeforeFrame();
        engine.RunFrame(1.0 / 60);
        if (forced) forced->AfterFrame(engine);
    }
    return runner.ResultLine();
}

/// The text of member `name` in a result line ("\"won\"", "3"), or "" without it.
inline std::string ResultField(const std::string& line, const std::string& name) {
    std::size_t at = line.find("\"" + name + "\":");
    if (at == std::string::npos) return "";
    std::size_t start = at + name.size() + 3;
    return line.substr(start, line.find_first_of(",}", start) - start);
}

}  // namespace testing_support
