// Leaving a level by the home button or the back key: a level in play asks first with a small
// card (stay / leave) while the game stands still beneath it; a finished level or the death screen
// leaves at once. The card drawn at 1080 x 1920 (kept with BRICKLIGHT_SCREENSHOTS=DIR).
#include <gtest/gtest.h>

#include <string>

#include "level/GameManage.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/TapPoint.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/PageRender.h"
#include "tests/support/SmallLevel.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

class LeaveLevelTest : public testing_support::SmallLevelFixture {
protected:
    // Called again for each case, so every combination starts in a new level with the ball already
    // in flight.
    void SetUp() override {
        SmallLevelFixture::SetUp();
        engine.input().PressKey(Key::Space);  // the ball flies
        Frames(20);
        engine.input().ReleaseKey(Key::Space);
    }
    void Ask(const std::string& how) {
        if (how == "back") {
            engine.input().PressKey(Key::Escape);
            Frames(1);
        } else {
            ASSERT_TRUE(TapButton(engine, "homeButton"));
        }
    }
    // Find returns active objects only, so a card that exists but is hidden counts as not showing.
    bool CardShows() { return engine.Find("leaveCard") != nullptr; }
    Vec2 BallAt() { return gm->balls->child(0).position(); }
};

TEST_F(LeaveLevelTest, InPlayTheHomeButtonAndBackAskFirstAndTheGameStandsStill) {
    for (std::string how : {"home", "back"}) {
        // Two ways to ask and three ways to answer make six runs. The back key is both a question
        // and, with the card open, the answer to stay.
        for (std::string answer : {"stayButton", "back", "leaveButton"}) {
            SCOPED_TRACE(how + " then " + answer);
            SetUp();
            Ask(how);
            ASSERT_TRUE(CardShows());
            EXPECT_EQ(engine.sceneName(), "Level");
            Vec2 ball = BallAt();
            // The count of fixed steps is compared as well as the ball, since a very slow game
            // could pass a check of the position alone.
            std::uint64_t steps = engine.time().fixedStepCount;
            Frames(30);
            EXPECT_EQ(engine.time().fixedStepCount, steps) << "no play beneath the card";
            EXPECT_EQ(BallAt(), ball);
            EXPECT_EQ(engine.Find("leaveCard")->GetComponent<AlphaGroup>()->alpha, 1) << "faded in";

            if (answer == "back")
                Ask("back");
            else
                ASSERT_TRUE(TapButton(engine, answer));
            // Gives the answer one frame to take effect before the card and the scene are checked.
            Frames(1);
            if (answer == "leaveButton") {
                EXPECT_EQ(engine.sceneName(), "Menu");
                EXPECT_FALSE(CardShows());
                continue;
            }
            EXPECT_FALSE(CardShows());
            EXPECT_EQ(engine.sceneName(), "Level");
            Frames(5);
            // The ball was flying when the card opened, so five frames of resumed play must have
            // moved it.
            EXPECT_NE(BallAt(), ball) << "play goes on where it stood";
        }
    }
}

TEST_F(LeaveLevelTest, AFinishedLevelOrTheDeathScreenLeavesAtOnce) {
    for (bool dead : {false, true}) {
        SetUp();
        if (dead)
            gm->Death();
        else
            gm->isFinish = true;
        Ask("back");  // the home button lies under the death screen
        EXPECT_FALSE(CardShows()) << "dead " << dead;
        EXPECT_EQ(engine.sceneName(), "Menu") << "dead " << dead;
    }
}

class LeaveCardRender : public testing_support::PageRender {
protected:
    testing_support::LevelResources resources;
};

TEST_F(LeaveCardRender, TheCardShowsItsQuestionAndTwoButtonsOverTheDarkenedField) {
    Open(1080, 1920);
    ASSERT_TRUE(testing_support::OpenLevel(engine, testing_support::SmallLevelFixture::kSmallLevel, false));
    Frames(10);
    ASSERT_TRUE(TapButton(engine, "homeButton"));
    // Lets the card fade in before the picture is taken; colours measured halfway through the fade
    // would be too faint.
    Frames(15);
    Shoot("leave_card");
    using namespace testing_support::colours;
    Rect stay = ScreenRect("stayButton"), leave = ScreenRect("leaveButton"), panel = ScreenRect("leavePanel");
    // The channel must be bright and at least half as strong again as the other two. (0.2, 0.6,
    // 0.3) passes, since 0.6 is above 0.45; white fails, since 1 is below 1.5. The white lettering
    // therefore does not count, and half of the button's area is enough.
    auto greenish = [](Color c) { return c.g > 0.5f && c.g > 1.5f * c.r && c.g > 1.5f * c.b; };
    auto reddish = [](Color c) { return c.r > 0.5f && c.r > 1.5f * c.g && c.r > 1.5f * c.b; };
    EXPECT_GT(Share(stay, greenish), 0.5f) << "STAY on green";
    EXPECT_GT(Share(leave, reddish), 0.5f) << "LEAVE on red";
    EXPECT_GT(Count(ScreenRect(FindByPath(engine, "leavePanel/title")), White), 300) << "the question is written";
    EXPECT_LT(stay.x + stay.width, leave.x) << "side by side";
    EXPECT_GT(panel.width, 700);
    // 700 of 1920 pixels is a little over a third of the screen's height.
    EXPECT_LT(panel.height, 700) << "a small card, not a page";
    // Above and below the card the field lies in shade.
    EXPECT_GT(Share({0, 0, 1080, 300}, [](Color c) { return c.r + c.g + c.b < 0.6f; }), 0.9f);
}

}  // namespace
