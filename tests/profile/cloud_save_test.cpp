// The cloud copy against a scripted game-services account: sign-in, the reconciliation of the
// saved game "Deneme" with the local state, the grants, and blobs that must change nothing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/records/RecordRead.h"
#include "profile/Client.h"
#include "profile/CloudBlob.h"
#include "profile/CloudSaveManager.h"
#include "scenes/Managers.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"

using namespace platform;
using testing_support::ScriptedGameServices;

namespace {

/// A level progress of `count` entries, all won with `stars`.
Levels Progress(int count, int stars = 2) {
    // Only the list is replaced. totalLevel keeps the value of a default Levels, which is why the
    // encoding test further down reads totalLevel 10 for a list of three entries.
    Levels levels;
    levels.levels = std::vector<Level>(std::size_t(count), Level(true, stars));
    return levels;
}

/// The blob of a cloud profile of the scripted account with `levels` entries, as `edit` leaves it.
std::string CloudText(int levels, const std::function<void(Player&)>& edit = {}) {
    // The name and the 5000 coins differ from the local "Player" with 3000, so either field tells
    // which side won a reconciliation.
    Player cloud("Cloud", 5000);
    cloud.uniqueId = "player-1";
    // The edit runs after the account id is set, so a test can also put another id or none into
    // the copy.
    if (edit) edit(cloud);
    auto bytes = CloudBlob(cloud, Progress(levels));
    return {bytes.begin(), bytes.end()};
}

// Changes the first match alone. A pattern that is absent fails the test here; otherwise a change
// in the encoding would hand back the text unaltered, and a case meant to be broken would run with
// a sound blob.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Holds the scripted account and the steps the tests share. Start must come before SignIn,
// player() and LocalLevels(), since these go through the manager instances that Start creates.
// Requests are answered over later frames, so a test looks at the account or the profile after
// Settle, which Start and SignIn already call.
class CloudSaveTest : public testing_support::ProfileFixture {
protected:
    ScriptedGameServices account;
    // Keeps a pointer to `account`, so `account` is declared first and outlives it. Tests that run
    // several rounds reset the account by assigning a fresh one to it, which leaves the address
    // valid.
    testing_support::InstalledSdks installed{nullptr, nullptr, &account, nullptr};

    /// The managers with a local profile of `levels` unlocked levels, as `edit` leaves it.
    void Start(int levels = 2, const std::function<void(Player&)>& edit = {}) {
        // The local state is written between creating the managers and running frames. A sign-in
        // made at launch depends on the account marker, so an edit of uniqueId has to be in place
        // before Settle.
        Load([](Engine& e) { CreateManagers(e); });
        *Client::Instance->LevelData = Progress(levels);
        if (edit) edit(player());
        Settle();
    }
    /// Lets the replies travel: each is handled at the next frame.
    void Settle() { Frames(8); }
    void SignIn() {
        CloudSaveManager::Instance->Init();
        Settle();
    }
    Player& player() { return *Client::Instance->Player; }
    std::size_t LocalLevels() { return Client::Instance->LevelData->levels->size(); }
    /// The profile part of what the account holds now.
    Player CloudProfile() {
        // Goes through ReadCloudBlob, the reader whose refusals are tested below. An unreadable
        // copy fails the expectation and yields a default Player, so that `data` is not
        // dereferenced without a result.
        CloudCopy copy = ReadCloudBlob(account.cloud.value_or(""));
        EXPECT_TRUE(copy) << copy.problem;
        return copy ? *copy.data->UserData : Player();
    }
};

// Start has already run eight frames when the count is first read, so a sign-in made at launch
// without asking would show up as 1 instead of 0. The second SignIn calls Init again on a manager
// that is signed in.
TEST_F(CloudSaveTest, AProfileNeverTiedToAnAccountSignsInOnlyWhenAsked) {
    Start();
    EXPECT_EQ(account.signIns, 0);
    SignIn();
    EXPECT_EQ(account.signIns, 1);
    EXPECT_EQ(account.opened.front(), "Deneme");
    SignIn();
    EXPECT_EQ(account.signIns, 1) << "no second sign-in while signed in";
}

// Five cloud levels against two local ones. The local profile is not tied to an account yet, so it
// is the id in the blob, "player-1", matching the account that signs in that lets the copy win.
TEST_F(CloudSaveTest, ACopyOfTheSameAccountWithMoreLevelsReplacesTheLocalStateInPlace) {
    account.cloud = CloudText(5);
    Start(2);
    // Holding the pointer keeps the old record alive, so an equal address afterwards proves that
    // the fields were replaced inside it and not that a new record reused its memory.
    std::shared_ptr<Player> before = Client::Instance->Player;
    int profileSaves = 0, taken = 0;
    before->OnUpdate.Subscribe([&] { ++profileSaves; });
    CloudSaveManager::Instance->OnCloudCopyTaken.Subscribe([&] { ++taken; });
    SignIn();
    EXPECT_EQ(Client::Instance->Player, before) << "the same record, so whoever listens to it goes on listening";
    // Taking over the whole profile counts as one update, however many fields change.
    EXPECT_EQ(profileSaves, 1);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(player().Ignot, 5000);
    EXPECT_EQ(player().Username, "Cloud");
    EXPECT_EQ(LocalLevels(), 5u);
    EXPECT_NE(File("userData.json").find("\"Ignot\":5000"), std::string::npos) << "both records are saved";
    Levels saved;
    ASSERT_TRUE(ReadRecord(File("levelData.json"), saved));
    EXPECT_EQ(saved.levels->size(), 5u);
    EXPECT_NE(engine.sceneName(), "Menu") << "no scene is loaded";
    EXPECT_EQ(account.commits, 0) << "the cloud copy won; nothing is written back";
}

TEST_F(CloudSaveTest, EqualLevelsAnotherAccountOrNoAccountKeepTheLocalStateAndWriteItToTheCloud) {
    struct Case {
        const char* what;
        int cloudLevels;
        std::string cloudId;
    };
    // Two cloud levels are not more than two local ones, so a tie goes to the local side. Nine
    // levels would win on number, but the id must also match the account signed in, and neither
    // "someone-else" nor a blank one does.
    for (const Case& c :
         {Case{"equal levels", 2, "player-1"}, Case{"another account", 9, "someone-else"}, Case{"no account", 9, ""}}) {
        SCOPED_TRACE(c.what);
        account = ScriptedGameServices();
        account.cloud = CloudText(c.cloudLevels, [&](Player& p) { p.uniqueId = c.cloudId; });
        // 77 is neither the cloud's 5000 nor the default 3000. The marker is cleared because the
        // round before ends with the profile tied to "player-1".
        Start(2, [](Player& p) {
            p.Ignot = 77;
            p.uniqueId.clear();
        });
        SignIn();
        EXPECT_EQ(player().Ignot, 77);
        EXPECT_EQ(LocalLevels(), 2u);
        EXPECT_EQ(account.commits, 1);
        EXPECT_EQ(CloudProfile().Ignot, 77) << "the local state overwrites the cloud copy";
        EXPECT_EQ(player().uniqueId, "player-1") << "the profile is tied to the account signed in";
        EXPECT_EQ(CloudSaveManager::Instance->saveType(), "");
        EXPECT_NE(engine.sceneName(), "Menu");
    }
}

// A failed read is handled like a missing copy: the profile is tied and saved, and the local state
// is committed once. In the second round that commit goes out although the account held nine
// levels against two.
TEST_F(CloudSaveTest, NoCopyOrAFailedReadTiesTheProfileAndWritesTheLocalState) {
    for (bool failRead : {false, true}) {
        account = ScriptedGameServices();
        if (failRead) {
            account.cloud = CloudText(9);
            account.readResult = RequestStatus::Failure;
        }
        Start();
        SignIn();
        EXPECT_EQ(player().uniqueId, "player-1");
        EXPECT_NE(File("userData.json").find("\"uniqueId\":\"player-1\""), std::string::npos);
        EXPECT_EQ(account.commits, 1);
        EXPECT_EQ(LocalLevels(), 2u);
    }
}

// A failure before the read ends the chain. A canceled sign-in opens nothing, and an open that
// times out neither reads nor commits. Compare the failed read above, after which the local state
// is still written.
TEST_F(CloudSaveTest, AFailedSignInOrOpenDoesNothing) {
    account.signInResult = SignInStatus::Canceled;
    Start();
    SignIn();
    EXPECT_TRUE(account.opened.empty());
    account.signInResult = SignInStatus::Success;
    account.openResult = RequestStatus::TimeoutError;
    account.cloud = CloudText(9);
    SignIn();
    EXPECT_EQ(account.reads, 0);
    EXPECT_EQ(account.commits, 0);
    // Tying the profile to an account saves it, so the absent file shows that the marker was not
    // set either.
    EXPECT_FALSE(Exists("userData.json"));
}

TEST_F(CloudSaveTest, TheAdFreeFlagSpreadsToBothSidesWhicheverWins) {
    struct Case {
        bool localNoAds, cloudNoAds;
        int cloudLevels;
    };
    // Each side holds the flag once with each outcome: nine cloud levels beat the two local ones,
    // two do not.
    for (Case c : {Case{false, true, 9}, Case{false, true, 2}, Case{true, false, 9}, Case{true, false, 2}}) {
        SCOPED_TRACE(std::to_string(c.localNoAds) + std::to_string(c.cloudNoAds) + " " + std::to_string(c.cloudLevels));
        account = ScriptedGameServices();
        account.cloud = CloudText(c.cloudLevels, [&](Player& p) { p.noAds = c.cloudNoAds; });
        // The local flag is set in both directions, as the round before leaves it true and would
        // otherwise hide a flag that did not spread.
        Start(2, [&](Player& p) { p.noAds = c.localNoAds; });
        SignIn();
        EXPECT_TRUE(player().noAds);
        // With equal levels the local state is committed, so the account's copy can be checked.
        // With nine the cloud copy wins, and the check stays with the local profile.
        if (c.cloudLevels == 2) {
            EXPECT_TRUE(CloudProfile().noAds) << "the local state written back is ad-free";
        }
    }
}

TEST_F(CloudSaveTest, GrantsSaveAndCopyToTheCloudOnlyWhenSignedIn) {
    // Each row names a grant by member pointer, so all go through the same steps. `copied` tells
    // whether a signed-in grant also commits: BuyNoAds is saved locally but sends nothing to the
    // cloud.
    struct Case {
        const char* name;
        void (CloudSaveManager::*grant)();
        std::function<void(const Player&)> check;
        bool copied;
    };
    const std::vector<Case> cases{
        {"BuyNoAds", &CloudSaveManager::BuyNoAds, [](const Player& p) { EXPECT_TRUE(p.noAds); }, false},
        {"UnlimitedHealth", &CloudSaveManager::UnlimitedHealth, [](const Player& p) { EXPECT_EQ(p.can, INT_MAX); }, true},
        {"UnlimitedSkill", &CloudSaveManager::UnlimitedSkill,
         [](const Player& p) {
             EXPECT_EQ(p.inventory, (std::array<int, 3>{INT_MAX, INT_MAX, INT_MAX}));
         },
         true},
        {"Get10KCoin", &CloudSaveManager::Get10KCoin, [](const Player& p) { EXPECT_EQ(p.Ignot, 13000); }, true},
    };
    for (bool signedIn : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (signedIn ? " signed in" : " signed out"));
            account = ScriptedGameServices();
            Start();
            // Start keeps what earlier grants did to the profile, so it is set back here. The coin
            // row relies on this: 3000 + 10000 gives the expected 13000.
            player() = Player("Player", 3000);
            if (signedIn) SignIn();
            // Signing in with no cloud copy commits the local state itself, so the grant's own
            // commit is counted from here.
            int commits = account.commits;
            const std::string marker = player().uniqueId;
            // With the earlier file gone, a userData.json read below can only have been written
            // after this point.
            std::filesystem::remove(folder.path / "userData.json");
            (CloudSaveManager::Instance.get()->*c.grant)();
            Settle();
            c.check(player());
            EXPECT_EQ(player().uniqueId, marker) << "a grant leaves the account marker alone";
            Player saved;
            ASSERT_TRUE(ReadRecord(File("userData.json"), saved)) << "the grant is saved";
            c.check(saved);
            // The conditional covers the whole test: one commit if signed in and the row is
            // copied, otherwise none. The row's check is then repeated on the cloud copy, as it
            // was on memory and on the file.
            EXPECT_EQ(account.commits - commits, signedIn && c.copied ? 1 : 0);
            if (signedIn && c.copied) c.check(CloudProfile());
        }
    }
}

TEST_F(CloudSaveTest, TenThousandCoinsHoldAtTheLimitAndTheNextLaunchSignsInOnlyIfTied) {
    for (std::string marker : {"", "player-1"}) {
        SCOPED_TRACE(marker.empty() ? "never tied" : "tied");
        account = ScriptedGameServices();
        Start(2, [&](Player& p) {
            // Five below the limit, so adding 10000 would overflow an int. The grant has to stop
            // at INT_MAX.
            p.Ignot = INT_MAX - 5;
            p.uniqueId = marker;
        });
        // Counted after Start, so a sign-in made there for a tied profile is not mistaken for the
        // one of the next launch.
        int signIns = account.signIns;
        CloudSaveManager::Instance->Get10KCoin();
        EXPECT_EQ(player().Ignot, INT_MAX);
        EXPECT_EQ(player().uniqueId, marker);
        // The next launch: a new manager reads the marker.
        engine.Destroy(CloudSaveManager::Instance->object());
        Frames(1);
        Load([](Engine& e) { CreateManagers(e); });
        Settle();
        EXPECT_EQ(account.signIns - signIns, marker.empty() ? 0 : 1);
    }
}

TEST_F(CloudSaveTest, ABlobThatIsNotAWholeSoundProfileChangesNothing) {
    const std::string good = CloudText(9);
    // Built by hand around the sound profile. The text {"UserData": is 12 characters long, so the
    // cut starts at the profile's opening brace and runs up to the comma before LevelData. The
    // closing ]}} ends the list, the progress and the blob.
    std::string manyLevels =
        "{\"UserData\":" + good.substr(12, good.find(",\"LevelData\"") - 12) + ",\"LevelData\":{\"totalLevel\":10,\"levels\":[";
    for (int i = 0; i < 100000; ++i) manyLevels += std::string(i ? "," : "") + "{\"isFinish\":true,\"Stars\":3}";
    manyLevels += "]}}";
    struct Case {
        const char* what;
        std::string blob;
    };
    // The copies that still hold progress belong to the signed-in account and have more than two
    // levels, so they would win if accepted; an unchanged local state means a refusal. Text edits
    // break the syntax, a type or a shape. CloudText edits stay well formed but carry values out
    // of range. The object case adds a brace at the end so that it remains valid JSON, and the
    // stars edit includes the closing bracket to hit the last entry.
    const std::vector<Case> cases{
        {"not JSON", "this is no profile"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"JSON null", "null"},
        {"an array", "[" + good + "]"},
        {"coins as text", Replace(good, "\"Ignot\":5000", "\"Ignot\":\"lots\"")},
        {"levels as an object", Replace(good, "\"levels\":[", "\"levels\":{\"a\":[") + "}"},
        {"a null account", Replace(good, "\"uniqueId\":\"player-1\"", "\"uniqueId\":null")},
        {"a number beyond 32 bits", Replace(good, "\"Ignot\":5000", "\"Ignot\":5000000000")},
        {"four upgrade levels too few", Replace(good, "\"upgrades\":[1,1,1,1,1,1,1]", "\"upgrades\":[1,1,1]")},
        {"no level progress", Replace(good, ",\"LevelData\"", ",\"Other\"")},
        {"negative coins", CloudText(9, [](Player& p) { p.Ignot = -1; })},
        {"negative lives", CloudText(9, [](Player& p) { p.can = -3; })},
        {"negative charges", CloudText(9, [](Player& p) { p.inventory[1] = -1; })},
        {"an upgrade level of 9", CloudText(9, [](Player& p) { p.upgrades[6] = 9; })},
        {"a selection outside its list", CloudText(9, [](Player& p) { p.selectedobject[2] = 4; })},
        {"a skin name with ..", CloudText(9, [](Player& p) { p.ballskin.push_back("../../userData"); })},
        {"an empty skin name", CloudText(9, [](Player& p) { p.Arkaplan.push_back(""); })},
        {"stars of 4", Replace(good, "\"Stars\":2}]", "\"Stars\":4}]")},
        {"no unlocked level", Replace(good, "\"levels\":[", "\"levels\":[],\"old\":[")},
        {"202 levels",
         [] {
             Player p("Cloud", 1);
             p.uniqueId = "player-1";
             auto bytes = CloudBlob(p, Progress(202));
             return std::string(bytes.begin(), bytes.end());
         }()},
        {"100,000 levels", manyLevels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account = ScriptedGameServices();
        account.cloud = c.blob;
        std::filesystem::remove(folder.path / "userData.json");
        // A new capture for each case, so a line logged for an earlier blob cannot satisfy the
        // check at the end.
        testing_support::CapturedLog log;
        // Tied to the account, the first start signs in by itself; later ones through the button.
        Start(2, [](Player& p) { p.uniqueId = "player-1"; });
        SignIn();
        EXPECT_EQ(account.reads, 1);
        EXPECT_EQ(player().Username, "Player") << "the local profile stays";
        EXPECT_EQ(player().Ignot, 3000);
        EXPECT_EQ(player().ballskin, (std::vector<std::string>{"main0"}));
        EXPECT_EQ(LocalLevels(), 2u);
        EXPECT_FALSE(Exists("userData.json")) << "nothing is saved";
        // Unlike a failed read, a blob that was read but refused does not lead to a commit, so
        // what the account holds is left as it was.
        EXPECT_EQ(account.commits, 0) << "nothing is written to the cloud";
        EXPECT_EQ(account.cloud, c.blob);
        EXPECT_NE(engine.sceneName(), "Menu");
        bool logged = false;
        for (auto& line : log.lines) logged |= line.find("Deneme") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST_F(CloudSaveTest, TheBlobIsTheProfileAndProgressInTheFilesEncoding) {
    Start(3, [](Player& p) { p.Ignot = 1234; });
    std::vector<std::uint8_t> blob = CloudBlob(player(), *Client::Instance->LevelData);
    std::string text(blob.begin(), blob.end());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It also fixes the order of the first fields.
    EXPECT_EQ(text.rfind("{\"UserData\":{\"Username\":\"Player\",\"Ignot\":1234,", 0), 0u) << text;
    EXPECT_NE(text.find("},\"LevelData\":{\"totalLevel\":10,\"levels\":[{\"isFinish\":true,\"Stars\":2},"), std::string::npos);
    // Reads the blob back with the reader a sign-in depends on, so writer and reader are held to
    // the same encoding.
    CloudCopy back = ReadCloudBlob(text);
    ASSERT_TRUE(back) << back.problem;
    EXPECT_EQ(back.data->UserData->Ignot, 1234);
}

}  // namespace
