// The cloud copy arriving while the player is busy (the daily bonus page open, a level started),
// and two devices on one account, each with its own data folder and one shared account folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "menus/LevelManager.h"
#include "platform/clock/Clock.h"
#include "platform/clock/ShortDate.h"
#include "platform/records/RecordRead.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Label.h"
#include "profile/Client.h"
#include "profile/CloudBlob.h"
#include "profile/CloudSaveManager.h"
#include "profile/DailyBonus.h"
#include "scenes/Managers.h"
#include "services/Ads.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

Levels Progress(int count) {
    Levels levels;
    levels.levels = std::vector<Level>(std::size_t(count), Level(true, 2));
    if (count > 0) levels.levels->back() = Level(false, 0);  // the last stand, not yet won
    return levels;
}

class CloudInPlayTest : public testing_support::ProfileFixture {
protected:
    testing_support::ScriptedGameServices account;
    testing_support::InstalledSdks installed{nullptr, nullptr, &account, nullptr};

    CloudInPlayTest() {
        engine.screen().Resize(1080, 1920);
        account.holdSignIn = true;
        Player cloud("Cloud", 5000);
        cloud.uniqueId = account.userId;
        auto bytes = CloudBlob(cloud, Progress(5));
        account.cloud = std::string(bytes.begin(), bytes.end());
    }
    /// The menu of a profile tied to the account, two levels in; its sign-in waits.
    void OpenMenu() {
        CreateManagers(engine);
        Client::Instance->Player->uniqueId = account.userId;
        *Client::Instance->LevelData = Progress(2);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(2);
        ASSERT_EQ(account.signIns, 1) << "a tied profile signs in by itself";
    }
    /// The sign-in ends, and the open, the read and the reconcile follow.
    void SignInEnds() {
        account.FinishSignIn();
        Frames(8);
    }
    Player& player() { return *Client::Instance->Player; }
    std::size_t Levels() { return Client::Instance->LevelData->levels->size(); }
    bool BonusShown() {
        Object* page = engine.Find("dailyBonus");
        return page && page->GetComponent<DailyBonus>()->content->activeSelf();
    }
};

TEST_F(CloudInPlayTest, AnOpenBonusPageStaysAndItsRewardGoesToTheProfileTaken) {
    const auto yesterday = ShortDateText(std::chrono::sys_days(UtcToday()) - std::chrono::days(1), CurrentCulture());
    ASSERT_TRUE(WriteDataFile("/time.json", "{\"DailyTime\":\"" + yesterday + "\",\"DayCount\":3}"));
    OpenMenu();
    ASSERT_TRUE(BonusShown()) << "day 4 is due";
    Object* page = engine.Find("dailyBonus");
    SignInEnds();
    EXPECT_EQ(Levels(), 5u) << "the cloud's progress was taken";
    EXPECT_EQ(engine.Find("dailyBonus"), page) << "the same page, not a reloaded menu";
    ASSERT_TRUE(BonusShown());
    auto* map = engine.Find("LevelManager")->GetComponent<LevelManager>();
    EXPECT_EQ(map->lastStandTile(), engine.Find("level 5")) << "the map shows the cloud's progress";
    EXPECT_EQ(engine.Find("coinLabel")->GetComponent<Label>()->text, "5000");

    ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
    EXPECT_EQ(player().Username, "Cloud");
    EXPECT_EQ(player().ballskin, (std::vector<std::string>{"main0", "main3"})) << "day 4's ball, on the profile in use";
    Player saved;
    ASSERT_TRUE(ReadRecord(File("userData.json"), saved));
    EXPECT_EQ(saved.ballskin, player().ballskin);
}

TEST_F(CloudInPlayTest, ALevelStartedBeforeTheCopyArrivesPlaysOn) {
    ASSERT_TRUE(testing_support::BonusTakenToday());
    OpenMenu();
    ASSERT_TRUE(testing_support::TapButton(engine, "level 2"));
    Frames(2);
    ASSERT_EQ(engine.sceneName(), "Level");
    GameManage* level = GameManage::Instance.get();
    ASSERT_NE(level, nullptr);
    SignInEnds();
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(GameManage::Instance.get(), level) << "the level goes on";
    EXPECT_EQ(Levels(), 5u);
    EXPECT_EQ(player().Ignot, 5000);
    engine.LoadScene("Menu");
    Frames(2);
    EXPECT_EQ(engine.Find("LevelManager")->GetComponent<LevelManager>()->lastStandTile(), engine.Find("level 5"));
}

TEST_F(CloudInPlayTest, APurchaseMadeWhileTheCopyIsReadIsKeptAndOverwritesNoNewerProgress) {
    ASSERT_TRUE(testing_support::BonusTakenToday());
    OpenMenu();
    account.FinishSignIn();
    Frames(1);  // signed in; the copy is being opened
    CloudSaveManager::Instance->Get10KCoin();
    EXPECT_EQ(player().Ignot, 13000) << "granted at once";
    Frames(8);
    EXPECT_EQ(Levels(), 5u) << "the account's newer progress was taken";
    EXPECT_EQ(player().Ignot, 15000) << "with the coins bought here on top";
    CloudCopy cloud = ReadCloudBlob(account.cloud.value_or(""));
    ASSERT_TRUE(cloud) << cloud.problem;
    EXPECT_EQ(cloud.data->LevelData->levels->size(), 5u) << "the account's copy was never overwritten by the older one";
    EXPECT_EQ(cloud.data->UserData->Ignot, 15000) << "and now holds the purchase";
}

/// Two devices, each its own data folder, signed in to one local account whose folder they share.
/// A launch opens the menu, lets the cloud copy be reconciled, does what the test asks, and quits.
class TwoDevicesTest : public testing_support::ProfileFixture {
protected:
    testing_support::TempFolder accountFolder, secondDevice;

    TwoDevicesTest() { engine.screen().Resize(1080, 1920); }
    ~TwoDevicesTest() override { SetDataFolder({}); }
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }

    /// `atOnce` runs in the menu's first frame, while a tied profile's sign-in is still on its way.
    void Launch(const std::filesystem::path& device, const std::function<void()>& play,
                const std::function<void()>& atOnce = {}) {
        SetDataFolder(device);
        if (!DataFileExists("/time.json")) {
            ASSERT_TRUE(testing_support::BonusTakenToday());
        }
        LocalGameServices games(engine, {.signInSeconds = 0.5, .replySeconds = 0.1, .folder = accountFolder.path});
        testing_support::InstalledSdks installed{nullptr, nullptr, &games, nullptr};
        CreateManagers(engine);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(1);
        if (atOnce) atOnce();
        Seconds(2);  // a tied profile signs in by itself; the copy is read and reconciled
        if (play) play();
        Seconds(2);  // and what the play wrote reaches the account
        for (Object* manager : {&Client::Instance->object(), &Ads::Instance->object(), &CloudSaveManager::Instance->object(),
                                &AnalyticsManager::Instance->object(), &SoundManager::Instance->object()})
            engine.Destroy(*manager);
        Frames(1);
    }
    void SignIn() {
        ASSERT_TRUE(testing_support::TapButton(engine, "signInButton"));
        Seconds(2);
    }
    /// Progress won on this device up to `count` levels, saved as a level end saves it.
    static void WinUpTo(int count) {
        *Client::Instance->LevelData = Progress(count);
        Client::Instance->LevelData->Update();
        Client::Instance->Player->Update();
    }
    /// What a device holds on file.
    struct Saved {
        Player player;
        ::Levels levels;
    };
    Saved OnFile(const std::filesystem::path& device) {
        Saved saved;
        EXPECT_TRUE(ReadRecord(testing_support::FileText(device / "userData.json"), saved.player));
        EXPECT_TRUE(ReadRecord(testing_support::FileText(device / "levelData.json"), saved.levels));
        return saved;
    }
    /// Bonus day `day` is due on the device's next launch: the day before it was taken yesterday.
    static void BonusDueOn(const std::filesystem::path& device, int day) {
        const auto yesterday = ShortDateText(std::chrono::sys_days(UtcToday()) - std::chrono::days(1), CurrentCulture());
        testing_support::PutFile(device / "time.json",
                                 "{\"DailyTime\":\"" + yesterday + "\",\"DayCount\":" + std::to_string(day - 1) + "}");
    }
    CloudCopy AccountCopy() { return ReadCloudBlob(testing_support::FileText(accountFolder.path / "Deneme")); }
    std::string AccountId() {
        nlohmann::json account = nlohmann::json::parse(testing_support::FileText(accountFolder.path / "account.json"));
        return account["userId"];
    }
};

TEST_F(TwoDevicesTest, BothConvergeOnTheNewerProgressEvenAfterTheTenThousandCoins) {
    const std::filesystem::path first = folder.path, second = secondDevice.path;
    Launch(first, [&] {
        SignIn();
        WinUpTo(6);
        CloudSaveManager::Instance->Get10KCoin();  // saved, and copied to the account
    });
    EXPECT_EQ(OnFile(first).player.uniqueId, AccountId()) << "the marker names the account after the coins";

    Launch(second, [&] { SignIn(); });
    Saved taken = OnFile(second);
    EXPECT_EQ(taken.levels.levels->size(), 6u) << "the second device takes the first's newer progress";
    EXPECT_EQ(taken.player.Ignot, 13000) << "the first device's coins, the grant included";
    EXPECT_EQ(taken.player.uniqueId, AccountId());

    Launch(second, [] { WinUpTo(9); });
    Launch(second, nullptr);  // the next launch writes the newer progress to the account
    Launch(first, nullptr);
    EXPECT_EQ(OnFile(first).levels.levels->size(), 9u) << "and the first takes it back";
    Launch(second, nullptr);
    EXPECT_EQ(OnFile(second).levels.levels->size(), 9u) << "after which neither overwrites the other";
    EXPECT_EQ(OnFile(first).levels.levels->size(), 9u);
}

TEST_F(TwoDevicesTest, ABonusTakenBeforeTheNewerCopyArrivesIsKeptOnIt) {
    const std::filesystem::path first = folder.path, second = secondDevice.path;
    int coinsOnTheAccount = 0;
    struct Case {
        int day;
        const char* reward;
        std::function<bool(const Player&)> rewarded;  // exactly once
    };
    const std::vector<Case> cases{
        {4, "day 4's ball", [](const Player& p) { return std::ranges::count(p.ballskin, "main3") == 1; }},
        {9, "day 9's control", [](const Player& p) { return std::ranges::count(p.tusskin, "az") == 1; }},
        {12, "day 12's coins", [&](const Player& p) { return p.Ignot == coinsOnTheAccount + DailyBonus::Coins(12); }},
    };
    Launch(second, [&] { SignIn(); });  // tied to the account, one level in
    Launch(first, [&] { SignIn(); });
    coinsOnTheAccount = OnFile(first).player.Ignot;  // the first device's, which never takes a bonus
    std::size_t levels = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        levels += 2;
        Launch(first, [&] { WinUpTo(int(levels)); });
        Launch(first, nullptr);  // the account now holds the first device's newer progress
        BonusDueOn(second, c.day);
        Launch(second, nullptr, [&] {
            ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
            EXPECT_TRUE(c.rewarded(*Client::Instance->Player)) << "taken while the sign-in is on its way";
        });
        Saved taken = OnFile(second);
        EXPECT_EQ(taken.levels.levels->size(), levels) << "the account's newer progress was taken";
        EXPECT_TRUE(c.rewarded(taken.player)) << "and the bonus with it";
        CloudCopy account = AccountCopy();
        ASSERT_TRUE(account) << account.problem;
        EXPECT_TRUE(c.rewarded(*account.data->UserData)) << "the account's copy holds it too";
        Reward state;
        ASSERT_TRUE(ReadRecord(testing_support::FileText(second / "time.json"), state));
        EXPECT_EQ(state.DayCount, c.day) << "the day is used up";
    }
}

}  // namespace
