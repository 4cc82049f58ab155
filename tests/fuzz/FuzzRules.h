// What the fuzz harnesses share: the rule check, a quiet scratch folder, and whether a player's
// bytes survived a load.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/storage/Storage.h"
#include "tests/support/DataFixtures.h"

namespace fuzz_rules {

/// A broken rule stops the run, so the fuzzer keeps the input; the line of the rule is printed.
inline void Check(bool rule, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (rule) return;
    std::fprintf(stderr, "broken rule at %s:%d\n", file, line);
    std::abort();
}

/// A fresh folder for the run's files, with the log silenced (inputs make it loud).
inline std::filesystem::path ScratchFolder() {
    platform::SetLogSink([](platform::LogLevel, std::string_view) {});
    std::string pattern = (std::filesystem::temp_directory_path() / "bricklight-fuzz-XXXXXX").string();
    return mkdtemp(pattern.data());
}

/// The run's data folder: a scratch folder made the first time it is asked for.
inline const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = ScratchFolder();
        platform::SetDataFolder(made);
        return made;
    }();
    return folder;
}

/// Whether `bytes` are still in the folder: as the file `name` itself or as a copy kept aside.
inline bool Survives(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        if ((file == name || file.starts_with(name + ".corrupt-")) && testing_support::FileText(entry.path()) == bytes)
            return true;
    }
    return false;
}

}  // namespace fuzz_rules
