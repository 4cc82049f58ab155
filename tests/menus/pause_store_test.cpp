// The in-level skill shop of a real level scene: it fades in when letting go pauses the level,
// uses and buys charges through its tiles and popup (tapped by name), and hides on a drag.
#include <gtest/gtest.h>

#include <string>

#include "level/GameManage.h"
#include "level/Timer.h"
#include "menus/Buy.h"
#include "menus/PauseStore.h"
#include "menus/SkillStoreProduct.h"
#include "platform/ui/AlphaGroup.h"
#include "playfield/Ball.h"
#include "playfield/Guard.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "services/Ads.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// Plays a real level and follows the skill shop through its cycle. Letting go of the screen slows
// the level to a pause, and the pause fills the tiles and starts the fade. Using a charge or
// dragging then raises FakeTouch, and the next step resumes the level and hides the shop. The
// tests set coins, charges and upgrade levels in the shared Player and read the result from the
// tiles, the popup, the playfield and the saved profile. SetUp must throw the first ball, since a
// release pauses the level only after that.
class PauseStoreTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;

    void SetUp() override {
        engine.screen().Resize(1080, 1920);
        CreateManagers(engine);
        Client::Instance->activeLevel = 905;
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        Steps(10);
        // The first touch and release throw the aimed ball.
        Touch(3);
        engine.input().Release();
        Steps(3);
    }
    // Leaves the finger down; letting go is up to the caller.
    void Touch(int steps) {
        engine.input().Touch({540, 1500});
        Steps(steps);
    }
    /// Touches, lets go and runs steps until the level pauses; returns their number.
    int Pause() {
        Touch(2);
        engine.input().Release();
        for (int n = 1; n <= 40; ++n) {
            Steps(1);
            if (manager().pause) return n;
        }
        // ASSERT needs a function that returns void, so a level that does not pause is recorded as
        // a failure and 0 is returned.
        ADD_FAILURE() << "the level never paused";
        return 0;
    }
    GameManage& manager() { return *GameManage::Instance; }
    Player& player() { return *Client::Instance->Player; }
    PauseStore& shop() { return *engine.Find("pauseStore")->GetComponent<PauseStore>(); }
    AlphaGroup& panel() { return *shop().fadeGroup; }
    // Goes by the active flag and not by the alpha, which stays at 1 when the shop is hidden.
    bool Showing() { return panel().object().activeSelf(); }
    // Counts from 0, while the tiles' object names count from 1: TileOf(0) is the tile tapped as
    // "skill 1".
    SkillStoreProduct& TileOf(int k) { return *shop().skills->child(std::size_t(k)).GetComponent<SkillStoreProduct>(); }
    Buy& popup() { return *shop().buyInStore->GetComponent<Buy>(); }
    float BackgroundAlpha() { return shop().background->color.a; }
};

TEST_F(PauseStoreTest, LettingGoFadesTheShopInWithEachSkillsChargesAndFace) {
    // Set without a save, so the tiles can have these numbers only from the pause itself.
    player().inventory = {3, 0, 5};
    player().upgrades[2] = 2;
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Pause(), 13);
    ASSERT_TRUE(Showing());
    EXPECT_FALSE(shop().buyInStore->activeSelf());
    EXPECT_EQ(BackgroundAlpha(), 1);
    EXPECT_FLOAT_EQ(panel().alpha, 0.02f);
    const char* counts[] = {"3", "0", "5"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        SkillStoreProduct& tile = TileOf(k);
        EXPECT_EQ(tile.skillCount->text, counts[k]);
        // Tile 1 has no charges and must wear the buying face; the other two have some and must
        // not.
        EXPECT_EQ(tile.image->sprite, k == 1 ? tile.isBuyable : tile.isNotBuyable);
        EXPECT_EQ(tile.skillStatue->sprite, k == 1 ? tile.isNotAvailable : tile.isAvaiable);
    }
    // The path holds the skill's index and then its level plus one: skill 2 at level 2 gives 2/3.
    EXPECT_EQ(TileOf(2).skillImage->sprite.path(), "Skills/2/3");
    // The fade starts at 0.02 and gains 0.02 a step. After 49 steps the sum is 1 on paper, but as
    // a float it is expected to lie just below, so one more step passes 1 and the step after that
    // settles on exactly 1.
    Steps(49);
    EXPECT_LT(panel().alpha, 1);
    Steps(1);
    EXPECT_GE(panel().alpha, 1) << "fully shown about 50 steps after the pause";
    Steps(1);
    EXPECT_EQ(panel().alpha, 1);
    EXPECT_EQ(shop().RunningSequenceCount(), 0u) << "the fade is over";
}

TEST_F(PauseStoreTest, UsingAChargeStartsItsSkillResumesAndLeavesOneFewer) {
    player().inventory = {1, 3, 3};
    player().upgrades = {2, 1, 3, 1, 1, 1, 1};
    Pause();
    // Longer than the fade of about 50 steps, so the shop is fully shown before the tap.
    Steps(60);
    ASSERT_TRUE(TapButton(engine, "skill 1"));
    EXPECT_EQ(player().inventory[0], 0);
    EXPECT_NE(File("userData.json").find(R"("inventory":[0,3,3])"), std::string::npos);
    EXPECT_NEAR(manager().guard->duration, 8, 0.05) << "the guard bar at level 2 rises for 8 seconds";
    EXPECT_NEAR(manager().timer->secondsLeft(), 8, 0.05) << "and the HUD shows it";
    EXPECT_EQ(TileOf(0).image->sprite, TileOf(0).isBuyable) << "the last charge spent: a buy tile at once";
    EXPECT_EQ(TileOf(0).skillCount->text, "0");
    // The tap itself does not end the pause. It raises this flag, and the next step acts on it.
    EXPECT_TRUE(manager().FakeTouch());
    Steps(1);
    EXPECT_FALSE(manager().pause);
    EXPECT_FALSE(Showing()) << "speeding up hides the shop";
    // The background thins out as play speeds up: at a time scale of 0.75 its alpha is 0.5. At
    // full speed it rests at 1/255 and not at 0.
    EXPECT_NEAR(BackgroundAlpha(), (1 - engine.time().timeScale) * 2, 1e-5);
    Steps(26);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.f / 255) << "full speed";

    // The other two tiles start their skills the same way, at their own levels.
    Pause();
    Steps(60);
    ASSERT_TRUE(TapButton(engine, "skill 2"));
    EXPECT_NEAR(manager().tahta->_bulletTime, 3, 0.05) << "bullets at level 1 fire for 3 seconds of play (the store shows 4)";
    EXPECT_EQ(player().inventory[1], 2);
    // Gives the level time to return to full speed, which took about 27 steps above, before it is
    // paused again.
    Steps(30);
    Pause();
    Steps(60);
    ASSERT_TRUE(TapButton(engine, "skill 3"));
    ASSERT_GT(manager().balls->childCount(), 0u);
    EXPECT_EQ(manager().balls->child(0).tag(), "fire");
    EXPECT_NEAR(manager().balls->child(0).GetComponent<Ball>()->_durationFire, 12, 0.05) << "the fire ball at level 3";
    // Each of the three taps took one charge, so {1, 3, 3} has become {0, 2, 2}.
    EXPECT_EQ(player().inventory, (std::array<int, 3>{0, 2, 2}));
}

TEST_F(PauseStoreTest, ATileWithoutChargesOpensThePopupThatBuysAtTheExactPrice) {
    player().inventory = {3, 0, 5};
    player().Ignot = 1499;
    Pause();
    Steps(60);
    ASSERT_TRUE(TapButton(engine, "skill 2"));
    ASSERT_TRUE(shop().buyInStore->activeSelf());
    EXPECT_EQ(popup().price->text, "1500");
    // Skill index 1 at level 1, so the picture is 1/2 by the same rule as on the tiles.
    EXPECT_EQ(popup().skillImage->sprite.path(), "Skills/1/2");
    EXPECT_FALSE(popup().buyButton->interactable) << "one coin short";
    ASSERT_TRUE(TapButton(engine, "adsButton"));
    EXPECT_EQ(Ads::Instance->pendingReward(), "skill");
    EXPECT_EQ(Ads::Instance->pendingRewardCount(), 1);

    player().Ignot = 1500;
    // The new coins were set without a save, so the tile is tapped again to have the popup weigh
    // them against the price.
    ASSERT_TRUE(TapButton(engine, "skill 2"));
    EXPECT_TRUE(popup().buyButton->interactable);
    ASSERT_TRUE(TapButton(engine, "buyButton"));
    // Exactly the price is enough: 1500 coins fall to 0 and the charges rise from 0 to 3.
    EXPECT_EQ(player().Ignot, 0);
    EXPECT_EQ(player().inventory[1], 3);
    EXPECT_TRUE(shop().buyInStore->activeSelf()) << "the popup stays open";
    EXPECT_EQ(TileOf(1).skillCount->text, "3");
    EXPECT_EQ(TileOf(1).image->sprite, TileOf(1).isNotBuyable);
    EXPECT_TRUE(manager().pause) << "buying does not resume";
}

TEST_F(PauseStoreTest, ADragOverTheShopResumesAndHidesIt) {
    Pause();
    Steps(60);
    // The first touch only sets where the finger is; the move of 100 pixels below makes it a drag.
    engine.input().Touch({300, 1000});
    Frames(1);
    EXPECT_TRUE(manager().pause) << "a finger alone keeps the pause";
    EXPECT_TRUE(Showing());
    engine.input().Touch({400, 1000});
    // The drag is noticed in a frame, even while paused, but the pause ends only with the next
    // step.
    Frames(1);
    EXPECT_TRUE(manager().FakeTouch());
    Steps(1);
    EXPECT_FALSE(manager().pause);
    EXPECT_FALSE(Showing());
    EXPECT_FLOAT_EQ(panel().alpha, 1) << "hiding leaves the alpha";
    // So a save while hidden still refreshes the tiles.
    player().inventory[2] = 9;
    // Once the shop has been shown, a save reaches its tiles even while it is hidden.
    player().Update();
    EXPECT_EQ(TileOf(2).skillCount->text, "9");
}

TEST_F(PauseStoreTest, ASecondPauseRestartsTheFadeAndOnlyOneRuns) {
    Pause();
    Steps(20);
    // Twenty steps bring the alpha to about 0.42, well clear of the 0.02 it must fall back to.
    EXPECT_GT(panel().alpha, 0.3f);
    shop().OnPause();
    EXPECT_FLOAT_EQ(panel().alpha, 0.02f);
    EXPECT_EQ(shop().RunningSequenceCount(), 1u);
    Steps(1);
    // Had the first fade gone on beside the second, one step would have added 0.04 and given 0.06.
    EXPECT_FLOAT_EQ(panel().alpha, 0.04f);
}

TEST_F(PauseStoreTest, BeforeTheFirstPauseSavesLeaveTheTilesAlone) {
    player().inventory[0] = 7;
    player().Update();
    // The text stays empty because the tiles are first filled by a pause.
    EXPECT_EQ(TileOf(0).skillCount->text, "");
    EXPECT_FALSE(Showing());
}

TEST_F(PauseStoreTest, AFinishedLevelShowsNoShop) {
    // Set before the release: the level still pauses, but the shop must not answer that pause.
    manager().isFinish = true;
    Pause();
    EXPECT_FALSE(Showing());
    float alpha = BackgroundAlpha();
    // Calls the shop's handlers directly, to show that neither brings it up nor moves the
    // background once the level is finished.
    shop().OnChange();
    shop().LocalUpdate();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(BackgroundAlpha(), alpha) << "frozen where it was";
    shop().OnRunning();
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.f / 255) << "running still acts";
}

}  // namespace
