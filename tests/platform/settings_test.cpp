/*
 * Checks the settings store against a real settings.json in temporary data folders. Values go
 * through Settings, while the file itself is examined to see what was written or moved away. A
 * file that can't be used as a whole leaves its name and the store starts afresh, whereas a single
 * value of the wrong type just reads as absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/records/RecordRead.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "tests/support/DataFixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

class SettingsTest : public testing::Test {
protected:
    testing_support::TempFolder temp;
    void SetUp() override { SetDataFolder(temp.path); }
    // The folder override outlives a test, so it is dropped here, before temp is destroyed.
    void TearDown() override { SetDataFolder({}); }
    std::string Text() const { return testing_support::FileText(temp.path / "settings.json"); }
};

TEST_F(SettingsTest, ValuesAreWrittenAtOnceAndReadBackInAnotherFolderOnly) {
    EXPECT_FALSE(Settings::GetBool("colourBlind"));
    EXPECT_FALSE(fs::exists(temp.path / "settings.json")) << "reading writes nothing";
    EXPECT_TRUE(Settings::SetBool("colourBlind", true));
    EXPECT_TRUE(Settings::SetInt("windowWidth", 720));
    // The second write carries the first value along, as both share one object.
    EXPECT_EQ(Text(), R"({"colourBlind":true,"windowWidth":720})");
    EXPECT_EQ(Settings::GetBool("colourBlind"), true);
    EXPECT_EQ(Settings::GetInt("windowWidth"), 720);

    testing_support::TempFolder other;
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
    // The first text is no JSON and the second is a list where an object is needed. The third is a
    // sound object, so it stays, but a string is no bool and 1e12 is beyond a 32-bit int.
    for (Case c : {Case{"not json", true}, Case{"[1, 2]", true}, Case{R"({"colourBlind":"yes","windowWidth":1e12})", false}}) {
        testing_support::TempFolder folder;
        SetDataFolder(folder.path);
        testing_support::PutFile(folder.path / "settings.json", c.text);
        testing_support::CapturedLog log;
        EXPECT_FALSE(Settings::GetBool("colourBlind")) << c.text;
        EXPECT_FALSE(Settings::GetInt("windowWidth")) << c.text;
        EXPECT_EQ(!fs::exists(folder.path / "settings.json"), c.keptAside) << c.text;
        EXPECT_EQ(log.lines.size() > 0, c.keptAside) << c.text;
        EXPECT_TRUE(Settings::SetBool("colourBlind", true));
        EXPECT_EQ(Settings::GetBool("colourBlind"), true);
    }
}

}  // namespace

namespace {

/// A settings file whose one member holds `depth` nested lists.
std::string Nested(int depth) {
    // Nested(2) gives {"windowWidth":720,"deep":[[]]}.
    return R"({"windowWidth":720,"deep":)" + std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') + "}";
}

// The settings are written back whole at every change: a file deeper than the reader takes is
// kept aside, and one just within it is written back as deep as it was, and reads again.
TEST_F(SettingsTest, DepthIsCappedAsTheRecordsReaderCapsIt) {
    struct Case {
        int depth;  ///< of the lists; the object around them adds one
        bool kept;
    };
    // With the outer object, 255 lists make 256 levels, which are taken, and 256 lists make 257,
    // which are not.
    for (Case c : {Case{100000, false}, Case{256, false}, Case{255, true}}) {
        SCOPED_TRACE(c.depth);
        testing_support::TempFolder folder;
        SetDataFolder(folder.path);
        testing_support::PutFile(folder.path / "settings.json", Nested(c.depth));
        EXPECT_EQ(Settings::GetInt("windowWidth"), c.kept ? std::optional<int>(720) : std::nullopt);
        EXPECT_EQ(fs::exists(folder.path / "settings.json"), c.kept) << "a file too deep is kept aside";
        // This set writes back whatever was loaded: the deep lists come along if the file was
        // taken, and are gone if it was kept aside.
        ASSERT_TRUE(Settings::SetInt("windowHeight", 960));
        std::string written = testing_support::FileText(folder.path / "settings.json");
        EXPECT_EQ(written.find("[[") != std::string::npos, c.kept);
        std::string error;
        EXPECT_TRUE(ParseRecordJson(written, error)) << error;
    }
}

}  // namespace
