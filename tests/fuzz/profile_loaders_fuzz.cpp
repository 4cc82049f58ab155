// Fuzzes the loading of the three profile files from one input (split at the first two NUL bytes
// into "/userData.json", "/levelData.json" and "/auto.json"). Rules: a player's old bytes survive
// (each file is left as it was or its bytes are kept aside), the loaded values are in range, and
// what a save then writes loads back to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/records/RecordWrite.h"
#include "platform/storage/Storage.h"
#include "profile/ProfileFiles.h"
#include "tests/fuzz/FuzzRules.h"

namespace {

namespace fs = std::filesystem;
using namespace fuzz_rules;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = DataFolder();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    for (int i = 0; i < 3; ++i) {
        std::size_t end = i < 2 ? input.find('\0') : std::string_view::npos;
        parts[i] = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    const std::string names[3] = {"userData.json", "levelData.json", "auto.json"};
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path(), ignored);
    for (int i = 0; i < 3; ++i) std::ofstream(folder / names[i], std::ios::binary) << parts[i];

    Player player = LoadPlayer();
    Levels levels = LoadLevels();
    AutoClass autoPlay = LoadAuto();
    for (int i = 0; i < 3; ++i) Check(Survives(folder, names[i], parts[i]));

    Check(player.can >= 0);
    for (int upgrade : player.upgrades) Check(upgrade >= 1 && upgrade <= 3);
    for (int slot = 0; slot < 4; ++slot) {
        int owned = int(player.OwnedSkins(slot).size());
        Check(owned == 0 || (player.selectedobject[slot] >= 0 && player.selectedobject[slot] < owned));
    }
    Check(levels.levels && !levels.levels->empty());
    for (const Level& level : *levels.levels) Check(level.Stars >= 0 && level.Stars <= 3);
    Check(autoPlay.autotime == autoPlay.autotime);

    Check(player.Update() && levels.Update() && autoPlay.Update());
    Check(platform::WriteRecord(LoadPlayer()) == platform::WriteRecord(player));
    Check(platform::WriteRecord(LoadLevels()) == platform::WriteRecord(levels));
    Check(platform::WriteRecord(LoadAuto()) == platform::WriteRecord(autoPlay));
    return 0;
}
