// Fuzzes the settings file and the window placement kept in it (one input: the bytes of
// "/settings.json"). Rules: the player's bytes survive (the file is left as it was or kept
// aside), a placement read is in range, a save of the placement succeeds, what it wrote reads
// back to that placement within the reader's depth cap, and whatever else a readable file held
// is still in it, unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/WindowMemory.h"
#include "platform/records/RecordRead.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "tests/fuzz/FuzzRules.h"

namespace {

namespace fs = std::filesystem;
using namespace fuzz_rules;

constexpr const char* placementKeys[] = {"windowX", "windowY", "windowWidth", "windowHeight"};

/// The members of a settings text other than the placement's; none when it is no object.
std::optional<platform::RecordJson> OtherMembers(std::string_view text) {
    std::string error;
    std::optional<platform::RecordJson> json = platform::ParseRecordJson(text, error);
    if (!json || !json->is_object()) return std::nullopt;
    for (const char* key : placementKeys) json->erase(key);
    return json;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Settings are read once per data folder: each input gets a folder of its own name.
    static int run = 0;
    const fs::path folder = DataFolder() / std::to_string(++run);
    std::error_code ignored;
    fs::remove_all(DataFolder() / std::to_string(run - 1), ignored);
    fs::create_directories(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder / "settings.json", std::ios::binary) << bytes;
    platform::SetDataFolder(folder);

    std::optional<platform::WindowPlacement> loaded = app::LoadWindowPlacement();
    if (loaded) {
        Check(loaded->x >= -16384 && loaded->x <= 16384 && loaded->y >= -16384 && loaded->y <= 16384);
        Check(loaded->width >= 64 && loaded->width <= 16384 && loaded->height >= 64 && loaded->height <= 16384);
    }
    platform::Settings::GetBool("colourBlind");
    Check(Survives(folder, "settings.json", bytes));

    const platform::WindowPlacement moved{loaded ? loaded->x + 1 : 10, 20, 640, 900};
    Check(app::SaveWindowPlacement(moved));
    const std::string written = testing_support::FileText(folder / "settings.json");
    std::string error;
    Check(platform::ParseRecordJson(written, error).has_value());
    // A read from the file, not from what the settings hold in memory.
    platform::SetDataFolder(folder / "elsewhere");
    platform::Settings::GetBool("colourBlind");
    platform::SetDataFolder(folder);
    Check(app::LoadWindowPlacement() == moved);
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(folder))
        keptAside |= entry.path().filename().string().starts_with("settings.json.corrupt-");
    if (!keptAside) {
        std::optional<platform::RecordJson> before = OtherMembers(bytes);
        Check(before && OtherMembers(written) == before);
    }
    return 0;
}
