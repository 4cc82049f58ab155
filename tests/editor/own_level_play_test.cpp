// A level of the player's own in the real level scene: the same builder and rules, but neither the
// packaged levels' progress nor coins; a saved level keeps its best result apart, a try comes back
// to the editor with its outcome, and every way out of it leads back to the editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/PlayerLevels.h"
#include "level/GameManage.h"
#include "level/OwnLevel.h"
#include "profile/Client.h"
#include "tests/editor/EditorRun.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EditorRun;

class OwnLevelPlayTest : public ::testing::Test, protected testing_support::TempDataFolder {};

LevelModel FewBlocks() {
    std::vector<Box> boxes;
    for (int column = 3; column < 8; ++column)
        boxes.push_back(Box(level_grid::ColumnX(11, column), level_grid::RowY(11, 2), 1, "sarı"));
    return LevelModel(boxes, 180, std::vector<Mob>{}, 11);
}

TEST_F(OwnLevelPlayTest, ASavedLevelWonKeepsItsResultApartAndPaysNothing) {
    std::string file = player_levels::Save(FewBlocks()).file;
    testing_support::ScriptedAnalytics analytics;
    testing_support::InstalledSdks installed{nullptr, &analytics, nullptr, nullptr, nullptr};
    EditorRun run;
    ASSERT_TRUE(run.Tap("myLevelsButton"));
    EXPECT_EQ(run.Text("MY LEVEL 1/result"), "BLOCKS  ·  Not won yet");
    const std::string progress = File("levelData.json");
    const int coins = Client::Instance->Player->Ignot;
    ASSERT_TRUE(run.Tap("MY LEVEL 1/playButton"));
    run.Frames(1);
    ASSERT_EQ(run.engine().sceneName(), "Level");
    EXPECT_EQ(run.Text("levelText"), "MY 1");
    Client::Instance->Auto->PlayTheWholeRun();
    std::string result = testing_support::PlayOpenLevel(run.engine(), 1, 20000);
    ASSERT_EQ(testing_support::ResultField(result, "result"), "\"won\"") << result;
    run.Frames(60);
    EXPECT_TRUE(run.engine().Find("editButton")) << "EDIT in place of NEXT";
    EXPECT_FALSE(run.engine().Find("nextButton"));
    EXPECT_FALSE(run.engine().Find("doubleCoinButton"));
    EXPECT_FALSE(run.engine().Find("rewards"));
    EXPECT_EQ(run.Text("ownNote").rfind("YOUR OWN LEVEL", 0), 0u) << run.Text("ownNote");
    EXPECT_EQ(Client::Instance->Player->Ignot, coins);
    EXPECT_EQ(File("levelData.json"), progress);
    ASSERT_FALSE(analytics.events.empty()) << "the analytics run";
    for (const std::string& event : analytics.events)
        EXPECT_FALSE(event.starts_with("LevelStart") || event.starts_with("LevelEnd"))
            << event << ": no numbered level was played";
    player_levels::Result best = player_levels::ResultOf(file);
    EXPECT_TRUE(best.isFinish);
    EXPECT_EQ(best.Stars, std::stoi(testing_support::ResultField(result, "stars")));

    // Home goes back to the editor, with MY LEVELS open again to show the result.
    ASSERT_TRUE(run.Tap("menuButton"));
    run.Frames(2);
    ASSERT_EQ(run.engine().sceneName(), "Editor");
    EXPECT_EQ(run.Text("MY LEVEL 1/result").rfind("BLOCKS  ·  Won with ", 0), 0u) << run.Text("MY LEVEL 1/result");
}

TEST_F(OwnLevelPlayTest, ATryLostOrLeftTellsTheEditorSo) {
    EditorRun run;
    run.session().editing.Replace(LevelDraft::FromModel(FewBlocks(), "test"));
    ASSERT_TRUE(run.Tap("tryButton"));
    run.Frames(10);
    ASSERT_EQ(run.engine().sceneName(), "Level");
    GameManage::Instance->Death();
    run.Frames(30);
    ASSERT_TRUE(run.Tap("menuButton"));  // the death screen's
    run.Frames(1);
    ASSERT_EQ(run.engine().sceneName(), "Editor");
    EXPECT_EQ(run.Text("statusLabel").rfind("Try lost after ", 0), 0u) << run.Text("statusLabel");

    ASSERT_TRUE(run.Tap("tryButton"));
    run.Frames(10);
    ASSERT_TRUE(run.Tap("homeButton"));
    ASSERT_TRUE(run.Tap("leaveButton"));
    run.Frames(1);
    ASSERT_EQ(run.engine().sceneName(), "Editor");
    EXPECT_EQ(run.Text("statusLabel"), "Try left before its end");
    EXPECT_EQ(run.draft().boxCount(), 5);
    EXPECT_FALSE(fs::exists(folder.path / "levels")) << "a try saves nothing";

    // From the editor the home button leads to the menu, where the packaged levels play as ever.
    ASSERT_TRUE(run.Tap("homeButton"));
    run.Frames(1);
    EXPECT_EQ(run.engine().sceneName(), "Menu");
    EXPECT_EQ(PlayedOwnLevel(), nullptr);
}

}  // namespace
