/*
 * Checks how the profile holder loads its records and how purchases and upgrades change, save and
 * announce them. MakeClient loads a scene with a Client; the tests then act on its Player and
 * compare the values in memory with the files in the fixture's data folder. A first launch leaves
 * userData.json unwritten, so its presence later proves that a save took place.
 */
#include <gtest/gtest.h>

#include "profile/Client.h"
#include "services/AnalyticsManager.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;
using testing_support::ProfileFixture;

namespace {

class ClientTest : public ProfileFixture {
protected:
    // The reference stays good across a scene change, because the holder outlives the scene it was
    // created in.
    Client& MakeClient() {
        Load([](Engine& e) { e.CreateObject("client").AddComponent<Client>(); });
        return *Client::Instance;
    }
};

TEST_F(ClientTest, FirstLaunchLoadsDefaultsAndWritesOnlyTheLevelProgress) {
    testing_support::CapturedLog log;
    Client& client = MakeClient();
    EXPECT_EQ(client.Player->Ignot, 3000);
    EXPECT_EQ(client.Player->can, 3);
    EXPECT_EQ(client.Player->inventory, (std::array<int, 3>{3, 3, 3}));
    EXPECT_EQ(client.LevelData->levels->size(), 1u);
    EXPECT_EQ(client.activeLevel, 3);
    EXPECT_EQ(client.star, 0);
    EXPECT_EQ(File("levelData.json"), R"({"totalLevel":10,"levels":[{"isFinish":false,"Stars":0}]})");
    EXPECT_FALSE(Exists("userData.json"));
    EXPECT_FALSE(Exists("auto.json"));
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Girdi"), log.lines.end());
}

TEST_F(ClientTest, ReloadedSceneKeepsTheHolderAndItsRecords) {
    Client& client = MakeClient();
    client.Player->Ignot = 77;  // unsaved change: a second holder must not reload over it
    auto* first = &client;
    engine.LoadSceneNow([](Engine& e) { e.CreateObject("client").AddComponent<Client>(); });
    Frames(1);
    // The address is compared as well as the coins, so a new holder with copied records would not
    // pass.
    EXPECT_EQ(Client::Instance.get(), first);
    EXPECT_EQ(Client::Instance->Player->Ignot, 77);
}

TEST_F(ClientTest, BuySkillNeedsThePriceAndSavesThenRaisesUpdate) {
    Client& client = MakeClient();
    Player& player = *client.Player;
    std::vector<std::string> order;
    // The subscriber looks at the disk at the moment of the event, so the recorded text proves the
    // order: listeners must find the purchase already on file.
    player.OnUpdate.Subscribe([&] { order.push_back(Exists("userData.json") ? "update after save" : "update before save"); });

    player.Ignot = 99;
    player.BuySkill(0, 100);  // one coin short
    EXPECT_EQ(player.Ignot, 99);
    EXPECT_EQ(player.inventory[0], 3);
    EXPECT_FALSE(Exists("userData.json"));
    EXPECT_TRUE(order.empty());

    player.BuySkill(0, 99);  // exactly the price
    EXPECT_EQ(player.Ignot, 0);
    // A purchase adds three charges to the three a new player starts with.
    EXPECT_EQ(player.inventory[0], 6);
    EXPECT_EQ(order, std::vector<std::string>{"update after save"});
    EXPECT_NE(File("userData.json").find(R"("Ignot":0,)"), std::string::npos);
}

TEST_F(ClientTest, ChargesStopAtTheLargestCountInsteadOfOverflowing) {
    Player& player = *MakeClient().Player;
    // The largest 32-bit int: adding three more charges would overflow, so the count has to stay
    // where it is.
    player.inventory[2] = 2147483647;
    player.BuySkill(2, 0);
    EXPECT_EQ(player.inventory[2], 2147483647);
    // The inventory has three slots, 0 to 2, so index 7 must be refused before it is used to reach
    // into the array.
    player.BuySkill(7, 0);  // no such charge: nothing happens
    EXPECT_EQ(player.Ignot, 3000);
}

TEST_F(ClientTest, UpgradeWithoutAnalyticsStillUpgradesAndSaves) {
    Player& player = *MakeClient().Player;
    // Makes sure the upgrade really runs with no analytics instance to report to.
    ASSERT_FALSE(AnalyticsManager::Instance);
    player.UpgradeSkill(6, 500);
    EXPECT_EQ(player.upgrades[6], 2);
    EXPECT_EQ(player.Ignot, 2500);
    EXPECT_NE(File("userData.json").find(R"("upgrades":[1,1,1,1,1,1,2])"), std::string::npos);
}

TEST_F(ClientTest, ASkillAtTheTopLevelIsNotUpgradedFurther) {
    Player& player = *MakeClient().Player;
    player.upgrades[3] = 2;
    // Level 3 is the top. The first call goes from 2 to 3 and takes 1000 of the 3000 coins; the
    // second must be turned down before any coins are taken.
    player.UpgradeSkill(3, 1000);
    EXPECT_EQ(player.upgrades[3], 3);
    player.UpgradeSkill(3, 1000);
    EXPECT_EQ(player.upgrades[3], 3);
    EXPECT_EQ(player.Ignot, 2000) << "the refused upgrade costs nothing";
}

TEST_F(ClientTest, UnwritableFolderLogsAndPlayGoesOn) {
    Player& player = *MakeClient().Player;
    // A data folder below a plain file cannot be created, even by root.
    testing_support::PutFile(folder.path / "blocker", "x");
    // Switched only after the client has loaded, so that loading succeeds and just the save of the
    // purchase fails.
    platform::SetDataFolder(folder.path / "blocker" / "data");
    testing_support::CapturedLog log;
    int updates = 0;
    player.OnUpdate.Subscribe([&] { ++updates; });
    player.BuySkill(1, 10);
    EXPECT_EQ(player.inventory[1], 6);  // the purchase stands in memory
    // Listeners are told even though the save failed, since the purchase holds in memory and the
    // display has to follow it.
    EXPECT_EQ(updates, 1);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("userData.json"), std::string::npos) << log.lines.back();
}

}  // namespace
