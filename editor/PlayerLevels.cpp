/*
 * Stores the player's levels as JSON files in one folder and their best results in a separate
 * record file, matched by the file's path. Each call reads the disk again, so nothing here can
 * fall behind the files. A result belongs to the level as it was played: Save and Delete both drop
 * it once the file itself has changed.
 */
#include "editor/PlayerLevels.h"

#include <algorithm>
#include <charconv>

#include "platform/Log.h"
#include "platform/storage/Storage.h"
#include "profile/RecordFile.h"

namespace player_levels {
namespace {
constexpr std::string_view kExtension = ".json";
// Names looked at in the folder: enough for every level kept and many more files beside them.
constexpr std::size_t kListed = 4096;

std::string FolderName() { return std::string(kFolder) + "/"; }

/// The number of a name "N.json", or none.
std::optional<int> NumberOf(std::string_view name) {
    // "12.json" gives 12, while "012.json", "0.json", "-3.json" and "12a.json" give none, so each
    // number has exactly one spelling. For ".json" the parse fails first, which keeps front() from
    // being called on an empty stem.
    if (!name.ends_with(kExtension)) return std::nullopt;
    std::string_view stem = name.substr(0, name.size() - kExtension.size());
    int n = 0;
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), n);
    if (error != std::errc{} || end != stem.data() + stem.size() || n <= 0 || stem.front() == '0') return std::nullopt;
    return n;
}

// Without a slash rfind gives npos, and adding 1 wraps to 0: the whole name is kept.
std::string_view NameOf(std::string_view file) { return file.substr(file.rfind('/') + 1); }

Results LoadResults() { return LoadRecordFile(kResultsFile, Results{}).record; }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (std::string& name : platform::ListDataFiles(kFolder, kListed))
        if (name.ends_with(kExtension)) names.push_back(std::move(name));
    // Numbers sort by value and come before other names: "2.json", "10.json", "tower.json". Plain
    // text order would put 10 before 2.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::optional<int> x = NumberOf(a), y = NumberOf(b);
        if (x && y) return *x < *y;
        if (x || y) return x.has_value();
        return a < b;
    });
    return names;
}

void ForgetResult(std::string_view file) {
    Results results = LoadResults();
    // The record file is written only when an entry was really removed.
    if (std::erase_if(results.levels, [&](const Result& r) { return r.file == file; }) > 0) SaveRecordFile(kResultsFile, results);
}
}  // namespace

std::vector<std::string> List() {
    std::vector<std::string> names = Names();
    if (names.size() > kMaxLevels) {
        platform::LogWarning("my levels: " + std::string(kFolder) + " holds " + std::to_string(names.size()) +
                             " level files; the first " + std::to_string(kMaxLevels) + " are shown");
        // The cut follows the sort, so the highest numbers and the named files are the first to go
        // unlisted.
        names.resize(kMaxLevels);
    }
    // Callers get the path with its folder, the same form Save returns and results are stored
    // under.
    for (std::string& name : names) name = FolderName() + name;
    return names;
}

std::optional<LevelModel> Read(std::string_view file) {
    platform::DataFileContent content = platform::LoadDataFile(file);
    if (content.status != platform::DataFileStatus::Read) {
        if (content.status == platform::DataFileStatus::Missing)
            platform::LogError("my levels: " + std::string(file) + " is not there");
        return std::nullopt;
    }
    return ReadLevelText(content.text, std::string(file));
}

Saved Save(const LevelModel& level, std::string_view file) {
    std::string target(file);
    if (target.empty()) {
        std::vector<std::string> names = Names();
        // The limit holds for new files only; saving over an existing one works even when the
        // folder is full.
        if (names.size() >= kMaxLevels)
            return {{}, "MY LEVELS holds " + std::to_string(kMaxLevels) + " levels, the most it keeps: delete one first."};
        int last = 0;
        // One past the highest number, without filling gaps: 1, 2 and 5 lead to 6, and a folder
        // without numbered files starts at 1.
        for (const std::string& name : names) last = std::max(last, NumberOf(name).value_or(0));
        target = FolderName() + std::to_string(last + 1) + std::string(kExtension);
    }
    if (!platform::WriteDataFile(target, WriteLevelText(level))) return {{}, "The level could not be saved."};
    // Only after the write has succeeded, so a failed save leaves the old level with its result.
    // For a new file this clears a result left behind under the same name.
    ForgetResult(target);
    return {target, {}};
}

bool Delete(std::string_view file) {
    if (!platform::RemoveDataFile(file)) return false;
    ForgetResult(file);
    return true;
}

std::string Title(std::string_view file) {
    std::string_view name = NameOf(file);
    if (std::optional<int> n = NumberOf(name)) return "MY LEVEL " + std::to_string(*n);
    // A name that is not a plain number is shown without its extension: "tower.json" becomes
    // "tower".
    return std::string(name.substr(0, name.size() - (name.ends_with(kExtension) ? kExtension.size() : 0)));
}

Result ResultOf(std::string_view file) {
    for (const Result& r : LoadResults().levels)
        if (r.file == file) return r;
    // A level without an entry gets a fresh result for its name, which is not stored.
    return Result(std::string(file));
}

void RecordResult(std::string_view file, bool won, int stars) {
    Results results = LoadResults();
    auto it = std::find_if(results.levels.begin(), results.levels.end(), [&](const Result& r) { return r.file == file; });
    if (it == results.levels.end()) it = results.levels.insert(results.levels.end(), Result(std::string(file)));
    // A result never gets worse: a win stays a win, and the stars of a lost play count as 0. With
    // 2 stars held, a win with 1 changes nothing and a win with 3 raises it to 3.
    Result best(it->file, it->isFinish || won, std::max(it->Stars, won ? stars : 0));
    // Nothing improved, so the file is not written, and an entry just inserted for a first loss is
    // dropped with the local copy.
    if (best.isFinish == it->isFinish && best.Stars == it->Stars) return;
    *it = best;
    SaveRecordFile(kResultsFile, results);
}

}  // namespace player_levels
