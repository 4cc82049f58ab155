#pragma once
#include <filesystem>

#include "platform/storage/Storage.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

/// A fresh temporary data folder, set as the platform's for as long as it lives.
struct TempDataFolder {
    testing_support::TempFolder folder;
    TempDataFolder() { platform::SetDataFolder(folder.path); }
    ~TempDataFolder() { platform::SetDataFolder({}); }
    std::string File(const std::string& name) const { return testing_support::FileText(folder.path / name); }
};

/// An engine whose data folder is a fresh temporary folder (the platform's folder again afterwards).
/// The folder outlives the engine, so that what its objects save as they go lands there too.
class ProfileFixture : protected TempDataFolder, public EngineFixture {
protected:
    bool Exists(const char* name) const { return std::filesystem::exists(folder.path / name); }
};

}  // namespace testing_support
