// The editor as a player uses it, tapping buttons and cells by name: a small level built, tried
// and won with auto-play, saved, found again after a restart, shared as a code and imported into
// another data folder; and the links and codes that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/LevelCode.h"
#include "editor/PlayerLevels.h"
#include "level/GameManage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "profile/Client.h"
#include "tests/editor/EditorRun.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/ProfileFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EditorRun;

class EditorSceneTest : public ::testing::Test, protected testing_support::TempDataFolder {};

/// Builds the small level of these tests: a blue block, a row of red ones, a block mirrored and
/// taken back, four of the row erased.
void BuildSmallLevel(EditorRun& run) {
    run.TapCell(2, 0);
    ASSERT_NE(run.draft().BoxAt({2, 0}), nullptr);
    ASSERT_TRUE(run.Tap("pieceButton"));
    ASSERT_TRUE(run.Tap("block kırmızı 2"));
    EXPECT_EQ(run.Text("pieceCaption"), "RED 2");
    ASSERT_TRUE(run.Tap("rowTool"));
    run.TapCell(5, 4);
    EXPECT_EQ(run.draft().boxCount(), 1 + 13);
    ASSERT_TRUE(run.Tap("placeTool"));
    run.TapCell(1, 1);
    ASSERT_TRUE(run.Tap("mirrorButton"));
    EXPECT_EQ(run.draft().boxCount(), 1 + 13 + 1 + 2);
    EXPECT_NE(run.draft().BoxAt({11, 1}), nullptr);
    ASSERT_TRUE(run.Tap("undoButton"));
    EXPECT_EQ(run.draft().boxCount(), 1 + 13 + 1);
    ASSERT_TRUE(run.Tap("eraseTool"));
    run.Stroke({{0, 4}, {3, 4}});  // the finger skips two cells between frames: they go too
    EXPECT_EQ(run.draft().boxCount(), 1 + 13 + 1 - 4);
    EXPECT_EQ(run.draft().BoxAt({1, 4}), nullptr);
    EXPECT_EQ(run.Text("kindLabel"), "BLOCK LEVEL  ·  11 TO BREAK");
}

TEST_F(EditorSceneTest, ALevelBuiltTriedSavedFoundAgainSharedAndImportedWhole) {
    std::string code, saved;
    {
        EditorRun run;
        BuildSmallLevel(run);
        const std::string progress = File("levelData.json"), profile = File("userData.json");

        // Tried in the real level scene with auto-play, and back in the editor with the outcome.
        ASSERT_TRUE(run.Tap("tryButton"));
        ASSERT_EQ(run.engine().sceneName(), "Level");
        run.Frames(1);
        EXPECT_EQ(run.Text("levelText"), "TRY");
        EXPECT_EQ(GameManage::Instance->_gameScreen->levelType(), LevelType::Blok);
        EXPECT_EQ(GameManage::Instance->_gameScreen->blockParent->childCount(), 11u) << "the draft's blocks, built";
        ASSERT_TRUE(run.Tap("autoButton"));
        std::string result = testing_support::PlayOpenLevel(run.engine(), 1, 20000);
        ASSERT_EQ(testing_support::ResultField(result, "result"), "\"won\"") << result;
        run.Frames(120);
        ASSERT_TRUE(run.Tap("editButton"));
        run.Frames(1);
        ASSERT_EQ(run.engine().sceneName(), "Editor");
        EXPECT_EQ(run.Text("statusLabel").rfind("Try won in ", 0), 0u) << run.Text("statusLabel");
        EXPECT_EQ(run.draft().boxCount(), 11) << "the draft is as it was";
        EXPECT_EQ(File("levelData.json"), progress) << "a try records no progress";
        EXPECT_EQ(File("userData.json"), profile) << "nor coins";
        EXPECT_FALSE(fs::exists(folder.path / "myLevelData.json"));

        ASSERT_TRUE(run.Tap("saveButton"));
        EXPECT_EQ(run.Text("statusLabel"), "Saved as MY LEVEL 1");
        saved = File("levels/1.json");
        ASSERT_FALSE(saved.empty());
    }
    {
        // Started again: MY LEVELS lists it with its picture, and its share page gives its code.
        EditorRun run;
        ASSERT_TRUE(run.Tap("myLevelsButton"));
        ASSERT_NE(run.engine().Find("MY LEVEL 1"), nullptr);
        EXPECT_EQ(run.Text("MY LEVEL 1/title"), "MY LEVEL 1");
        platform::Object* thumbnail = platform::FindByPath(run.engine(), "MY LEVEL 1/thumbnail/pieces");
        ASSERT_NE(thumbnail, nullptr);
        int shown = 0;
        for (auto& piece : thumbnail->children()) shown += piece->activeSelf();
        EXPECT_EQ(shown, 11);
        ASSERT_TRUE(run.Tap("MY LEVEL 1/shareButton"));
        code = run.Text("codeText");
        ASSERT_TRUE(level_code::Decode(code)) << code;
        ASSERT_TRUE(run.Tap("copyCodeButton"));
        EXPECT_EQ(run.engine().input().copiedText(), code);
    }
    {
        // Another player's game, with a data folder of its own: the code pasted into the import
        // field gives the same level, saved as the same file.
        testing_support::TempFolder other;
        platform::SetDataFolder(other.path);
        EditorRun run;
        run.engine().input().CopyText(code);  // the system's clipboard carries it over
        ASSERT_TRUE(run.Tap("myLevelsButton"));
        EXPECT_TRUE(run.engine().Find("emptyNote")->activeSelf());
        ASSERT_TRUE(run.Tap("importButton"));
        ASSERT_TRUE(run.Tap("pasteButton"));
        run.Frames(1);
        ASSERT_TRUE(run.Tap("importCodeButton"));
        EXPECT_EQ(run.Text("sharedLevelPage/kind"), "BLOCK LEVEL  ·  13 COLUMNS");
        ASSERT_TRUE(run.Tap("saveSharedButton"));
        EXPECT_EQ(run.Text("sharedLevelPage/message"), "Saved in MY LEVELS as MY LEVEL 1");
        EXPECT_EQ(testing_support::FileText(other.path / "levels" / "1.json"), saved);
        platform::SetDataFolder(folder.path);
    }
}

TEST_F(EditorSceneTest, ADamagedOrOversizedCodeIsRefusedWithItsReasonAndNothingTaken) {
    std::string code = level_code::Encode(*ReadLevelModel(57)).code;
    std::string damaged = code;
    damaged[20] = damaged[20] == 'Q' ? 'R' : 'Q';
    const std::pair<std::string, const char*> cases[] = {
        {damaged, "damaged"},
        {std::string(level_code::kMaxCodeLength + 10, 'A'), "too long"},
        {code.substr(0, code.size() / 2), "damaged"},
    };
    EditorRun run;
    for (const auto& [text, says] : cases) {
        ASSERT_TRUE(run.Tap("myLevelsButton"));
        ASSERT_TRUE(run.Tap("importButton"));
        run.engine().input().AddText(text);  // typed or pasted into the field, which has the keyboard
        run.Frames(1);
        ASSERT_TRUE(run.Tap("importCodeButton"));
        EXPECT_NE(run.Text("importPage/message").find(says), std::string::npos) << says << ": " << run.Text("importPage/message");
        EXPECT_NE(run.engine().Find("importPage"), nullptr) << "the field stays for another try";
        EXPECT_EQ(run.engine().Find("sharedLevelPage"), nullptr);
        EXPECT_FALSE(fs::exists(folder.path / "levels"));
        while (Client::Instance->CloseTopPage()) run.Frames(1);
    }
}

TEST_F(EditorSceneTest, ALinkOpensItsLevelReadyToPlayOrEditAndABadOneSaysWhy) {
    std::string code = level_code::Encode(*ReadLevelModel(150)).code;
    for (const std::string& given : {code, code.substr(0, code.size() - 3)}) {
        EditorRun run;
        run.session().pendingCode = given;  // as --level-code, or ?level-code= in the page's address, leaves it
        ASSERT_TRUE(run.engine().LoadSceneNow("Editor"));
        run.Frames(2);
        if (given == code) {
            ASSERT_NE(run.engine().Find("sharedLevelPage"), nullptr);
            EXPECT_EQ(run.Text("sharedLevelPage/kind"), "BOSS LEVEL  ·  19 COLUMNS");
            ASSERT_TRUE(run.Tap("playSharedButton"));
            run.Frames(1);
            ASSERT_EQ(run.engine().sceneName(), "Level");
            EXPECT_EQ(run.Text("levelText"), "SHARED");
            EXPECT_EQ(GameManage::Instance->_gameScreen->levelType(), LevelType::Boss);
            // Leaving it comes back to it, still ready; EDIT makes it the editor's level.
            ASSERT_TRUE(run.Tap("homeButton"));
            ASSERT_TRUE(run.Tap("leaveButton"));
            run.Frames(1);
            ASSERT_EQ(run.engine().sceneName(), "Editor");
            ASSERT_NE(run.engine().Find("sharedLevelPage"), nullptr);
            ASSERT_TRUE(run.Tap("editSharedButton"));
            EXPECT_EQ(run.draft().ToModel().Mobs, ReadLevelModel(150)->Mobs);
            EXPECT_TRUE(run.session().file.empty()) << "a new level, saved nowhere yet";
        } else {
            EXPECT_EQ(run.engine().Find("sharedLevelPage"), nullptr);
            EXPECT_NE(run.Text("importPage/message").find("damaged"), std::string::npos) << run.Text("importPage/message");
        }
        EXPECT_FALSE(fs::exists(folder.path / "levels"));
    }
}

TEST_F(EditorSceneTest, TwoFingersAFingerFromAButtonAndAWheelDrawNothing) {
    EditorRun run;
    platform::Input& input = run.engine().input();
    input.SetTouches({run.CellPoint(1, 1), run.CellPoint(5, 5)});
    run.Frames(3);
    input.Release();
    run.Frames(1);
    // A second finger ends a stroke where it stands: what the first drew stays, one step to undo, and
    // the finger left on the field does not start another.
    input.Touch(run.CellPoint(2, 2));
    run.Frames(1);
    input.SetTouches({run.CellPoint(3, 2), run.CellPoint(6, 6)});
    run.Frames(2);
    input.Touch(run.CellPoint(4, 2));
    run.Frames(2);
    input.Release();
    run.Frames(1);
    EXPECT_EQ(run.draft().boxCount(), 1);
    EXPECT_NE(run.draft().BoxAt({2, 2}), nullptr);
    ASSERT_TRUE(run.Tap("undoButton"));
    EXPECT_EQ(run.draft().boxCount(), 0);
    // A finger that went down on a button and slides onto the field paints nothing.
    platform::Object* save = run.engine().Find("saveButton");
    platform::Rect r = save->GetComponent<platform::RectTransform>()->screenRect();
    input.Touch({r.x + r.width / 2, r.y + r.height / 2});
    run.Frames(1);
    input.Touch(run.CellPoint(4, 4));
    run.Frames(2);
    input.Release();
    input.Scroll(3, run.CellPoint(4, 4));
    run.Frames(2);
    EXPECT_EQ(run.draft().boxCount(), 0);
}

TEST_F(EditorSceneTest, MyLevelsDrawThePicturesOfTheRowsInView) {
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(player_levels::Save(*ReadLevelModel(20 + i)));
    EditorRun run;
    ASSERT_TRUE(run.Tap("myLevelsButton"));
    run.Frames(2);
    auto drawn = [&](int n) {
        platform::Object* pieces = platform::FindByPath(run.engine(), "MY LEVEL " + std::to_string(n) + "/thumbnail/pieces");
        return pieces != nullptr;  // found only while active
    };
    EXPECT_TRUE(drawn(1));
    EXPECT_FALSE(drawn(12));
    platform::Object* view = platform::FindByPath(run.engine(), "myLevelsPage/scrollView");
    ASSERT_NE(view, nullptr);
    view->GetComponent<platform::ScrollView>()->SetNormalizedPosition(0);  // to the bottom
    run.Frames(2);
    EXPECT_FALSE(drawn(1));
    EXPECT_TRUE(drawn(12));
}

TEST_F(EditorSceneTest, AnyOfTheGameLevelsOpensAsACopy) {
    const fs::path packaged = fs::path(BRICKLIGHT_RESOURCES) / "Leveller" / "12.json";
    const std::string before = testing_support::FileText(packaged);
    EditorRun run;
    ASSERT_TRUE(run.Tap("myLevelsButton"));
    ASSERT_TRUE(run.Tap("openLevelButton"));
    EXPECT_EQ(run.Text("levelNumber"), "LEVEL 1");
    ASSERT_TRUE(run.Tap("step +10"));
    ASSERT_TRUE(run.Tap("step +1"));
    EXPECT_EQ(run.Text("levelNumber"), "LEVEL 12");
    ASSERT_TRUE(run.Tap("editCopyButton"));
    run.Frames(1);
    EXPECT_EQ(run.engine().Find("myLevelsPage"), nullptr) << "back on the editor";
    EXPECT_EQ(run.draft(), LevelDraft::FromModel(*ReadLevelModel(12), "level 12"));
    EXPECT_TRUE(run.session().file.empty()) << "a copy, saved nowhere yet";
    run.TapCell(0, 13);  // changed, and saved among the player's levels
    ASSERT_TRUE(run.Tap("saveButton"));
    EXPECT_EQ(run.Text("statusLabel"), "Saved as MY LEVEL 1");
    EXPECT_EQ(testing_support::FileText(packaged), before) << "the packaged file never changes";
    ASSERT_TRUE(run.Tap("undoButton"));
    ASSERT_TRUE(run.Tap("undoButton"));  // back to the level before the copy
    EXPECT_EQ(run.draft().boxCount(), 0);
}

}  // namespace
