// A player's road through the stores and into a level, headless and by taps alone: skins bought
// and selected in the store are the ones level 1 is played in.
#include <gtest/gtest.h>

#include <string>

#include "level/GameManage.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

class StoreToLevelTest : public testing_support::ProfileFixture {};

// Each skin is chosen through a different tab of the one store page, then followed into level 1 by
// its sprite path.
TEST_F(StoreToLevelTest, SkinsBoughtAndSelectedInTheStoreDressLevelOne) {
    engine.screen().Resize(1080, 1920);
    // Has to come before the menu loads: with today's bonus still to take, the daily bonus page is
    // what meets the player there.
    ASSERT_TRUE(testing_support::BonusTakenToday());
    CreateManagers(engine);
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    Frames(1);
    Player& player = *Client::Instance->Player;
    // Put straight into the player's lists, nm3 and az count as owned, so one tap on their action
    // button selects them.
    player.ballskin.push_back("nm3");  // as a watched ad would give it
    player.tusskin.push_back("az");

    ASSERT_TRUE(TapButton(engine, "skinStoreButton"));
    ASSERT_TRUE(TapButton(engine, "nm3/action"));
    ASSERT_TRUE(TapButton(engine, "Tahtalar tab"));
    // mor is not owned yet, so its button is tapped twice: this tap buys, the next one selects.
    ASSERT_TRUE(TapButton(engine, "mor/action"));
    EXPECT_EQ(player.Ignot, 2000);
    ASSERT_TRUE(TapButton(engine, "mor/action"));
    ASSERT_TRUE(TapButton(engine, "Tuslar tab"));
    ASSERT_TRUE(TapButton(engine, "az/action"));
    ASSERT_TRUE(TapButton(engine, "Arkaplanlar tab"));
    ASSERT_TRUE(TapButton(engine, "Arkamavi/action"));
    EXPECT_EQ(player.selectedobject, (std::array<int, 4>{1, 1, 1, 1}));
    ASSERT_TRUE(TapButton(engine, "closeButton"));

    ASSERT_TRUE(TapButton(engine, "level 1"));
    Frames(2);
    ASSERT_EQ(engine.sceneName(), "Level");
    GameManage& manager = *GameManage::Instance;
    EXPECT_EQ(manager.tahta->object().GetComponent<SpriteRenderer>()->sprite.path(), "Tahtalar/mor/mor");
    // Stops the test here when there are no balls, since the next check reads child 0.
    ASSERT_GT(manager.balls->childCount(), 0u);
    EXPECT_EQ(manager.balls->child(0).GetComponent<SpriteRenderer>()->sprite.path(), "Toplar/nm3/nm3");
    EXPECT_EQ(engine.Find("background")->GetComponent<SpriteRenderer>()->sprite.path(), "Arkaplanlar/Arkamavi/Arkamavi");
    // rfind from position 0 can match only at the start, so this is a prefix test: any sprite in
    // the az folder passes.
    EXPECT_EQ(engine.Find("touchControl")->GetComponent<Image>()->sprite.path().rfind("Tuslar/az/az/", 0), 0u)
        << engine.Find("touchControl")->GetComponent<Image>()->sprite.path();
}

}  // namespace
