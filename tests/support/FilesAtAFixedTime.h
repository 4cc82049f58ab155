#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/storage/Storage.h"
#include "tests/support/DataFixtures.h"

namespace testing_support {

/// A fresh data folder and a clock standing at 2026-12-23 10:15 UTC, so that copies kept aside
/// have names a test can spell out (".corrupt-20261223-101500").
class FilesAtAFixedTime : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace std::chrono;
        platform::SetDataFolder(temp.path);
        platform::SetUtcNowSource([] { return sys_days{2026y / December / 23} + 10h + 15min; });
    }
    void TearDown() override {
        platform::SetDataFolder({});
        platform::SetUtcNowSource({});
    }
    std::string File(const std::string& name) const { return testing_support::FileText(temp.path / name); }
    void Put(const std::string& name, std::string_view text) const { testing_support::PutFile(temp.path / name, text); }
    /// The folder's file names, sorted.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempFolder temp;
};

}  // namespace testing_support
