// Fuzzes the local game services' files as the game meets them (one input, split at its first NUL
// byte: "/cloud/account.json", then the saved game "/cloud/Deneme"; no NUL: no saved game).
// Rules: the account file is never rewritten; a sign-in gives an identifier that the profile keeps
// through a save and a load; a saved game reads as exactly its bytes (or fails when too large);
// a cloud copy the game takes from them, committed back, is what the file then holds; nothing else
// appears in the folder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/storage/Storage.h"
#include "profile/CloudBlob.h"
#include "profile/Player.h"
#include "tests/fuzz/FuzzRules.h"

namespace {

namespace fs = std::filesystem;
using namespace fuzz_rules;

/// Runs frames until the services' replies are in.
void Deliver(platform::Engine& engine) {
    for (int i = 0; i < 2; ++i) engine.RunFrame(1.0 / 60);
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Engine engine;
    // A read that fails guards its file for the run: each input gets a folder of its own name.
    static int run = 0;
    const fs::path folder = DataFolder() / std::to_string(++run);
    std::error_code ignored;
    fs::remove_all(DataFolder() / std::to_string(run - 1), ignored);
    platform::SetDataFolder(folder);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\0');
    const std::string account(input.substr(0, split));
    const std::optional<std::string> saved =
        split == std::string_view::npos ? std::nullopt : std::optional<std::string>(input.substr(split + 1));
    fs::create_directories(folder / "cloud");
    std::ofstream(folder / "cloud" / "account.json", std::ios::binary) << account;
    if (saved) std::ofstream(folder / "cloud" / "Deneme", std::ios::binary) << *saved;

    platform::LocalGameServices services(engine, {.signInSeconds = 0, .replySeconds = 0});
    services.Authenticate([](platform::SignInStatus) {});
    Deliver(engine);
    Check(testing_support::FileText(folder / "cloud" / "account.json") == account);
    if (!services.IsSignedIn()) return 0;

    // The identifier becomes the profile's account marker, written and read as the profile is.
    Player marked("Player", 3000);
    marked.uniqueId = services.UserId();
    Player back;
    Check(!marked.uniqueId.empty() && platform::ReadRecord(platform::WriteRecord(marked), back).complete &&
          back.uniqueId == marked.uniqueId);

    platform::SavedGame game{"Deneme"};
    platform::RequestStatus status = platform::RequestStatus::Failure;
    std::vector<std::uint8_t> read;
    services.ReadSavedGame(game, [&](platform::RequestStatus s, std::vector<std::uint8_t> bytes) { status = s, read = bytes; });
    Deliver(engine);
    const std::string held = saved.value_or("");
    if (held.size() > platform::kMaxDataFileBytes) {
        Check(status == platform::RequestStatus::Failure);
        return 0;
    }
    Check(status == platform::RequestStatus::Success && std::string(read.begin(), read.end()) == held);

    CloudCopy copy = ReadCloudBlob(std::string_view(reinterpret_cast<const char*>(read.data()), read.size()));
    if (copy) {
        std::vector<std::uint8_t> blob = CloudBlob(*copy.data->UserData, *copy.data->LevelData);
        platform::RequestStatus committed = platform::RequestStatus::Failure;
        services.CommitSavedGame(game, blob, [&](platform::RequestStatus s) { committed = s; });
        Deliver(engine);
        Check(committed == platform::RequestStatus::Success &&
              testing_support::FileText(folder / "cloud" / "Deneme") == std::string(blob.begin(), blob.end()));
    }
    std::vector<std::string> expected{"cloud", "cloud/account.json"};
    if (saved) expected.insert(expected.begin() + 1, "cloud/Deneme");
    Check(Listing(folder) == expected);
    return 0;
}
