// What a tap that cannot be answered gives back (a locked tile, an upgrade out of reach: a shake and
// the refused sound), a bomb's jolt of the field, and the reduced-motion switch that stills them and
// the pages' fades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "menus/PageOpening.h"
#include "platform/audio/NullAudio.h"
#include "platform/render/Camera.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "playfield/Bomba.h"
#include "profile/Client.h"
#include "profile/GameSettings.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// Checks what the player sees and hears when a tap is refused or a bomb goes off, with motion as
// usual and with motion reduced. The setting is made first, then the menu or level is opened, the
// object's resting place noted and the action taken; Watch or a loop of steps then follows the
// movement. Sound is judged by what the recording audio device was asked to play. In both modes an
// object must end exactly where it began.
class MotionFeedbackTest : public testing_support::ProfileFixture {
protected:
    // Made with the fixture, before a test creates the managers; Refusals reads its records.
    NullAudio device{NullAudio::kTestRecords};

    // May be called more than once in a test. Each call loads the menu anew, so objects found
    // before it must be looked up again. The progress is set before the load because the map is
    // built from it.
    void OpenMenu(std::vector<Level> progress) {
        engine.screen().Resize(1080, 1920);
        ASSERT_TRUE(testing_support::BonusTakenToday());
        CreateManagers(engine);
        Client::Instance->LevelData->levels = std::move(progress);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(1);
    }
    // Counts over the device's whole life, so a test that taps repeatedly compares with the number
    // before the tap.
    int Refusals() {
        int n = 0;
        for (const auto& play : device.plays()) n += play.clip == "Sounds/refused";
        return n;
    }
    /// The largest distance from `place` the object reaches over `frames` frames, and where it ends.
    std::pair<float, Vec2> Watch(const Object& o, Vec2 place, int frames) {
        // The distance is sampled after each frame, so `place` has to be taken before the tap that
        // starts the movement.
        float farthest = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            farthest = std::max(farthest, Vec2::Distance(o.localPosition(), place));
        }
        return {farthest, o.localPosition()};
    }
};

TEST_F(MotionFeedbackTest, ALockedTileTappedShakesWithTheRefusedSoundAndStaysLocked) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        SetReducedMotion(reduced);
        // Level 1 is passed and level 2 is the next to play, which leaves level 3, beyond the end
        // of the list, locked.
        OpenMenu({Level(true, 2), Level(false, 0)});
        Object& tile = *engine.Find("level 3");
        Vec2 place = tile.localPosition();
        int before = Refusals();
        ASSERT_TRUE(TapButton(engine, "level 3"));
        // The sound is expected in both modes; reducing motion takes away the shake alone.
        EXPECT_EQ(Refusals(), before + 1);
        auto [farthest, end] = Watch(tile, place, 40);
        if (reduced)
            EXPECT_EQ(farthest, 0) << "it stands still";
        else
            EXPECT_GT(farthest, 5) << "it shakes";
        // An exact comparison: the shake has to restore the stored place, not merely come near it.
        EXPECT_EQ(end, place) << "and is back in its place";
        EXPECT_EQ(engine.sceneName(), "Menu") << "still locked";
        // A locked tile has no click handler, so the refusal must reach it by another way than a
        // click.
        EXPECT_EQ(tile.GetComponent<Button>()->clickHandlerCount(), 0u);
    }
    // An open tile is no refusal.
    int before = Refusals();
    ASSERT_TRUE(TapButton(engine, "level 2"));
    EXPECT_EQ(Refusals(), before);
    EXPECT_EQ(engine.sceneName(), "Level");
}

TEST_F(MotionFeedbackTest, AnUpgradeOutOfReachShakesWithTheRefusedSoundAndSpendsNothing) {
    OpenMenu({Level(false, 0)});
    Player& player = *Client::Instance->Player;
    player.Ignot = 10;
    Client::Instance->OpenUpdateStore(1);
    // Lets the page's opening fade end before the button's place is noted.
    Frames(12);
    Object& button = *engine.Find("upgradeButton");
    // The button is disabled, yet the tap on it must still be noticed and answered.
    ASSERT_FALSE(button.GetComponent<Button>()->interactable);
    Vec2 place = button.localPosition();
    ASSERT_TRUE(TapButton(engine, "upgradeButton"));
    EXPECT_EQ(Refusals(), 1);
    auto [farthest, end] = Watch(button, place, 40);
    EXPECT_GT(farthest, 5);
    EXPECT_EQ(end, place);
    EXPECT_EQ(player.Ignot, 10);
    // The upgrade asked for has index 1 and must stay at level 1, just as the 10 coins must stay.
    EXPECT_EQ(player.upgrades[1], 1);
    EXPECT_NE(engine.Find("upgradeButton"), nullptr) << "the page stays open";
}

TEST_F(MotionFeedbackTest, ABombsBlastJoltsTheFieldAndPutsTheCameraBack) {
    testing_support::LevelResources resources;
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        SetReducedMotion(reduced);
        engine.screen().Resize(1080, 1920);
        ASSERT_TRUE(testing_support::OpenLevel(engine, 905, false));
        Steps(6);
        Bomba* bomb = nullptr;
        // Searches all the blocks and keeps the last bomb it meets; the ASSERT below guards
        // against a level without one.
        for (auto& block : GameManage::Instance->_gameScreen->blockParent->children())
            if (auto* b = block->GetComponent<Bomba>()) bomb = b;
        ASSERT_NE(bomb, nullptr);
        Object& camera = Camera::Main(engine)->object();
        // The camera has to start at the origin, because the loop below takes the length of its
        // position as the size of the jolt.
        ASSERT_EQ(camera.localPosition(), (Vec2{0, 0}));
        bomb->Hit(0);
        float farthest = 0;
        // The 30 steps cover the whole jolt, so that the camera is back at the origin when they
        // end.
        for (int i = 0; i < 30; ++i) {
            Steps(1);
            farthest = std::max(farthest, camera.localPosition().Length());
        }
        if (reduced)
            EXPECT_EQ(farthest, 0);
        else
            EXPECT_GT(farthest, 0.05f) << "a jolt";
        EXPECT_LT(farthest, 0.2f) << "a little";
        EXPECT_EQ(camera.localPosition(), (Vec2{0, 0}));
    }
}

TEST_F(MotionFeedbackTest, PagesFadeInUnlessMotionIsReduced) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        SetReducedMotion(reduced);
        OpenMenu({Level(false, 0)});
        ASSERT_TRUE(TapButton(engine, "skinStoreButton"));
        Object& page = *engine.Find("skinStorePage");
        // Read straight after the tap, before the test runs another frame, since the fade would
        // soon hide the difference between the modes.
        float shown = page.GetComponent<AlphaGroup>()->alpha;
        if (reduced)
            EXPECT_EQ(shown, 1);
        else
            EXPECT_LT(shown, 0.8f) << "fading in";
        // Twelve frames are enough for the fade; from here on both modes must look the same.
        Frames(12);
        EXPECT_EQ(page.GetComponent<AlphaGroup>()->alpha, 1);
        EXPECT_FALSE(page.GetComponent<PageOpening>()->opening());
    }
}

TEST_F(MotionFeedbackTest, TheMotionSwitchKeepsReducedMotionInTheSettings) {
    OpenMenu({Level(false, 0)});
    EXPECT_FALSE(ReducedMotion()) << "a desktop asks for no less";
    ASSERT_TRUE(TapButton(engine, "motionButton"));
    EXPECT_TRUE(ReducedMotion());
    // Searches for the one entry instead of comparing the file, so other settings may stand beside
    // it.
    EXPECT_NE(File("settings.json").find("\"reducedMotion\":true"), std::string::npos) << File("settings.json");
    // The tint shows motion, not its reduction: with ReducedMotion true the button is dimmed.
    EXPECT_FLOAT_EQ(engine.Find("motionButton")->GetComponent<Image>()->color.r, 0.5f) << "grey: motion is off";
    ASSERT_TRUE(TapButton(engine, "motionButton"));
    EXPECT_FALSE(ReducedMotion());
}

}  // namespace
