// The services this machine has in place of a phone's: local ads with their overlays, the local
// game-services account and its saved games, and the analytics file.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/LocalStore.h"
#include "platform/storage/Storage.h"
#include "platform/ui/TapPoint.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

/// Counts what an ad reports.
struct Reports {
    int failed = 0, earned = 0, closed = 0;
    // The callbacks hold a pointer to this object, so it must outlive the ad. The tests declare
    // their Reports before the ad, which is then destroyed first.
    void Attach(Ad& ad) {
        ad.onFailedToLoad = [this](const std::string&) { ++failed; };
        ad.onUserEarnedReward = [this] { ++earned; };
        ad.onClosed = [this] { ++closed; };
    }
};

class LocalAdsTest : public testing_support::EngineFixture {
protected:
    LocalAdsTest() { engine.screen().Resize(1080, 1920); }
    /// Frames of a sixtieth of a second for `seconds` of real time.
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }
    // Returns an ad that is ready to show. The 1.1 seconds run here only suit ads set to load in
    // one second, and the callbacks go on before Load so that a failure would be counted.
    std::unique_ptr<Ad> Loaded(LocalAds& ads, bool rewarded, Reports& reports) {
        std::unique_ptr<Ad> ad = rewarded ? ads.CreateRewarded("unit") : ads.CreateInterstitial("unit");
        reports.Attach(*ad);
        ad->Load();
        Seconds(1.1);
        EXPECT_TRUE(ad->IsLoaded());
        return ad;
    }
};

// One ad object is loaded again and again, since a failed load leaves it usable for the next
// attempt.
TEST_F(LocalAdsTest, LoadsCompleteAfterTheirDelayAndFailAsSet) {
    LocalAds ads(engine, {.loadSeconds = 1, .failLoads = 2, .showSeconds = 5});
    Reports reports;
    std::unique_ptr<Ad> ad = ads.CreateInterstitial("unit");
    reports.Attach(*ad);
    // Each attempt looks at both sides of the one-second delay: at 0.9 seconds nothing has
    // changed, at 1.1 the result is in. The failure count runs 1, 2, 2 and the third attempt
    // loads.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ad->Load();
        Seconds(0.9);
        EXPECT_FALSE(ad->IsLoaded());
        EXPECT_EQ(reports.failed, attempt - 1);
        Seconds(0.2);
        EXPECT_EQ(reports.failed, std::min(attempt, 2)) << "the first two loads fail";
        EXPECT_EQ(ad->IsLoaded(), attempt == 3);
    }
    // The interstitials have used up their two failures on this same LocalAds, so a rewarded load
    // that still fails shows a separate count.
    Reports rewardedReports;
    std::unique_ptr<Ad> rewarded = ads.CreateRewarded("unit");
    rewardedReports.Attach(*rewarded);
    rewarded->Load();
    Seconds(1.1);
    EXPECT_EQ(rewardedReports.failed, 1) << "each kind counts its own failures";

    // With -1 the failures do not run out: all six loads below fail. Each pass runs 0.6 seconds to
    // outlast the 0.5 second delay.
    LocalAds failing(engine, {.loadSeconds = 0.5, .failLoads = -1, .showSeconds = 5});
    Reports always;
    std::unique_ptr<Ad> never = failing.CreateRewarded("unit");
    always.Attach(*never);
    for (int i = 0; i < 6; ++i) {
        never->Load();
        Seconds(0.6);
    }
    EXPECT_EQ(always.failed, 6);
    EXPECT_FALSE(never->IsLoaded());
}

TEST_F(LocalAdsTest, AnInterstitialCoversTheGameAndClosesOnlyOnceItsCountdownEnds) {
    LocalAds ads(engine, {.loadSeconds = 1, .failLoads = 0, .showSeconds = 5});
    Reports reports;
    std::unique_ptr<Ad> ad = Loaded(ads, false, reports);
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is spent";
    ASSERT_TRUE(engine.covered());
    // Taken once the ad covers the game and compared after more than five seconds of frames, so a
    // single fixed step run beneath the ad would show.
    std::uint64_t steps = engine.time().fixedStepCount;
    Seconds(2.1);
    // 2.1 of the 5 seconds have passed, which leaves 2.9 and so reads 3.
    EXPECT_EQ(engine.Find("adCountdown")->GetComponent<Label>()->text, "3") << "whole seconds left, rounded up";
    EXPECT_FALSE(TapPoint(engine, "adCloseButton")) << "no closing during the countdown";
    // Brings the total to 5.1 seconds, just past the countdown, when the close button can be
    // tapped.
    Seconds(3);
    ASSERT_TRUE(testing_support::TapButton(engine, "adCloseButton"));
    EXPECT_EQ(reports.closed, 1);
    EXPECT_EQ(reports.earned, 0);
    EXPECT_EQ(engine.time().fixedStepCount, steps) << "the game stood still beneath it";
    // The close is reported before this point, but the cover is only expected to be gone after
    // another frame.
    Frames(1);
    EXPECT_FALSE(engine.covered());
}

TEST_F(LocalAdsTest, ARewardedAdReportsItsRewardOnlyWhenWatchedToTheEnd) {
    LocalAds ads(engine, {.loadSeconds = 1, .failLoads = 0, .showSeconds = 5});
    // The countdown lasts 5 seconds, so 5.1 seconds count as watched and 4.5 as closed early. Each
    // pass has its own ad and its own counts.
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        Reports reports;
        std::unique_ptr<Ad> ad = Loaded(ads, true, reports);
        ad->Show();
        Seconds(watched ? 5.1 : 4.5);
        EXPECT_EQ(reports.earned, watched ? 1 : 0);
        ASSERT_TRUE(testing_support::TapButton(engine, "adCloseButton")) << "a rewarded ad can always be closed";
        // An ad closed at 4.5 seconds would reach 5.5 here, so a countdown that went on after the
        // close would show up as a reward. For the watched ad it shows that the reward is not
        // given twice.
        Seconds(1);
        EXPECT_EQ(reports.earned, watched ? 1 : 0) << "once, and never after closing";
        EXPECT_EQ(reports.closed, 1);
        EXPECT_FALSE(engine.covered());
    }
}

// Here the two reports swap their usual order: the close comes first and the reward follows, even
// though the ad object is gone by then.
TEST_F(LocalAdsTest, SwitchedToReportAfterTheCloseAWatchedAdStillReportsOnceWhenLetGo) {
    LocalAds ads(engine, {.loadSeconds = 1, .failLoads = 0, .showSeconds = 5, .rewardAfterClose = true});
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        Reports reports;
        std::unique_ptr<Ad> ad = Loaded(ads, true, reports);
        std::vector<std::string> order;
        // Replaces the handler set by Attach, as the order of the reports matters here and not
        // their number.
        ad->onClosed = [&] {
            order.push_back("closed");
            // This destroys the ad from inside its own callback. The reward expected below must
            // therefore not depend on the Ad object still being there.
            ad.reset();  // the game lets go of the ad as it closes
        };
        ad->onUserEarnedReward = [&] { order.push_back("earned"); };
        ad->Show();
        Seconds(watched ? 5.1 : 4.5);
        EXPECT_TRUE(order.empty()) << "the reward waits for the close";
        ASSERT_TRUE(testing_support::TapButton(engine, "adCloseButton"));
        // Gives the late reward time to arrive, and a second one time to show itself if it were
        // sent.
        Seconds(1);
        std::vector<std::string> expected{"closed"};
        if (watched) expected.push_back("earned");
        EXPECT_EQ(order, expected);
    }
}

TEST_F(LocalAdsTest, DestroyingAShownAdRemovesItsOverlayAndSilencesIt) {
    LocalAds ads(engine, {.loadSeconds = 1, .failLoads = 0, .showSeconds = 5});
    Reports reports;
    std::unique_ptr<Ad> ad = Loaded(ads, true, reports);
    ad->Show();
    // One second into the five, so the ad is let go in the middle of its countdown with neither
    // report made yet.
    Seconds(1);
    ad.reset();
    Frames(1);
    EXPECT_FALSE(engine.covered());
    EXPECT_EQ(engine.Find("rewardedAdOverlay"), nullptr);
    // Seven seconds in all since the ad was shown, well past the end of its countdown. A timer
    // that outlived the ad would have reported by now.
    Seconds(6);
    EXPECT_EQ(reports.earned + reports.closed, 0);
}

class LocalGameServicesTest : public testing_support::ProfileFixture {
protected:
    /// Quick replies, so the tests need few frames; the delays have their own test.
    const LocalGameServicesSettings quick{.signInSeconds = 0.1, .replySeconds = 0.05};
    // Adding 0.5 rounds to the nearest whole frame, so 0.05 seconds become 3 frames and 0.2 become
    // 12.
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }
    // Twelve frames outlast both quick delays, the sign-in's 0.1 seconds and the reply's 0.05, so
    // one call is enough for either kind of request.
    void Reply() { Seconds(0.2); }
};

TEST_F(LocalGameServicesTest, OneAccountKeptInTheDataFolderAndSavedGamesAsItsFiles) {
    std::string firstId;
    {
        // The inner scope ends this account before the next one is made, so the identifier can
        // only carry over through the data folder.
        LocalGameServices account(engine, quick);
        std::vector<SignInStatus> signIns;
        account.Authenticate([&](SignInStatus s) { signIns.push_back(s); });
        // One frame is a sixtieth of a second, less than the 0.1 second delay, so a reply given at
        // once from within the call would be caught here.
        Frames(1);
        EXPECT_TRUE(signIns.empty()) << "replies come later";
        Reply();
        ASSERT_EQ(signIns, std::vector<SignInStatus>{SignInStatus::Success});
        firstId = account.UserId();
        EXPECT_EQ(firstId.rfind("local-", 0), 0u);
        EXPECT_NE(File("cloud/account.json").find(firstId), std::string::npos);

        // Starts as the opposite of what is expected, so a reply that never comes fails the test.
        RequestStatus opened = RequestStatus::Failure;
        std::shared_ptr<SavedGame> game;
        account.OpenSavedGame("Deneme", SavedGameSource::ReadCacheOrNetwork, SavedGameConflict::UseLongestPlaytime,
                              [&](RequestStatus s, std::shared_ptr<SavedGame> g) { opened = s, game = g; });
        Reply();
        ASSERT_EQ(opened, RequestStatus::Success);
        // Starts with one byte in it, so that finding it empty proves the reply delivered an empty
        // blob.
        std::vector<std::uint8_t> read{1};
        account.ReadSavedGame(*game, [&](RequestStatus, std::vector<std::uint8_t> d) { read = d; });
        Reply();
        EXPECT_TRUE(read.empty()) << "a saved game never written reads empty";
        std::string blob = "{\"UserData\":{}}";
        RequestStatus committed = RequestStatus::Failure;
        account.CommitSavedGame(*game, {blob.begin(), blob.end()}, [&](RequestStatus s) { committed = s; });
        Reply();
        EXPECT_EQ(committed, RequestStatus::Success);
        // The committed bytes are stored as they are, in a file with the saved game's own name.
        EXPECT_EQ(File("cloud/Deneme"), blob);
    }
    LocalGameServices again(engine, quick);
    EXPECT_FALSE(again.IsSignedIn()) << "each launch signs in anew";
    // Only the identifier is kept between launches, not the signed-in state, so a new object has
    // to authenticate before UserId can be compared.
    again.Authenticate([](SignInStatus) {});
    Reply();
    EXPECT_EQ(again.UserId(), firstId) << "the same account";
}

TEST_F(LocalGameServicesTest, ASignInTakesSecondsAndTheSwitchMakesItFail) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "set to fail" : "answering");
        LocalGameServices account(engine, {.signInSeconds = 2, .replySeconds = 0.4, .failSignIn = fail});
        std::vector<SignInStatus> signIns;
        account.Authenticate([&](SignInStatus s) { signIns.push_back(s); });
        // The two checks stand on either side of the two-second delay, at 1.9 and 2.1 seconds. A
        // failing sign-in takes just as long as a successful one.
        Seconds(1.9);
        EXPECT_TRUE(signIns.empty()) << "nothing for almost two seconds";
        Seconds(0.2);
        ASSERT_EQ(signIns.size(), 1u);
        EXPECT_EQ(signIns[0], fail ? SignInStatus::InternalError : SignInStatus::Success);
        EXPECT_EQ(account.IsSignedIn(), !fail);
        RequestStatus opened = RequestStatus::Success;
        account.OpenSavedGame("Deneme", SavedGameSource::ReadCacheOrNetwork, SavedGameConflict::UseLongestPlaytime,
                              [&](RequestStatus s, std::shared_ptr<SavedGame>) { opened = s; });
        // Outlasts the 0.4 second reply delay. After a failed sign-in the request is still
        // answered, with an authentication error.
        Seconds(0.5);
        EXPECT_EQ(opened, fail ? RequestStatus::AuthenticationError : RequestStatus::Success);
    }
}

TEST_F(LocalGameServicesTest, TwoDataFoldersGivenOneAccountFolderShareTheAccountAndItsSavedGames) {
    testing_support::TempFolder shared, secondDevice;
    LocalGameServicesSettings settings = quick;
    settings.folder = shared.path;
    // Signs in and opens the saved game, each followed by the frames its reply needs. The result
    // stays null if the open gives no game, which the callers assert on.
    auto signInAndOpen = [&](LocalGameServices& account) {
        account.Authenticate([](SignInStatus) {});
        Reply();
        std::shared_ptr<SavedGame> game;
        account.OpenSavedGame("Deneme", SavedGameSource::ReadCacheOrNetwork, SavedGameConflict::UseLongestPlaytime,
                              [&](RequestStatus, std::shared_ptr<SavedGame> g) { game = g; });
        Reply();
        return game;
    };
    LocalGameServices first(engine, settings);
    std::shared_ptr<SavedGame> game = signInAndOpen(first);
    ASSERT_TRUE(game);
    std::string blob = "{\"from\":\"the first device\"}";
    // A commit may be sent without a callback. Its outcome is read from the shared folder instead.
    first.CommitSavedGame(*game, {blob.begin(), blob.end()}, nullptr);
    Reply();
    EXPECT_EQ(testing_support::FileText(shared.path / "Deneme"), blob);
    EXPECT_FALSE(Exists("cloud")) << "nothing of the account in the data folder";

    // Another data folder on the same engine plays the second device. The account folder in the
    // settings is all that the two have in common.
    SetDataFolder(secondDevice.path);
    LocalGameServices second(engine, settings);
    game = signInAndOpen(second);
    ASSERT_TRUE(game);
    EXPECT_EQ(second.UserId(), first.UserId());
    std::string read;
    second.ReadSavedGame(*game, [&](RequestStatus, std::vector<std::uint8_t> d) { read.assign(d.begin(), d.end()); });
    Reply();
    EXPECT_EQ(read, blob);
    EXPECT_EQ(DataFolder(), secondDevice.path) << "the data folder is the device's again after each reply";
    // Puts the fixture's own folder back, as secondDevice lasts only as long as this test.
    SetDataFolder(folder.path);
}

TEST_F(LocalGameServicesTest, SignedOutOrWithANameThatLeavesTheFolderNothingOpens) {
    LocalGameServices account(engine, quick);
    RequestStatus status = RequestStatus::Success;
    auto open = [&](const std::string& name) {
        account.OpenSavedGame(name, SavedGameSource::ReadCacheOrNetwork, SavedGameConflict::UseLongestPlaytime,
                              [&](RequestStatus s, std::shared_ptr<SavedGame>) { status = s; });
        Reply();
    };
    // Asked before any sign-in, so the name is a valid one and the refusal comes from the missing
    // account alone.
    open("Deneme");
    EXPECT_EQ(status, RequestStatus::AuthenticationError);
    account.Authenticate([](SignInStatus) {});
    Reply();
    // The first name climbs out of the folder, the second leads into a subfolder, the empty one
    // names no file and the last would hit the account's own file. Being signed in by now, the
    // account refuses them with Failure and not with an authentication error.
    for (const char* name : {"../userData", "a/b", "", "account.json"}) {
        open(name);
        EXPECT_EQ(status, RequestStatus::Failure) << name;
    }
}

TEST_F(LocalGameServicesTest, AnAccountFileThatHoldsNoAccountFailsTheSignIn) {
    // The identifier becomes the profile's account marker, which holds at most 256 bytes.
    const std::string cases[] = {
        "[1,2]",
        R"({"userId":""})",
        R"({"userId":5})",
        R"({"userId":")" + std::string(257, 'a') + R"("})",
        R"({"userId":"local-1","more":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_TRUE(WriteDataFile("/cloud/account.json", text));
        LocalGameServices account(engine, quick);
        SignInStatus status = SignInStatus::Success;
        account.Authenticate([&](SignInStatus s) { status = s; });
        Reply();
        EXPECT_EQ(status, SignInStatus::InternalError);
        EXPECT_FALSE(account.IsSignedIn());
        // A sign-in that cannot read the account must not put a fresh one in its place, since that
        // would lose the identity the file may still hold.
        EXPECT_EQ(File("cloud/account.json"), text) << "left as it was";
    }
}

TEST_F(LocalGameServicesTest, ACloudFolderThatIsALinkIsNeitherReadNorWritten) {
    namespace fs = std::filesystem;
    testing_support::TempFolder outside;
    // Signed in, then the folder is swapped for a link: the saved game reads as failed, not as
    // never written (which would have it written at once), and is not written.
    LocalGameServices account(engine, quick);
    account.Authenticate([](SignInStatus) {});
    Reply();
    ASSERT_TRUE(account.IsSignedIn());
    // The folder moves with its account file inside, so the link leads to a complete account. A
    // refusal is then due to the link and not to missing content.
    fs::rename(DataFolder() / "cloud", outside.path / "cloud");
    fs::create_symlink(outside.path / "cloud", DataFolder() / "cloud");
    // Built by hand instead of opened, so that the read and the commit themselves meet the link.
    SavedGame game{"Deneme"};
    RequestStatus read = RequestStatus::Success, committed = RequestStatus::Success;
    // Both requests are sent before any frame runs and are answered within the same wait.
    account.ReadSavedGame(game, [&](RequestStatus s, std::vector<std::uint8_t>) { read = s; });
    account.CommitSavedGame(game, {'x'}, [&](RequestStatus s) { committed = s; });
    Reply();
    EXPECT_EQ(read, RequestStatus::Failure);
    EXPECT_EQ(committed, RequestStatus::Failure);
    EXPECT_FALSE(fs::exists(outside.path / "cloud" / "Deneme"));

    // A new start with the link there: no account can be read or made.
    testing_support::TempFolder other;
    SetDataFolder(other.path);
    fs::create_symlink(outside.path / "cloud", other.path / "cloud");
    // Kept to compare with afterwards: the sign-in must neither use this account nor overwrite it
    // through the link.
    const std::string accountText = testing_support::FileText(outside.path / "cloud" / "account.json");
    LocalGameServices again(engine, quick);
    SignInStatus status = SignInStatus::Success;
    again.Authenticate([&](SignInStatus s) { status = s; });
    Reply();
    EXPECT_EQ(status, SignInStatus::InternalError);
    EXPECT_EQ(testing_support::FileText(outside.path / "cloud" / "account.json"), accountText);
    // The account file is the only entry, so nothing else was created behind the link either.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path / "cloud"), fs::directory_iterator()), 1);
}

TEST_F(LocalGameServicesTest, ASavedGameTooLargeToReadFailsAndIsKeptAsideBeforeItIsWrittenAgain) {
    LocalGameServices account(engine, quick);
    account.Authenticate([](SignInStatus) {});
    Reply();
    // One byte over the largest size a data file may have, the smallest size that must be refused.
    // PutFile places it there directly.
    const std::string huge(kMaxDataFileBytes + 1, 'x');
    testing_support::PutFile(DataFolder() / "cloud" / "Deneme", huge);
    SavedGame game{"Deneme"};
    RequestStatus read = RequestStatus::Success;
    account.ReadSavedGame(game, [&](RequestStatus s, std::vector<std::uint8_t>) { read = s; });
    Reply();
    EXPECT_EQ(read, RequestStatus::Failure);
    // The game answers a failed read by writing its own state.
    account.CommitSavedGame(game, {'n', 'e', 'w'}, [](RequestStatus) {});
    Reply();
    EXPECT_EQ(File("cloud/Deneme"), "new");
    int kept = 0;
    // Counts the files that have the kept-aside name and also hold the complete old content, so a
    // shortened copy would not count.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "cloud"))
        kept +=
            entry.path().filename().string().starts_with("Deneme.corrupt-") && testing_support::FileText(entry.path()) == huge;
    EXPECT_EQ(kept, 1);
}

TEST_F(LocalGameServicesTest, AnalyticsEventsBecomeOneJsonLineEach) {
    // A fixed clock makes the time in each line predictable, so whole lines can be compared. The
    // source is shared by the whole program, hence the reset below.
    SetUtcNowSource([] { return std::chrono::sys_days(std::chrono::year(2026) / 12 / 23) + std::chrono::hours(10); });
    LocalAnalytics analytics;
    analytics.LogEvent("LevelStart005");
    analytics.LogEvent("LevelEnd005");
    SetUtcNowSource({});
    EXPECT_EQ(File("analytics.jsonl"),
              "{\"event\":\"LevelStart005\",\"parameters\":{},\"time\":\"2026-12-23T10:00:00Z\"}\n"
              "{\"event\":\"LevelEnd005\",\"parameters\":{},\"time\":\"2026-12-23T10:00:00Z\"}\n");
}

class LocalAnalyticsTest : public testing_support::ProfileFixture {
protected:
    /// The queue's lines, each without its newline.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::string text = File("analytics.jsonl");
        // Takes a line for each newline found, so text after the last newline is not returned.
        // From "a\nb" it gives only "a", and the check below reports the rest.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        EXPECT_TRUE(text.empty() || text.back() == '\n') << "whole lines only";
        return lines;
    }
    // Has to match what LogEvent writes byte for byte, key order included, under the fixed clock
    // that the test sets.
    static std::string Line(const std::string& event) {
        return "{\"event\":\"" + event + "\",\"parameters\":{},\"time\":\"2026-12-23T10:00:00Z\"}";
    }
};

TEST_F(LocalAnalyticsTest, TheQueueStaysUnderItsBoundDroppingTheOldestAndATornLineSwallowsNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  ///< whole events on file when the run starts
        std::string tail;                 ///< bytes after them, without a newline
        int events;                       ///< events sent this run
    };
    // The cases pair a queue below, at or past the bound of ten with a whole or a torn end. The
    // last one starts with fourteen events, more than the bound allows, so the first new event
    // already has to trim.
    const std::vector<Case> cases{
        {"a torn last line", {"a", "b"}, "{\"event\":\"LevelSta", 3},
        {"a torn line alone", {}, "{\"ev", 1},
        {"events past the bound", {}, "", 25},
        {"a queue left full", std::vector<std::string>(10, "old"), "", 1},
        {"a queue left past the bound and torn", std::vector<std::string>(14, "old"), "{", 2},
    };
    SetUtcNowSource([] { return std::chrono::sys_days(std::chrono::year(2026) / 12 / 23) + std::chrono::hours(10); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        // Every whole event in order, from before and from this run. The torn tail is left out
        // because it must not come back as a line.
        std::vector<std::string> sent;
        for (const std::string& event : c.before) {
            text += Line(event) + "\n";
            sent.push_back(Line(event));
        }
        ASSERT_TRUE(WriteDataFile("/analytics.jsonl", text + c.tail));
        LocalAnalytics analytics({.maxEvents = 10});
        for (int i = 1; i <= c.events; ++i) {
            analytics.LogEvent("Event" + std::to_string(i));
            sent.push_back(Line("Event" + std::to_string(i)));
            std::vector<std::string> lines = Lines();
            // Between eight and ten lines may remain once enough were sent, which lets a trim drop
            // more than one event at a time. With fewer sent nothing may be missing: after the
            // first event on an empty queue the lower bound is min(1, 8) = 1.
            ASSERT_LE(lines.size(), 10u) << "after event " << i;
            ASSERT_GE(lines.size(), std::min<std::size_t>(sent.size(), 8)) << "trimmed only as far as needed";
            // The newest, in order: what was sent, less its oldest.
            EXPECT_TRUE(std::equal(lines.begin(), lines.end(), sent.end() - std::ptrdiff_t(lines.size()))) << "after event " << i;
        }
    }
    SetUtcNowSource({});
}

class LocalStoreTest : public testing_support::EngineFixture {
protected:
    LocalStoreTest() { engine.screen().Resize(1080, 1920); }
};

TEST_F(LocalStoreTest, ASheetAtATimeForAProductItSellsAndTheAnswerComesLater) {
    LocalStore store(engine, {.purchaseSeconds = 1});
    std::vector<std::string> results;
    // Makes a callback that notes its label with the outcome, so one list shows both the results
    // and the order they came in.
    auto record = [&](const char* what) {
        return [&results, what](PurchaseResult r) {
            results.push_back(std::string(what) + (r == PurchaseResult::Purchased   ? " bought"
                                                   : r == PurchaseResult::Cancelled ? " cancelled"
                                                                                    : " failed"));
        };
    };
    // A product the store does not sell fails without taking up the sheet, so the purchase after
    // it can still open one.
    store.Purchase("local.nothing", record("unknown"));
    store.Purchase("local.coins10k", record("coins"));
    ASSERT_TRUE(engine.covered());
    // Asked while the coins sheet is open, so it is refused and does not wait its turn. The open
    // sheet is not disturbed and can still be bought from below.
    store.Purchase("local.lives", record("second"));
    Frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"unknown failed", "second failed"}));
    ASSERT_TRUE(testing_support::TapButton(engine, "purchaseBuyButton"));
    // 50 frames are about 0.83 seconds, short of the one second a purchase takes. The 15 after
    // them bring it to about 1.08.
    Frames(50);
    EXPECT_EQ(results.size(), 2u) << "the store takes a second to complete it";
    Frames(15);
    EXPECT_EQ(results.back(), "coins bought");
    // The first sheet has been answered, so a new one may open, for the same product that was
    // refused before.
    store.Purchase("local.lives", record("lives"));
    ASSERT_TRUE(testing_support::TapButton(engine, "purchaseCancelButton"));
    Frames(1);
    EXPECT_EQ(results.back(), "lives cancelled");
    EXPECT_FALSE(engine.covered());
}

}  // namespace
