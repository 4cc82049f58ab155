// Auto-play in the level scene: the dial's texts, spending the allowance only while auto-play
// steers, running out, launching the held ball, saving what a lost or left level spent, the
// whole run's auto-play, and the control's two buttons, the second earning time through a
// scripted rewarded ad.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "level/GameManage.h"
#include "menus/LevelAutoControl.h"
#include "platform/physics/Body.h"
#include "platform/records/RecordRead.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "services/Ads.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

// Fractions are cut, not rounded: 59.9 stays "0:59", and 125.7 gives 125 whole seconds, 2 × 60 +
// 5, so "2:05". From 3600 seconds on only whole hours show, so 7199 is still "1h", and from 1000
// hours (3,600,000 seconds) the text is "∞".
TEST(AutoCountText, MinutesAndTwoDigitSecondsThenWholeHoursThenInfinity) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The cases sit close on both sides of each change of format. 3599999 is below 2^24, so a
    // float holds it exactly and the case really lies one second short of "∞".
    for (Case c : {Case{9.5f, "0:09"}, Case{10.0f, "0:10"}, Case{125.7f, "2:05"}, Case{59.9f, "0:59"}, Case{60.0f, "1:00"},
                   Case{0.0f, "0:00"}, Case{3599.9f, "59:59"}, Case{3600.5f, "1h"}, Case{7199, "1h"}, Case{3599999, "999h"},
                   Case{3600000, "∞"}, Case{1e30f, "∞"}})
        EXPECT_EQ(LevelAutoControl::CountText(c.seconds), c.text) << c.seconds;
}

constexpr int kSmallLevel = 905;  // five bricks in two rows

class AutoControlTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;
    testing_support::ScriptedAds service;
    // Holds the address of the scripted ads, so it is declared after them and is destroyed before
    // them.
    testing_support::InstalledSdks installed{&service, nullptr, nullptr, nullptr};
    // Not owned, and null until Open; each Open points it at the manager of the newly loaded
    // scene.
    GameManage* gm = nullptr;

    /// The level scene with this allowance, after the manager's warm-up and the step in which a
    /// ball held under auto-play leaves.
    void Open(bool on, float seconds) {
        engine.screen().Resize(1080, 1920);
        CreateManagers(engine);
        // The level number and the allowance are set before the load, so the scene starts with
        // them rather than with what an earlier case left behind.
        Client::Instance->activeLevel = kSmallLevel;
        allowance() = AutoClass(on, seconds);
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        gm = GameManage::Instance.get();
        // Auto-play may already spend in these steps, up to 8 × 0.02 = 0.16 seconds. Tests
        // therefore read the allowance after Open instead of counting on the value they passed in.
        Steps(8);
    }
    // A reference to the client's own record: what a test writes here is what the control reads
    // and spends in its next step.
    AutoClass& allowance() { return *Client::Instance->Auto; }
    // Looked up by name on each call, because a test may open the level more than once and the old
    // scene's control is then gone.
    LevelAutoControl& control() { return *engine.Find("autoControl")->GetComponent<LevelAutoControl>(); }
    Image& image() { return *control().image; }
    bool CountShown() { return control().count->object().activeSelf(); }
    std::string Count() { return control().count->text; }
    std::string Saved() { return File("auto.json"); }
    // Needs Open first. The assertion at its end leaves only this helper, not the test that called
    // it. Tests that play on set the lives back to 3 before they call Continue.
    void LoseTheLastLife() {
        Client::Instance->Player->can = 1;
        for (auto& ball : gm->balls->children()) engine.Destroy(*ball);
        Steps(2);
        ASSERT_TRUE(gm->deathScreen->activeSelf());
    }
};

// Fifty steps make one second, so a step costs 0.02 seconds.
TEST_F(AutoControlTest, WhileItSteersItShowsTheTimeLeftAndSpendsAStepEachStep) {
    Open(true, 125.72f);
    ASSERT_TRUE(gm->tahta->AutoSteers());
    EXPECT_TRUE(CountShown());
    EXPECT_FALSE(image().object().activeSelf());
    // At most 0.16 of the 125.72 seconds is gone by now, so at least 125.56 is left and the dial
    // still reads "2:05".
    float before = allowance().autotime;
    EXPECT_EQ(Count(), "2:05");
    Steps(50);
    // The tolerance leaves room for the rounding that adds up over fifty float steps.
    EXPECT_NEAR(allowance().autotime, before - 1, 1e-3f) << "a second of game time per 50 steps, whatever the time scale";
    EXPECT_EQ(Count(), LevelAutoControl::CountText(allowance().autotime));
    EXPECT_FALSE(Exists("auto.json")) << "nothing is saved while the level runs";
}

// Spending pauses in these moments but the switch stays on, so auto-play can go on afterwards
// without another tap.
TEST_F(AutoControlTest, NothingIsSpentWhileAutoPlayDoesNotSteer) {
    enum class Moment { FingerSteers, Won, Dead };
    struct Case {
        const char* what;
        Moment moment;
    };
    for (Case c : {Case{"a finger steers", Moment::FingerSteers}, Case{"the level is won and its results are up", Moment::Won},
                   Case{"the death screen is up", Moment::Dead}}) {
        SCOPED_TRACE(c.what);
        Open(true, 100);
        if (c.moment == Moment::FingerSteers) TouchAt({540, 700});
        // The flag is set by hand, so no brick has to be broken to reach the won state.
        if (c.moment == Moment::Won) gm->isFinish = true;
        if (c.moment == Moment::Dead) LoseTheLastLife();
        Steps(2);  // the manager reads the screen after the control has spent its step
        float before = allowance().autotime;
        // Steering for 200 steps would cost 4 seconds. The comparison is exact because not even
        // one step may be charged.
        Steps(200);
        EXPECT_EQ(allowance().autotime, before);
        EXPECT_TRUE(allowance().autoisActive);
        // The finger stays down through the steps above; without this it would still be steering
        // in the next case.
        Lift();
    }
}

TEST_F(AutoControlTest, AutoPlayLaunchesTheHeldBallItself) {
    enum class Held { FirstBall, NewLevel, LostBall, Continued };
    struct Case {
        const char* when;
        Held held;
    };
    for (Case c : {Case{"the level's first ball", Held::FirstBall}, Case{"after next or retry", Held::NewLevel},
                   Case{"after a lost ball", Held::LostBall}, Case{"after continuing from the death screen", Held::Continued}}) {
        SCOPED_TRACE(c.when);
        Open(true, 100);
        if (c.held == Held::NewLevel) gm->StartLevel();
        if (c.held == Held::LostBall) {
            // The balls go as in LoseTheLastLife, but the lives are not lowered to 1 first, so
            // play goes on with a new held ball.
            for (auto& ball : gm->balls->children()) engine.Destroy(*ball);
            Steps(2);
        }
        if (c.held == Held::Continued) {
            LoseTheLastLife();
            Client::Instance->Player->can = 3;
            gm->Continue();
        }
        Steps(8);  // a new level warms up for six steps
        // The three checks belong together: nothing waits to be aimed, exactly one ball exists,
        // and it moves upward.
        EXPECT_FALSE(gm->tahta->isAimable);
        ASSERT_EQ(gm->balls->childCount(), 1u);
        EXPECT_GT(gm->balls->child(0).GetComponent<Body>()->velocity().y, 0) << "the ball is on its way";
    }
}

TEST_F(AutoControlTest, TheTimeSpentInALostOrLeftLevelIsSaved) {
    for (bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "lost" : "left for the menu");
        // The file written in the first round would otherwise satisfy the second round even if
        // leaving for the menu saved nothing.
        std::filesystem::remove(folder.path / "auto.json");
        Open(true, 100);
        Steps(100);
        if (lost)
            LoseTheLastLife();
        else
            ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        // A hundred steps cost 2 seconds, leaving about 98 of 100 at most. This makes sure that
        // time was really spent, so the file is not compared with an untouched allowance.
        ASSERT_LT(allowance().autotime, 98.1f);
        AutoClass saved;
        ASSERT_TRUE(ReadRecord(Saved(), saved)) << Saved();
        // Exact equality: the number written to the file must read back as the very same float.
        EXPECT_EQ(saved.autotime, allowance().autotime);
        EXPECT_TRUE(saved.autoisActive);
    }
}

TEST_F(AutoControlTest, AWholeRunsAutoPlayShowsInfinitySpendsNothingAndNeverReachesTheFile) {
    Open(false, 42);
    allowance().PlayTheWholeRun();
    gm->SetFakeTouch(true);
    Steps(100);
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(Count(), "∞");
    // A timed allowance would have fallen by 2 seconds to 40 in these steps.
    EXPECT_EQ(allowance().autotime, 42);
    LoseTheLastLife();  // a lost level saves the allowance
    // The text is compared whole, so the order of the keys and the form "42.0" count too. The file
    // says off although auto-play is on at this moment.
    EXPECT_EQ(Saved(), R"({"autoisActive":false,"autotime":42.0})") << "the player's own";
    Client::Instance->Player->can = 3;
    gm->Continue();
    ASSERT_TRUE(testing_support::TapButton(engine, "autoButton"));
    EXPECT_FALSE(allowance().autoisActive) << "the switch ends it";
    EXPECT_FALSE(allowance().wholeRun());
    Steps(2);
    EXPECT_FALSE(CountShown());
    EXPECT_EQ(image().sprite, control().auto_) << "the player's own 42 seconds are offered";
}

TEST_F(AutoControlTest, SwitchedOffItShowsTheAutoPictureAgain) {
    Open(true, 30);
    // Switched off in the record and not through the button, so the control has to notice the
    // change in its own next step.
    allowance().autoisActive = false;
    float left = allowance().autotime;
    Steps(1);
    EXPECT_FALSE(CountShown());
    EXPECT_TRUE(image().object().activeSelf());
    EXPECT_EQ(image().sprite, control().auto_);
    EXPECT_EQ(allowance().autotime, left);
}

TEST_F(AutoControlTest, AHundredthOfASecondRunsOutInOneStepAndTheAdPictureFollowsOneStepLater) {
    Open(true, 30);
    // Less than one step's 0.02 seconds: the next step leaves about -0.01, and an allowance below
    // 0 is used up.
    allowance().autotime = 0.01f;
    Steps(1);
    EXPECT_FALSE(allowance().autoisActive) << "it switched itself off";
    EXPECT_LT(allowance().autotime, 0);
    EXPECT_EQ(image().sprite, control().adsSprite);
    EXPECT_FALSE(image().object().activeSelf());
    Steps(1);
    EXPECT_TRUE(image().object().activeSelf());
    EXPECT_FALSE(CountShown());
    EXPECT_EQ(image().sprite, control().adsSprite);
}

// Used up means below 0, not at 0: -3 turns a switched-on allowance off and shows the ad picture,
// while exactly 0 keeps the ordinary one.
TEST_F(AutoControlTest, ANegativeAllowanceSwitchesOffBeforeTheFirstStepAndZeroIsNotUsedUp) {
    Open(true, -3);
    EXPECT_FALSE(allowance().autoisActive);
    EXPECT_EQ(image().sprite, control().adsSprite);
    EXPECT_FALSE(CountShown());
    Open(false, 0);
    EXPECT_EQ(image().sprite, control().auto_) << "the scene's picture stays at exactly 0";
}

TEST_F(AutoControlTest, WhileItsPictureOffersTheAdTheAdButtonBesideItIsHidden) {
    auto adButtonShown = [&] {
        // A button that no longer exists counts as hidden, just like one that is switched off.
        Button* button = control().adButton.get();
        return button && button->object().activeSelf();
    };
    Open(true, 30);
    EXPECT_TRUE(adButtonShown()) << "time left: the button earns more";
    allowance().autotime = 0.01f;
    // One step uses the time up and the next shows the picture; the third is to spare.
    Steps(3);
    ASSERT_TRUE(image().object().activeSelf());
    ASSERT_EQ(image().sprite, control().adsSprite);
    EXPECT_FALSE(adButtonShown()) << "used up in play: one offer of the ad, not two";

    Open(false, -3);
    EXPECT_FALSE(adButtonShown()) << "used up before the level";
    // The tap can only show an ad that is ready, so initialisation comes first, then a frame, then
    // the finished load.
    service.CompleteInitialization();
    Frames(1);
    service.rewarded().FinishLoad();
    ASSERT_TRUE(testing_support::TapButton(engine, "autoButton")) << "the picture itself asks for the ad";
    ASSERT_EQ(service.rewarded().shows, 1);
    service.rewarded().EarnReward();
    Frames(1);
    Steps(2);
    EXPECT_TRUE(CountShown());
    EXPECT_TRUE(adButtonShown()) << "time earned: the button is back";
}

TEST_F(AutoControlTest, ItsButtonsSwitchAutoPlayAndEarnFiveMinutesThroughTheAd) {
    // With 42 seconds left the taps switch auto-play on and off instead of asking for the ad, and
    // the separate ad button is there to be tapped later.
    Open(false, 42);
    ASSERT_TRUE(testing_support::TapButton(engine, "autoButton"));
    EXPECT_TRUE(allowance().autoisActive);
    EXPECT_NE(Saved().find("\"autoisActive\":true"), std::string::npos) << "the switch saves";
    ASSERT_TRUE(testing_support::TapButton(engine, "autoButton"));
    EXPECT_FALSE(allowance().autoisActive);

    service.CompleteInitialization();
    Frames(1);
    service.rewarded().FinishLoad();
    // A negative start tells the two sums apart: adding to -1 would give 299, while starting from
    // 0 gives 300. The tolerance of 0.05 below covers two steps of 0.02.
    allowance().autotime = -1;
    ASSERT_TRUE(testing_support::TapButton(engine, "autoAdButton"));
    ASSERT_EQ(service.rewarded().shows, 1);
    service.rewarded().EarnReward();
    Frames(1);
    EXPECT_NEAR(allowance().autotime, 300, 0.05f) << "from 0, not from below (less the step since)";
    EXPECT_TRUE(allowance().autoisActive) << "the ad's callback switches auto-play on";
    Steps(2);
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(Count(), LevelAutoControl::CountText(allowance().autotime));
}

}  // namespace
