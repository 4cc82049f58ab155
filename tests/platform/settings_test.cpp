/*
 * Checks that settings go to settings.json in the current data folder as soon as they are set, and
 * that damaged files do not get in the way. The fixture points the global data folder at a
 * temporary one and resets it afterwards. Tests change settings through the API and look at the
 * file itself, or plant a file and read it through the API.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "tests/platform/data_fixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

class SettingsTest : public testing::Test {
protected:
    data_fixtures::TempFolder temp;
    void SetUp() override { SetDataFolder(temp.path); }
    void TearDown() override { SetDataFolder({}); }
    std::string Text() const { return data_fixtures::FileText(temp.path / "settings.json"); }
};

TEST_F(SettingsTest, ValuesAreWrittenAtOnceAndReadBackInAnotherFolderOnly) {
    EXPECT_FALSE(Settings::GetBool("colourBlind"));
    EXPECT_FALSE(fs::exists(temp.path / "settings.json")) << "reading writes nothing";
    EXPECT_TRUE(Settings::SetBool("colourBlind", true));
    EXPECT_TRUE(Settings::SetInt("windowWidth", 720));
    // The second write keeps the first value, so the file always holds the whole set.
    EXPECT_EQ(Text(), R"({"colourBlind":true,"windowWidth":720})");
    EXPECT_EQ(Settings::GetBool("colourBlind"), true);
    EXPECT_EQ(Settings::GetInt("windowWidth"), 720);

    data_fixtures::TempFolder other;
    // Changing the folder and back must change which values are seen, so nothing remembered from
    // one folder may answer for another.
    SetDataFolder(other.path);
    EXPECT_FALSE(Settings::GetBool("colourBlind")) << "settings belong to their data folder";
    SetDataFolder(temp.path);
    EXPECT_EQ(Settings::GetBool("colourBlind"), true);
}

TEST_F(SettingsTest, ABrokenFileIsKeptAsideAndValuesOfTheWrongTypeReadAsAbsent) {
    struct Case {
        const char* text;
        bool keptAside;
    };
    // Text that is not JSON, or JSON that is not an object, moves the file away. An object with
    // unusable values stays: one is a string in place of a bool, the other is 1e12, above the
    // largest 32-bit int, 2147483647.
    for (Case c : {Case{"not json", true}, Case{"[1, 2]", true}, Case{R"({"colourBlind":"yes","windowWidth":1e12})", false}}) {
        data_fixtures::TempFolder folder;
        SetDataFolder(folder.path);
        data_fixtures::PutFile(folder.path / "settings.json", c.text);
        data_fixtures::CapturedLog log;
        EXPECT_FALSE(Settings::GetBool("colourBlind")) << c.text;
        EXPECT_FALSE(Settings::GetInt("windowWidth")) << c.text;
        EXPECT_EQ(!fs::exists(folder.path / "settings.json"), c.keptAside) << c.text;
        EXPECT_EQ(log.lines.size() > 0, c.keptAside) << c.text;
        // Setting a value must work after either kind of bad file.
        EXPECT_TRUE(Settings::SetBool("colourBlind", true));
        EXPECT_EQ(Settings::GetBool("colourBlind"), true);
    }
}

}  // namespace
