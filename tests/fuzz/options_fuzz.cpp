// Fuzzes the command line (one input: the arguments, separated by NUL bytes). Rules: a command
// line is either refused with a reason naming an option, or gives options a run can use: a
// screen of positive size with its safe area inside it, counts and budgets above zero, a skill
// that exists, a data folder that is named, a level check that names the level it refuses; and
// reading it again gives the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "level/LevelModel.h"
#include "platform/Log.h"
#include "tests/fuzz/FuzzRules.h"

namespace {

using namespace fuzz_rules;

bool Same(const app::Options& a, const app::Options& b) {
    return a.width == b.width && a.height == b.height && a.safeArea == b.safeArea && a.scene == b.scene &&
           a.dataDir == b.dataDir && a.level == b.level && a.levels == b.levels && a.frames == b.frames &&
           a.maxSteps == b.maxSteps && a.skill == b.skill && a.seed == b.seed && a.now == b.now;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (platform::SetLogSink([](platform::LogLevel, std::string_view) {}), true);
    (void)quiet;
    std::vector<std::string> args;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = std::min(input.find('\0', start), input.size());
        args.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (size == 0) args.clear();

    app::ParsedOptions parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        Check(parsed.error.starts_with("--") || parsed.error.starts_with("unknown option"));
        return 0;
    }
    const app::Options& o = parsed.options;
    Check(o.width > 0 && o.height > 0);
    if (o.safeArea) {
        const platform::Rect& r = *o.safeArea;
        Check(r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= float(o.width) &&
              r.y + r.height <= float(o.height));
    }
    Check(o.frames >= 0 && (o.screenshot.empty() || o.frames > 0));
    Check(!o.level || *o.level > 0);
    Check(!o.levels || *o.levels > 0);
    Check(!o.maxSteps || *o.maxSteps > 0);
    Check(!o.skill || (*o.skill >= 1 && *o.skill <= 7));
    bool folderGiven = false;
    for (const std::string& arg : args) folderGiven |= arg == "--data-dir";
    Check(!folderGiven || !o.dataDir.empty());
    std::string refused = app::CheckLevel(o);
    Check(refused.empty() == (!o.level || LevelFileExists(*o.level)));
    Check(refused.empty() || refused.starts_with("--level " + std::to_string(*o.level) + ":"));
    app::ParsedOptions again = app::ParseOptions(args);
    Check(again.error.empty() && Same(again.options, o));
    return 0;
}
