/*
 * Plays whole levels without a window, by auto-play or with nobody steering, and checks how each
 * run ends. Most tests go through Play, which opens a level, runs it up to a step budget and
 * returns one line of results; Field then picks single values out of that line. The engine and the
 * level's singletons stay alive after the run, so a test can also look at the scene, the lives and
 * the objects left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

class HeadlessLevelTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;

    /// Plays `level` as `bricklight --headless --level N [--autoplay]` does and returns its line.
    std::string Play(int level, bool autoplay, long long maxSteps) {
        Open(level, autoplay);
        return testing_support::PlayOpenLevel(engine, level, maxSteps);
    }
    // A failed opening is recorded with EXPECT and does not stop the helper, so Play still returns
    // a line for the later checks to print.
    void Open(int level, bool autoplay) { EXPECT_TRUE(testing_support::OpenLevel(engine, level, autoplay)); }
    static std::string Field(const std::string& line, const std::string& name) {
        return testing_support::ResultField(line, name);
    }
};

TEST_F(HeadlessLevelTest, AutoPlayWinsASmallBlockLevel) {
    std::string line = Play(905, true, 6000);
    // Field returns the value as it is written in the line: text keeps its quotation marks, while
    // numbers such as 905 have none.
    EXPECT_EQ(Field(line, "result"), "\"won\"") << line;
    EXPECT_EQ(Field(line, "level"), "905");
    EXPECT_EQ(Field(line, "lives"), "3");
    EXPECT_GE(std::stoi(Field(line, "score")), 400) << line;  // four standard blocks at 100 each
    EXPECT_EQ(engine.sceneName(), "Level");
}

TEST_F(HeadlessLevelTest, AutoPlayWinsASmallHexagonLevel) {
    std::string line = Play(906, true, 8000);
    EXPECT_EQ(Field(line, "result"), "\"won\"") << line;
    EXPECT_GE(GameManage::Instance->altigencount, 4);
}

TEST_F(HeadlessLevelTest, AutoPlayBeatsAPatrollingBoss) {
    std::string line = Play(908, true, 12000);
    EXPECT_EQ(Field(line, "result"), "\"won\"") << line;
    // A boss level is won when no boss is left, so the parent must be empty by the end of the run.
    EXPECT_EQ(GameManage::Instance->_gameScreen->bossParent->childCount(), 0u);
}

TEST_F(HeadlessLevelTest, AutoPlayClearsBlocksThatMobsKeepPassingInFrontOf) {
    std::string line = Play(909, true, 8000);
    EXPECT_EQ(Field(line, "result"), "\"won\"") << line;
}

TEST_F(HeadlessLevelTest, APlayerWhoNeverFollowsTheBallLosesEveryLife) {
    std::string line = Play(907, false, 6000);
    EXPECT_EQ(Field(line, "result"), "\"lost\"") << line;
    EXPECT_EQ(Field(line, "lives"), "0");
    EXPECT_EQ(Client::Instance->Player->can, 0);
    EXPECT_TRUE(GameManage::Instance->deathScreen->activeSelf());
    EXPECT_FALSE(GameManage::Instance->tahta->object().activeSelf());
}

TEST_F(HeadlessLevelTest, StopsAtTheStepBudget) {
    // The same level as in the losing test, but 300 steps are too few for auto-play to win or lose
    // it.
    std::string line = Play(907, true, 300);
    EXPECT_EQ(Field(line, "result"), "\"unfinished\"") << line;
    EXPECT_EQ(Field(line, "steps"), "300");
}

}  // namespace

namespace {
TEST_F(HeadlessLevelTest, ABrokenLevelCanBeLeftByTheHomeButton) {
    resources.Put(960, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 7, "renk": "mor"}]})");
    Open(960, false);
    Frames(20);
    Object* home = engine.Find("homeButton");
    ASSERT_NE(home, nullptr);
    TouchAt(home->position());  // under a canvas, world positions are pixels
    // The touch lasts two frames before it lifts, so the button sees a press and a release in
    // different frames.
    Frames(2);
    Lift();
    Frames(2);
    ASSERT_NE(engine.Find("leaveCard"), nullptr) << "it asks first, as in any level in play";
    ASSERT_TRUE(testing_support::TapButton(engine, "leaveButton"));
    EXPECT_EQ(engine.sceneName(), "Menu");
}

TEST_F(HeadlessLevelTest, LevelAfterTheLastLeavesForTheMenu) {
    // Level 200 is the last, so 201 has nothing to play: the run ends by changing scene, well
    // inside its 100 steps.
    std::string line = Play(201, true, 100);
    EXPECT_EQ(Field(line, "result"), "\"left\"") << line;
    EXPECT_EQ(engine.sceneName(), "Menu");
}
}  // namespace
