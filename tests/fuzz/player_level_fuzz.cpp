// Fuzzes a player's level file in the data folder's "levels/" (one input: its bytes), read as MY
// LEVELS reads it and opened in the editor. Rules: what is read holds coordinates within ±1000; the
// editor takes it in a sound form; that form saved and read again is the same level, travels as a
// code, and is the same in the editor again; the player's file is never changed by reading it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/LevelCode.h"
#include "editor/LevelDraft.h"
#include "editor/PlayerLevels.h"
#include "tests/fuzz/FuzzRules.h"
#include "tests/support/LevelChecks.h"

namespace {
namespace fs = std::filesystem;
using namespace fuzz_rules;

bool InRange(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxLevelCoordinate; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = DataFolder();
    fs::create_directories(folder / "levels");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder / "levels" / "1.json", std::ios::binary | std::ios::trunc) << bytes;
    Check(player_levels::List().size() == 1);

    std::optional<LevelModel> read = player_levels::Read("/levels/1.json");
    Check(testing_support::FileText(folder / "levels" / "1.json") == bytes);
    if (!read) return 0;
    for (const Box& b : read->kutulars.value_or(std::vector<Box>{})) Check(InRange(b.x) && InRange(b.y));
    for (const Mob& m : read->Mobs.value_or(std::vector<Mob>{})) Check(InRange(m.x) && InRange(m.y));

    LevelDraft draft = LevelDraft::FromModel(*read, "/levels/1.json");
    LevelModel sound = draft.ToModel();
    Check(testing_support::Unsound(sound).empty());
    player_levels::Saved saved = player_levels::Save(sound, "/levels/2.json");
    Check(bool(saved));
    std::optional<LevelModel> back = player_levels::Read(saved.file);
    Check(back && testing_support::Difference(*back, sound).empty());
    Check(LevelDraft::FromModel(*back, "again") == draft);
    Check(bool(level_code::Encode(sound)));
    Check(player_levels::Delete(saved.file));
    return 0;
}
