#pragma once
#include <filesystem>

#include "platform/storage/Storage.h"
#include "tests/platform/data_fixtures.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

/// An engine whose data folder is a fresh temporary folder (the platform's folder again afterwards).
class ProfileFixture : public EngineFixture {
protected:
    data_fixtures::TempFolder folder;

    ProfileFixture() { platform::SetDataFolder(folder.path); }
    ~ProfileFixture() override { platform::SetDataFolder({}); }

    std::string File(const char* name) const { return data_fixtures::FileText(folder.path / name); }
    bool Exists(const char* name) const { return std::filesystem::exists(folder.path / name); }
};

}  // namespace testing_support
