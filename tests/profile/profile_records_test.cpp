/*
 * Pins down the JSON text of the profile records, working on strings alone. WriteRecord output is
 * compared whole, so member order, spacing and number format are all part of what is fixed.
 * ReadRecord fills a record that already exists, so a member absent from the text keeps the value
 * its constructor gave it. The repairs made by the file loaders do not take part here.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "profile/AutoClass.h"
#include "profile/GameData.h"
#include "profile/Levels.h"
#include "profile/Player.h"
#include "tests/support/DataFixtures.h"

namespace {

using platform::ReadRecord;
using platform::WriteRecord;

// The table's members in the table's order, with the values of a new profile.
const std::string kNewPlayerLine =
    R"({"Username":"Player","Ignot":3000,"upgrades":[1,1,1,1,1,1,1],"inventory":[3,3,3],"uniqueId":"",)"
    R"("tahtaskin":["main"],"tusskin":["amain"],"ballskin":["main0"],"npa":0,"Arkaplan":["Arkamain","Arkamavi"],)"
    R"("selectedobject":[0,0,0,0],"noAds":false,"can":3})";

const std::string kNewLevelsLine = R"({"totalLevel":10,"levels":[{"isFinish":false,"Stars":0}]})";

// Starts from a blank Player, so whatever the text leaves out shows the blank's values. It uses
// EXPECT because gtest's ASSERT macros need a function returning void.
Player ReadPlayer(const std::string& text) {
    Player player;
    EXPECT_TRUE(ReadRecord(text, player, "/userData.json")) << text;
    return player;
}

TEST(ProfileRecords, NewPlayerIsWrittenAsTheTableSays) { EXPECT_EQ(WriteRecord(Player("Player", 3000)), kNewPlayerLine); }

// A blank player is what reading starts from and differs from a new one: no name and 0 coins,
// where a new profile has "Player" and 3000.
TEST(ProfileRecords, BlankPlayerHasNoNameAndNoCoinsButTheDefaultLists) {
    Player blank;
    EXPECT_FALSE(blank.Username.has_value());
    EXPECT_EQ(blank.Ignot, 0);
    EXPECT_EQ(blank.can, 3);
    EXPECT_EQ(blank.inventory, (std::array<int, 3>{3, 3, 3}));
    // The path is held in the record but is not among the members written.
    EXPECT_EQ(blank.path, "/userData.json");
    std::string text = WriteRecord(blank);
    EXPECT_TRUE(text.starts_with(R"({"Username":null,"Ignot":0,"upgrades":[1,1,1,1,1,1,1],)")) << text;
}

TEST(ProfileRecords, NewLevelProgressIsOneUnlockedLevel) {
    Levels levels;
    // A list never set is written as null, not as an empty array; the single unlocked level has to
    // be put in by the caller.
    EXPECT_EQ(WriteRecord(levels), R"({"totalLevel":10,"levels":null})");
    levels.levels = std::vector<Level>{Level(false, 0)};
    EXPECT_EQ(WriteRecord(levels), kNewLevelsLine);
    levels.levels->push_back(Level(true, 3));
    EXPECT_EQ(WriteRecord(levels), R"({"totalLevel":10,"levels":[{"isFinish":false,"Stars":0},{"isFinish":true,"Stars":3}]})");
}

// A whole number keeps a decimal part, so 300 becomes 300.0. The float nearest to 287.46 is about
// 287.459991, yet the text must be the short form that reads back to the same float.
TEST(ProfileRecords, AutoPlayTimeKeepsItsDecimalText) {
    EXPECT_EQ(WriteRecord(AutoClass(false, 300)), R"({"autoisActive":false,"autotime":300.0})");
    EXPECT_EQ(WriteRecord(AutoClass(true, 287.46f)), R"({"autoisActive":true,"autotime":287.46})");
    AutoClass read;
    ASSERT_TRUE(ReadRecord(R"({"autoisActive":true,"autotime":287.46})", read));
    EXPECT_TRUE(read.autoisActive);
    EXPECT_EQ(read.autotime, 287.46f);
}

// Compares text with text, so one check covers every written member. The values set here differ
// from the defaults; one lost in reading would come back as its default and change the second
// text. 2147483647 is the largest int, and the names include letters outside ASCII.
TEST(ProfileRecords, PlayerSurvivesARoundTrip) {
    Player player("Ayşe", 125);
    player.upgrades = {3, 2, 1, 1, 2, 3, 1};
    player.inventory = {2147483647, 0, 9};
    player.uniqueId = "g123";
    player.tahtaskin = {"main", "mor", "yyeşil"};
    player.ballskin = {"main0", "main0001"};
    player.selectedobject = {1, 2, 0, 1};
    player.noAds = true;
    player.can = 0;
    std::string text = WriteRecord(player);
    EXPECT_EQ(WriteRecord(ReadPlayer(text)), text);
}

// The unknown member holds a nested array and object, and can follows it, so the reader must step
// over the whole value to find the 5.
TEST(ProfileRecords, UnknownMemberLoadsAndMissingCoinsAreZero) {
    Player player = ReadPlayer(R"({"Username":"P","somethingNew":[1,{"a":2}],"can":5})");
    EXPECT_EQ(player.Username, "P");
    EXPECT_EQ(player.Ignot, 0);
    EXPECT_EQ(player.can, 5);
    EXPECT_EQ(player.tahtaskin, std::vector<std::string>{"main"});
    EXPECT_EQ(player.upgrades, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
}

// Letter case is ignored at both depths: in the record's own members and in those of each list
// element.
TEST(ProfileRecords, MembersInOtherLetterCaseLoad) {
    Player player = ReadPlayer(R"({"ignot":50,"USERNAME":"x","NoAds":true,"Can":1})");
    EXPECT_EQ(player.Ignot, 50);
    EXPECT_EQ(player.Username, "x");
    EXPECT_TRUE(player.noAds);
    EXPECT_EQ(player.can, 1);
    Levels levels;
    ASSERT_TRUE(ReadRecord(R"({"TotalLevel":4,"Levels":[{"isfinish":true,"stars":2}]})", levels));
    EXPECT_EQ(levels.totalLevel, 4);
    ASSERT_TRUE(levels.levels.has_value());
    ASSERT_EQ(levels.levels->size(), 1u);
    EXPECT_TRUE((*levels.levels)[0].isFinish);
    EXPECT_EQ((*levels.levels)[0].Stars, 2);
}

// An array is taken whole or not at all. Three values for seven upgrades do not overwrite the
// first three, and four for three inventory places are not cut down. Each of the three mismatches
// logs one line, and Ignot after them is still read.
TEST(ProfileRecords, ArraysOfTheWrongLengthKeepTheirDefaults) {
    testing_support::CapturedLog log;
    Player player = ReadPlayer(R"({"upgrades":[3,3,3],"inventory":[1,2,3,4],"selectedobject":[1,1,1],"Ignot":7})");
    EXPECT_EQ(player.upgrades, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(player.inventory, (std::array<int, 3>{3, 3, 3}));
    EXPECT_EQ(player.selectedobject, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(player.Ignot, 7);
    EXPECT_EQ(log.lines.size(), 3u);
}

// An absent list stays unset rather than becoming empty, which lets a caller tell the two apart.
TEST(ProfileRecords, LevelProgressWithoutAListHasNone) {
    Levels levels;
    ASSERT_TRUE(ReadRecord(R"({"totalLevel":10})", levels));
    EXPECT_FALSE(levels.levels.has_value());
}

TEST(ProfileRecords, GameDataNestsBothRecords) {
    Levels levels;
    levels.levels = std::vector<Level>{Level(true, 2), Level(false, 0)};
    GameData data(Player("Player", 3000), levels);
    // The nested player has exactly the text it has on its own, so kNewPlayerLine can be reused
    // inside the blob.
    const std::string blob = WriteRecord(data);
    EXPECT_EQ(blob, R"({"UserData":)" + kNewPlayerLine +
                        R"(,"LevelData":{"totalLevel":10,"levels":[{"isFinish":true,"Stars":2},{"isFinish":false,"Stars":0}]}})");
    GameData read;
    ASSERT_TRUE(ReadRecord(blob, read));
    ASSERT_TRUE(read.UserData && read.LevelData);
    EXPECT_EQ(WriteRecord(read), blob);
}

// A part that is present is read like a record of its own, with blank values for what it lacks; a
// part that is absent stays unset.
TEST(ProfileRecords, GameDataFromABlobLackingAPartHasNone) {
    GameData read;
    ASSERT_TRUE(ReadRecord(R"({"UserData":{"Ignot":5}})", read));
    ASSERT_TRUE(read.UserData.has_value());
    EXPECT_EQ(read.UserData->Ignot, 5);
    EXPECT_FALSE(read.UserData->Username.has_value());
    EXPECT_FALSE(read.LevelData.has_value());
}

}  // namespace
