/*
 * Loads and saves the profile records through the data folder, then compares both the values in
 * memory and the exact text left on disk. Most tests put a file in place, call a loader, and look
 * at the folder again, because a loader may read a file, set it aside or write a new one. The
 * fixture supplies the temporary folder and the helpers that fill and list it. Its fixed time
 * makes the name of a copy set aside predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/Storage.h"
#include "profile/ProfileFiles.h"
#include "profile/RecordFile.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/FilesAtAFixedTime.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::chrono_literals;

using ProfileFilesTest = testing_support::FilesAtAFixedTime;

// The loaders differ when no file exists: LoadLevels writes its default at once, while LoadPlayer
// and LoadAuto only return theirs.
TEST_F(ProfileFilesTest, FirstLaunchWritesOnlyTheLevelProgress) {
    Player player = LoadPlayer();
    AutoClass autoPlay = LoadAuto();
    Levels levels = LoadLevels();
    EXPECT_EQ(player.Ignot, 3000);
    EXPECT_EQ(player.Username, "Player");
    EXPECT_EQ(player.can, 3);
    EXPECT_EQ(player.inventory, (std::array<int, 3>{3, 3, 3}));
    EXPECT_EQ(player.upgrades, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(player.ballskin, std::vector<std::string>{"main0"});
    EXPECT_FALSE(autoPlay.autoisActive);
    EXPECT_EQ(autoPlay.autotime, 300.0f);
    ASSERT_TRUE(levels.levels.has_value());
    EXPECT_EQ(levels.levels->size(), 1u);
    // Taken after all three loads, so a player or auto file written by its loader would show up
    // here.
    EXPECT_EQ(Listing(), std::vector<std::string>{"levelData.json"});
    EXPECT_EQ(File("levelData.json"), R"({"totalLevel":10,"levels":[{"isFinish":false,"Stars":0}]})");
}

TEST_F(ProfileFilesTest, FirstSaveOfANewPlayerIsTheFormatLine) {
    Player player = LoadPlayer();
    ASSERT_TRUE(SaveRecordFile(player.path, player));
    EXPECT_EQ(File("userData.json"),
              R"({"Username":"Player","Ignot":3000,"upgrades":[1,1,1,1,1,1,1],"inventory":[3,3,3],"uniqueId":"",)"
              R"("tahtaskin":["main"],"tusskin":["amain"],"ballskin":["main0"],"npa":0,)"
              R"("Arkaplan":["Arkamain","Arkamavi"],"selectedobject":[0,0,0,0],"noAds":false,"can":3})");
    AutoClass autoPlay = LoadAuto();
    ASSERT_TRUE(autoPlay.Update());
    EXPECT_EQ(File("auto.json"), R"({"autoisActive":false,"autotime":300.0})");
}

// The missing skin goes to the end of the list, so indexes into the existing entries keep their
// meaning. A list that already holds main0 gets no second one.
TEST_F(ProfileFilesTest, ProfileWithoutMain0GetsItInMemoryOnly) {
    const std::string text = R"({"Username":"P","Ignot":10,"ballskin":["main3"]})";
    Put("userData.json", text);
    Player player = LoadPlayer();
    EXPECT_EQ(player.ballskin, (std::vector<std::string>{"main3", "main0"}));
    EXPECT_EQ(player.Ignot, 10);
    EXPECT_EQ(File("userData.json"), text);
    Put("userData.json", R"({"ballskin":["main0","main3"]})");
    EXPECT_EQ(LoadPlayer().ballskin, (std::vector<std::string>{"main0", "main3"}));
}

// An existing file without Ignot means 0, not the 3000 given when there is no file. The member can
// keeps its default of 3.
TEST_F(ProfileFilesTest, ProfileWithoutCoinsLoadsWithNone) {
    Put("userData.json", R"({"Username":"P","unknown":1})");
    Player player = LoadPlayer();
    EXPECT_EQ(player.Ignot, 0);
    EXPECT_EQ(player.can, 3);
}

TEST_F(ProfileFilesTest, UnreadableFilesAreKeptAsideAndDefaultsUsed) {
    // Nothing at all, an object cut short, two valid JSON values that are not objects, and bytes
    // that are not UTF-8.
    const char* cases[] = {"", "{\"Username\":\"P\",\"Ignot\":12", "[1,2,3]", "null", "\xff\xfe{}"};
    for (const char* text : cases) {
        // A new folder for each case keeps one case's copies from satisfying the checks of the
        // next.
        testing_support::TempFolder folder;
        platform::SetDataFolder(folder.path);
        testing_support::PutFile(folder.path / "userData.json", text);
        testing_support::PutFile(folder.path / "auto.json", text);
        testing_support::PutFile(folder.path / "levelData.json", text);
        testing_support::CapturedLog log;

        EXPECT_EQ(LoadPlayer().Ignot, 3000) << text;
        EXPECT_EQ(LoadAuto().autotime, 300.0f) << text;
        Levels levels = LoadLevels();
        ASSERT_TRUE(levels.levels.has_value());
        EXPECT_EQ(levels.levels->size(), 1u);

        for (const char* name : {"userData.json", "auto.json", "levelData.json"}) {
            EXPECT_EQ(testing_support::FileText(folder.path / (std::string(name) + ".corrupt-20261223-101500")), text) << name;
        }
        EXPECT_FALSE(fs::exists(folder.path / "userData.json"));
        EXPECT_FALSE(fs::exists(folder.path / "auto.json"));
        // The bad file was moved away, yet the name exists again: LoadLevels writes its default
        // here just as on a first launch.
        EXPECT_EQ(testing_support::FileText(folder.path / "levelData.json"),
                  R"({"totalLevel":10,"levels":[{"isFinish":false,"Stars":0}]})");
        EXPECT_EQ(log.lines.size(), 6u) << text;
    }
}

// Well-formed progress without a usable list is repaired in memory only: one message is logged and
// the file keeps its text, whether the list is absent, null or empty.
TEST_F(ProfileFilesTest, LevelProgressWithoutUnlockedLevelsOpensLevelOne) {
    for (const char* text : {R"({"totalLevel":10})", R"({"totalLevel":10,"levels":null})", R"({"levels":[]})"}) {
        Put("levelData.json", text);
        testing_support::CapturedLog log;
        Levels levels = LoadLevels();
        ASSERT_TRUE(levels.levels.has_value()) << text;
        ASSERT_EQ(levels.levels->size(), 1u) << text;
        EXPECT_FALSE((*levels.levels)[0].isFinish);
        EXPECT_EQ(log.lines.size(), 1u) << text;
        EXPECT_EQ(File("levelData.json"), text);
    }
}

TEST_F(ProfileFilesTest, SavedProgressIsReadBack) {
    Put("levelData.json", R"({"totalLevel":10,"levels":[{"isFinish":true,"Stars":3},{"isFinish":false,"Stars":0}]})");
    Put("auto.json", R"({"autoisActive":true,"autotime":12.5})");
    Levels levels = LoadLevels();
    ASSERT_EQ(levels.levels->size(), 2u);
    EXPECT_EQ((*levels.levels)[0].Stars, 3);
    AutoClass autoPlay = LoadAuto();
    EXPECT_TRUE(autoPlay.autoisActive);
    // 12.5 has an exact binary form, so comparing floats for equality is sound.
    EXPECT_EQ(autoPlay.autotime, 12.5f);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"auto.json", "levelData.json"}));
}

TEST_F(ProfileFilesTest, FailedSaveReportsFalse) {
    // A folder with something in it now holds the name auto.json, and a file cannot replace that.
    fs::create_directories(temp.path / "auto.json" / "blocked");
    testing_support::CapturedLog log;
    EXPECT_FALSE(AutoClass(true, 1).Update());
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
