// The player's own levels in the data folder: saved atomically under new numbers, listed in order,
// read with the packaged levels' reader, removed with their results, which stay apart from the
// packaged levels' progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/PlayerLevels.h"
#include "tests/support/LevelChecks.h"
#include "tests/support/ProfileFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Difference;

// Each test starts with an empty temporary data folder. The tests act through player_levels and
// then look at the files under folder.path themselves, so the file names and the folder's layout
// are checked as well as the functions' answers.
class PlayerLevelsTest : public ::testing::Test, protected testing_support::TempDataFolder {
protected:
    fs::path Path(const std::string& file) const { return folder.path / file.substr(1); }
};

// One box is enough for a valid level, and x alone tells two such levels apart when Difference()
// compares them.
LevelModel Level(float x) { return LevelModel(std::vector<Box>{Box(x, 6.5f, 2, "mor")}, 180, std::vector<Mob>{}, 11); }

TEST_F(PlayerLevelsTest, SavesUnderNewNumbersAndListsThemInOrder) {
    EXPECT_TRUE(player_levels::List().empty());
    std::vector<std::string> saved;
    // Eleven saves bring in two-digit numbers: sorted as text, 10 and 11 would come before 2. The
    // boxes run from -4.9 to 4.9, so no two of the levels are equal.
    for (int i = 0; i < 11; ++i) {
        player_levels::Saved s = player_levels::Save(Level(float(i) * 0.98f - 4.9f));
        ASSERT_TRUE(s) << s.refusal;
        saved.push_back(s.file);
    }
    EXPECT_EQ(saved.front(), "/levels/1.json");
    EXPECT_EQ(saved.back(), "/levels/11.json");
    // These two files did not come from Save(). The level with a plain name has to be listed,
    // after the numbered ones, while the text file has to be left out: 11 saved plus castle make
    // 12.
    testing_support::PutFile(folder.path / "levels" / "castle.json", WriteLevelText(Level(0)));
    testing_support::PutFile(folder.path / "levels" / "notes.txt", "not a level");
    std::vector<std::string> listed = player_levels::List();
    // The checks below index up to 11, so a shorter list has to stop the test here.
    ASSERT_EQ(listed.size(), 12u);
    EXPECT_EQ(listed[1], "/levels/2.json");  // 2 before 10, as a player counts
    EXPECT_EQ(listed[10], "/levels/11.json");
    EXPECT_EQ(listed[11], "/levels/castle.json");
    EXPECT_EQ(player_levels::Title(listed[1]), "MY LEVEL 2");
    EXPECT_EQ(player_levels::Title(listed[11]), "castle");

    // Deleting one leaves its number unused until the highest is gone.
    ASSERT_TRUE(player_levels::Delete("/levels/11.json"));
    // With 11 deleted the highest number is 10, so the next save takes 11 again.
    EXPECT_EQ(player_levels::Save(Level(0)).file, "/levels/11.json");
    ASSERT_TRUE(player_levels::Delete("/levels/3.json"));
    // The next number is one past the highest, not the first gap: 3 is free, but 11 still exists,
    // so this is 12.
    EXPECT_EQ(player_levels::Save(Level(0)).file, "/levels/12.json");
}

TEST_F(PlayerLevelsTest, ReadsBackWhatItSavedAndWritesOverTheSameFile) {
    // Two boxes and a mob, so that the round trip covers both lists; Level() has no mobs.
    LevelModel level(std::vector<Box>{Box(-0.f, 6.5f, 99, "mor"), Box(0.98f, 6.0f, 1, "bomba")}, 180,
                     std::vector<Mob>{Mob("boss3", 0, 0, 2.875f)}, 11);
    player_levels::Saved s = player_levels::Save(level);
    ASSERT_TRUE(s);
    std::optional<LevelModel> back = player_levels::Read(s.file);
    ASSERT_TRUE(back);
    EXPECT_EQ(Difference(*back, level), "");
    // Naming a file makes Save() write over it. Without the second argument this would become
    // 2.json and the list below would hold two entries.
    ASSERT_TRUE(player_levels::Save(Level(0), s.file));
    EXPECT_EQ(Difference(*player_levels::Read(s.file), Level(0)), "");
    EXPECT_EQ(player_levels::List().size(), 1u);
    for (const auto& entry : fs::directory_iterator(folder.path / "levels"))
        EXPECT_EQ(entry.path().filename(), "1.json");  // no temporary left behind
}

TEST_F(PlayerLevelsTest, ABrokenFileIsNamedAndNothingElseIsLost) {
    ASSERT_TRUE(player_levels::Save(Level(0)));
    // The JSON breaks off inside an array, so the file exists but cannot be parsed; 7.json below
    // does not exist at all. Each of the two failures has to log one line with the file's name.
    testing_support::PutFile(folder.path / "levels" / "2.json", "{\"kutulars\": [");
    testing_support::CapturedLog log;
    EXPECT_FALSE(player_levels::Read("/levels/2.json"));
    EXPECT_FALSE(player_levels::Read("/levels/7.json"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("/levels/2.json"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("/levels/7.json"), std::string::npos) << log.lines[1];
    EXPECT_TRUE(player_levels::Read("/levels/1.json"));
    // A failed read must neither delete nor rewrite the file: its text stays as it was.
    EXPECT_EQ(testing_support::FileText(folder.path / "levels" / "2.json"), "{\"kutulars\": [");
}

TEST_F(PlayerLevelsTest, NoNewLevelPastTheCap) {
    // The files are put in place directly, numbered from 1 up to the cap, so that the Save() below
    // is the first one to meet a full folder.
    for (std::size_t i = 0; i < player_levels::kMaxLevels; ++i)
        testing_support::PutFile(folder.path / "levels" / (std::to_string(i + 1) + ".json"), WriteLevelText(Level(0)));
    player_levels::Saved refused = player_levels::Save(Level(0));
    EXPECT_FALSE(refused);
    // The refusal has to tell the player the way out, not just that saving failed.
    EXPECT_NE(refused.refusal.find("delete one"), std::string::npos) << refused.refusal;
    EXPECT_FALSE(fs::exists(folder.path / "levels" / "201.json"));
    // Writing over an existing level does not raise the count, so the cap does not apply to it.
    EXPECT_TRUE(player_levels::Save(Level(0.98f), "/levels/5.json"));  // an old one is still saved
}

TEST_F(PlayerLevelsTest, ResultsKeepTheBestAndGoWithTheirLevel) {
    std::string file = player_levels::Save(Level(0)).file;
    // The order matters: the loss comes after a win and the weaker win comes last. Keeping just
    // the latest result would end with 1 star instead of 2.
    player_levels::RecordResult(file, true, 2);
    player_levels::RecordResult(file, false, 0);
    player_levels::RecordResult(file, true, 1);
    player_levels::Result r = player_levels::ResultOf(file);
    EXPECT_TRUE(r.isFinish);
    EXPECT_EQ(r.Stars, 2);
    EXPECT_TRUE(fs::exists(folder.path / "myLevelData.json"));
    EXPECT_FALSE(fs::exists(folder.path / "levelData.json"));  // the packaged levels' progress is not touched

    // A level saved again is another level: it starts without a result.
    ASSERT_TRUE(player_levels::Save(Level(0.98f), file));
    EXPECT_FALSE(player_levels::ResultOf(file).isFinish);
    // A fresh result is recorded first, so that the deletion has something to remove; the file
    // without a result then reads as 0 stars.
    player_levels::RecordResult(file, true, 3);
    ASSERT_TRUE(player_levels::Delete(file));
    EXPECT_EQ(player_levels::ResultOf(file).Stars, 0);
}

}  // namespace
