// The level's auto-play control: its countdown texts, spending the allowance in game time,
// running out, and its two buttons, the second earning time through a scripted rewarded ad.
#include <gtest/gtest.h>

#include <string>

#include "menus/LevelAutoControl.h"
#include "menus/Navigator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuild.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "scenes/level/AutoPlayControl.h"
#include "services/Ads.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

// The fraction of a second is dropped, not rounded: 125.7 is two minutes and 5.7 seconds, so
// "2:05", and 59.9 stays "0:59". Minutes do not roll over into hours, and for 1e30 they stop at
// the largest int, 2147483647, with 59 seconds beside them.
TEST(AutoCountText, MinutesThenTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c : {Case{9.5f, "0:09"}, Case{10.0f, "0:10"}, Case{125.7f, "2:05"}, Case{59.9f, "0:59"}, Case{60.0f, "1:00"},
                   Case{0.0f, "0:00"}, Case{3600.5f, "60:00"}, Case{1e30f, "2147483647:59"}})
        EXPECT_EQ(LevelAutoControl::CountText(c.seconds), c.text) << c.seconds;
}

class AutoControlTest : public testing_support::ProfileFixture {
protected:
    testing_support::ScriptedAds service;
    // Declared after `service` because it takes its address; members are destroyed in reverse
    // order, so it also goes first. The other three slots stay empty.
    testing_support::InstalledSdks installed{&service, nullptr, nullptr, nullptr};

    /// The control in the level's safe area, with this allowance; it starts with the first step.
    void Open(bool on, float seconds) {
        engine.screen().Resize(1080, 1920);
        Load([](Engine& e) {
            CreateManagers(e);
            Ref<Navigator> navigator(&e.CreateObject("Navigator").AddComponent<Navigator>());
            Object& canvas = Canvas::Create(e).object();
            BuildAutoPlayControl(CreateStretchedUi(canvas, "SafeArea").object(), navigator);
        });
        // Set after the scene is built and before its first step, so the control starts from these
        // values. The step that follows already counts: an allowance of 125.72 that is switched on
        // reads 125.70 when Open returns.
        allowance() = AutoClass(on, seconds);
        Steps(1);
    }
    // A reference to the live record, so a test that writes here changes what the control reads in
    // its next step.
    AutoClass& allowance() { return *Client::Instance->Auto; }
    LevelAutoControl& control() { return *engine.Find("autoControl")->GetComponent<LevelAutoControl>(); }
    Image& image() { return *control().image; }
    bool CountShown() { return control().count->object().activeSelf(); }
    std::string Count() { return control().count->text; }
};

TEST_F(AutoControlTest, WhileOnItShowsTheTimeLeftAndSpendsAStepEachStep) {
    Open(true, 125.72f);
    EXPECT_TRUE(CountShown());
    EXPECT_FALSE(image().object().activeSelf());
    EXPECT_NEAR(allowance().autotime, 125.70f, 1e-4f);
    EXPECT_EQ(Count(), "2:05");
    // Each step spends 0.02 s, so 50 steps take 125.70 to 124.70. The tolerance is wider than
    // above because rounding adds up over 50 subtractions.
    Steps(50);
    EXPECT_NEAR(allowance().autotime, 124.70f, 1e-3f) << "a second of game time per 50 steps, whatever the time scale";
    EXPECT_EQ(Count(), "2:04");
    EXPECT_FALSE(Exists("auto.json")) << "the control never saves the allowance";
}

TEST_F(AutoControlTest, SwitchedOffItShowsTheAutoPictureAgain) {
    Open(true, 30);
    allowance().autoisActive = false;
    Steps(1);
    EXPECT_FALSE(CountShown());
    EXPECT_TRUE(image().object().activeSelf());
    EXPECT_EQ(image().sprite, control().auto_);
    // 30 less the single step inside Open; the step taken while switched off spent nothing.
    EXPECT_FLOAT_EQ(allowance().autotime, 29.98f);
}

TEST_F(AutoControlTest, AHundredthOfASecondRunsOutInOneStepAndTheAdPictureFollowsOneStepLater) {
    // Opened switched off, so that Open's own step spends nothing and the next one takes 0.01 to
    // about -0.01.
    Open(false, 0.01f);
    allowance().autoisActive = true;
    Steps(1);
    EXPECT_FALSE(allowance().autoisActive) << "it switched itself off";
    EXPECT_LT(allowance().autotime, 0);
    EXPECT_EQ(image().sprite, control().adsSprite);
    // The sprite changes in the step that runs out, but the picture stays hidden until the next
    // step finds auto-play off.
    EXPECT_FALSE(image().object().activeSelf());
    Steps(1);
    EXPECT_TRUE(image().object().activeSelf());
    EXPECT_FALSE(CountShown());
    EXPECT_EQ(image().sprite, control().adsSprite);
}

TEST_F(AutoControlTest, ANegativeAllowanceSwitchesOffBeforeTheFirstStepAndZeroIsNotUsedUp) {
    Open(true, -3);
    EXPECT_FALSE(allowance().autoisActive);
    EXPECT_EQ(image().sprite, control().adsSprite);
    EXPECT_FALSE(CountShown());
    Open(false, 0);
    EXPECT_EQ(image().sprite, control().auto_) << "the scene's picture stays at exactly 0";
}

TEST_F(AutoControlTest, ItsButtonsSwitchAutoPlayAndEarnFiveMinutesThroughTheAd) {
    Open(false, 42);
    ASSERT_TRUE(testing_support::TapButton(engine, "autoButton"));
    EXPECT_TRUE(allowance().autoisActive);
    EXPECT_NE(File("auto.json").find("\"autoisActive\":true"), std::string::npos) << "the switch saves";
    // Switched off again, so that only the ad's reward can account for auto-play being on at the
    // end.
    ASSERT_TRUE(testing_support::TapButton(engine, "autoButton"));
    EXPECT_FALSE(allowance().autoisActive);

    // The order matters: initialisation completes, a frame runs, and only then is the rewarded
    // ad's load finished, all before the tap that must show it.
    service.CompleteInitialization();
    Frames(1);
    service.rewarded().FinishLoad();
    // Below zero on purpose: adding 300 to -1 would give 299, well outside the tolerance below.
    allowance().autotime = -1;
    ASSERT_TRUE(testing_support::TapButton(engine, "autoAdButton"));
    ASSERT_EQ(service.rewarded().shows, 1);
    service.rewarded().EarnReward();
    Frames(1);
    EXPECT_NEAR(allowance().autotime, 300, 0.05f) << "from 0, not from below (less the step since)";
    EXPECT_TRUE(allowance().autoisActive) << "the ad's callback switches auto-play on";
    Steps(1);
    EXPECT_TRUE(CountShown());
    // At least one step has been spent, so a little under 300 seconds is left, and the dropped
    // fraction makes that 4:59.
    EXPECT_EQ(Count(), "4:59");
}

}  // namespace
