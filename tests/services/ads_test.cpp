// The ads manager against a scripted ads service: the start, interstitial spacing and the
// ad-free switch, load retries, and each reward, granted only when the service reports it earned.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/LocalAds.h"
#include "platform/ui/TapPoint.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "services/Ads.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::ScriptedAds;
using testing_support::ScriptedAnalytics;

namespace {

// Runs the ads manager against a service that does nothing by itself: a test finishes or fails a
// load, lets steps or frames pass, then fires the ad's reports. Start comes first, because it
// creates the managers behind ads() and player(). The service's reports reach the manager in the
// next frame, so a Frames call stands between a report and its check. Each ad is a record of its
// own, and service.interstitial() and service.rewarded() give the newest, so they move on once a
// closed or failed ad is replaced.
class AdsTest : public testing_support::ProfileFixture {
protected:
    ScriptedAds service;
    ScriptedAnalytics analytics;
    // Declared after the two services it points at, so it is destroyed before them.
    testing_support::InstalledSdks installed{&service, &analytics, nullptr, nullptr};

    /// The managers, with the profile as `prepare` leaves it, and the service started.
    void Start(const std::function<void(Player&)>& prepare = {}) {
        Load([](Engine& e) { CreateManagers(e); });
        // The profile is changed before the first frame, so that settings such as noAds already
        // hold when the service starts and the first loads are chosen.
        if (prepare) prepare(player());
        Frames(1);
        // The scripted service stays uninitialized until told otherwise, which keeps the start and
        // the first loads in separate frames.
        service.CompleteInitialization();
        Frames(1);  // the loads start on the main thread
        // Later checks compare the whole event list, so anything reported during the launch has to
        // go.
        analytics.events.clear();
    }
    Ads& ads() { return *Ads::Instance; }
    Player& player() { return *Client::Instance->Player; }
    /// Fixed steps until `done` holds, at most `limit`; how many it took.
    int StepsUntil(const std::function<bool()>& done, int limit) {
        // The step comes before the question, so a result of 1 means the first step was enough.
        // The predicate may act as well as look: the interstitial tests ask for an ad in it. At
        // the limit the result is -1, which fails the range checks on the count.
        for (int n = 1; n <= limit; ++n) {
            Steps(1);
            if (done()) return n;
        }
        return -1;
    }
    /// Shows the loaded rewarded ad for a reward and lets the service report it earned.
    void Earn(const std::string& kind, int count, Ads::RewardAction action = nullptr) {
        service.rewarded().FinishLoad();
        ads().ShowRewardedAd(kind, count, std::move(action));
        // One showing is expected even when Earn is called repeatedly, because each call works on
        // a fresh record. A failure here leaves only this helper, not the test that called it.
        ASSERT_EQ(service.rewarded().shows, 1);
        service.rewarded().EarnReward();
        service.rewarded().Close();
        // This frame handles both the reward and the close, and the close loads the next ad, which
        // the next call to Earn will finish.
        Frames(1);
    }
};

TEST_F(AdsTest, TheServiceStartsAndBothKindsLoadForTheirUnits) {
    Start();
    ASSERT_EQ(service.interstitials.size(), 1u);
    ASSERT_EQ(service.rewardeds.size(), 1u);
    EXPECT_EQ(service.interstitial().unitId, "local-interstitial");
    EXPECT_EQ(service.rewarded().unitId, "local-rewarded");
    EXPECT_EQ(service.interstitial().loads, 1);
    EXPECT_EQ(service.rewarded().loads, 1);
}

TEST_F(AdsTest, InterstitialsWaitThirtySecondsOfPlayAndFortyFiveAfterAReward) {
    Start();
    service.interstitial().FinishLoad();
    // Looks up the newest ad at each call, so after a replacement the count starts from 0 again
    // and the same predicate serves all three waits.
    auto shows = [&] { return service.interstitial().shows; };
    auto askEveryStep = [&] {
        ads().ShowInterstitialAd();
        return shows() > 0;
    };
    // Thirty seconds are 1500 steps; the timer had the two start frames' steps already.
    int waited = StepsUntil(askEveryStep, 2400);
    // Fixed steps are 0.02 s, so 30 s make 1500 of them. With two already spent in Start, about
    // 1498 are left to count.
    EXPECT_NEAR(waited + 2, 1500, 2) << "the first interstitial comes after 30 s";
    service.interstitial().Close();
    Frames(1);
    ASSERT_EQ(service.interstitials.size(), 2u) << "a closed ad is replaced by a fresh load";
    service.interstitial().FinishLoad();
    EXPECT_NEAR(StepsUntil(askEveryStep, 2400), 1500, 2) << "then 30 s after each showing";

    service.interstitial().Close();
    Frames(1);
    // The third interstitial is loaded before the reward is earned, so that only the timer can
    // hold it back in the wait that follows.
    service.interstitial().FinishLoad();
    Earn("coin", 1);
    // The tolerance of 0.05 s leaves room for two steps of 0.02 s in the frame that grants the
    // reward.
    EXPECT_NEAR(ads().timer(), Ads::timerAfterReward, 0.05f);
    // 2250 steps of 0.02 s are 45 s. The limit is raised to 3000 to leave room for the longer
    // wait.
    EXPECT_NEAR(StepsUntil(askEveryStep, 3000), 2250, 2) << "45 s after a reward";
}

TEST_F(AdsTest, AnInterstitialNotLoadedShowsNothingAndLoadsNothing) {
    Start();
    // 1600 steps are 32 s, past the 30 s spacing, so the unfinished load is the only thing left to
    // prevent a showing.
    Steps(1600);
    ads().ShowInterstitialAd();
    EXPECT_EQ(service.interstitial().shows, 0);
    // Still the one ad from the start: unlike a request for a rewarded ad, asking for an
    // interstitial does not begin another load.
    EXPECT_EQ(service.interstitials.size(), 1u);
}

TEST_F(AdsTest, AdFreeLoadsAndShowsNoInterstitialYetEveryRewardStillWorks) {
    Start([](Player& p) { p.noAds = true; });
    EXPECT_TRUE(service.interstitials.empty()) << "no interstitial is loaded";
    // A full minute, twice the usual spacing, so the timer cannot be what holds the interstitial
    // back.
    Steps(3000);
    ads().ShowInterstitialAd();
    EXPECT_TRUE(service.interstitials.empty());
    int earned = 0;
    // A count of 0 is enough here, since the test counts the actions run and not the amounts
    // granted. For "skill" it still names a valid slot, the first.
    for (std::string kind : {"can", "auto", "coin", "skill", "skin-az-Tuslar"}) Earn(kind, 0, [&] { ++earned; });
    EXPECT_EQ(earned, 5);
    EXPECT_EQ(player().tusskin.back(), "az");
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterOneFiveTenFifteenAndThenTwentySeconds) {
    Start();
    for (bool rewarded : {false, true}) {
        // The two kinds keep separate retry delays, so the rewarded round starts again at one
        // second although the interstitials have just failed six times.
        auto& list = rewarded ? service.rewardeds : service.interstitials;
        std::vector<int> waits;
        for (int failure = 0; failure < 6; ++failure) {
            // Taken before the failure, because a retry shows itself as one more record in the
            // list.
            std::size_t made = list.size();
            list.back()->FailLoad();
            Frames(1, 0);  // the failure reaches the main thread; no time passes
            // The limit of 1200 steps is above the longest delay, 1000. A retry that never came
            // would give -1 and fail the comparison below.
            int steps = StepsUntil([&] { return list.size() > made; }, 1200);
            waits.push_back(steps);
            EXPECT_EQ(list.back()->loads, 1);
        }
        // The delays of 1, 5, 10, 15 and 20 s at 50 steps a second. The sixth failure waits 1000
        // steps again, which shows that the delay stops growing at 20 s.
        std::vector<int> expected{50, 250, 500, 750, 1000, 1000};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(waits[i], expected[i], 1) << (rewarded ? "rewarded" : "interstitial") << " retry " << i;
    }
}

TEST_F(AdsTest, ShowingAnAdResetsItsRetryDelays) {
    Start();
    for (int i = 0; i < 3; ++i) {
        service.interstitial().FailLoad();
        Frames(1, 0);
        // The list starts with one ad, so the first failure waits for size 2 and the third for
        // size 4. The third delay is 10 s, or 500 steps, well inside the limit.
        StepsUntil([&] { return service.interstitials.size() == std::size_t(i + 2); }, 1000);
    }
    service.interstitial().FinishLoad();
    // These 1500 steps cover the spacing by themselves, whatever time the retries took before.
    Steps(1500);
    ads().ShowInterstitialAd();
    ASSERT_EQ(service.interstitial().shows, 1);
    service.interstitial().Close();
    Frames(1);
    service.interstitial().FailLoad();
    Frames(1, 0);
    // A fourth failure in a row would have set 15 s. The frame before this check lasts no time, so
    // the delay has not begun to run down and can be compared exactly.
    EXPECT_FLOAT_EQ(ads().interstitialRetryDelay(), 1) << "the count starts again after a showing";
}

TEST_F(AdsTest, EachRewardKindGrantsItsRewardOnceEarned) {
    struct Case {
        std::string kind;
        int count;
        // May be null, as in the skin cases, which start from the plain new profile.
        std::function<void(Player&, AutoClass&)> before;
        std::function<void(const Player&, const AutoClass&)> check;
        // Compared as a whole list, so the order counts and an extra event fails the case.
        std::vector<std::string> events;
        const char* savedFile;  ///< the file the reward saves, if any
    };
    const std::vector<Case> cases{
        {"can",
         3,
         [](Player& p, AutoClass&) { p.can = 0; },
         [](const Player& p, const AutoClass&) { EXPECT_EQ(p.can, 3); },
         {},
         "userData.json"},
        {"can",
         3,
         [](Player& p, AutoClass&) { p.can = 7; },
         [](const Player& p, const AutoClass&) { EXPECT_EQ(p.can, 3) << "set, not added"; },
         {},
         "userData.json"},
        {"auto",
         300,
         [](Player&, AutoClass& a) { a.autotime = -0.5f; },
         [](const Player&, const AutoClass& a) { EXPECT_FLOAT_EQ(a.autotime, 300) << "from 0, not below"; },
         {"BuyAuto"},
         "auto.json"},
        {"auto",
         300,
         [](Player&, AutoClass& a) { a.autotime = 12.5f; },
         [](const Player&, const AutoClass& a) { EXPECT_FLOAT_EQ(a.autotime, 312.5f); },
         {"BuyAuto"},
         "auto.json"},
        {"coin",
         60,
         [](Player& p, AutoClass&) { p.Ignot = 40; },
         [](const Player& p, const AutoClass&) { EXPECT_EQ(p.Ignot, 100); },
         {"DoubleCoin"},
         nullptr},
        {"coin",
         60,
         [](Player& p, AutoClass&) { p.Ignot = INT_MAX - 10; },
         [](const Player& p, const AutoClass&) { EXPECT_EQ(p.Ignot, INT_MAX); },
         {"DoubleCoin"},
         nullptr},
        {"skill",
         0,
         [](Player& p, AutoClass&) {
             // For "skill" the count is the slot and not the amount: slot 0 goes from 1 to 4, a
             // grant of three, and the other slots stay as they were.
             p.inventory = {1, 1, 1};
         },
         [](const Player& p, const AutoClass&) {
             EXPECT_EQ(p.inventory, (std::array<int, 3>{4, 1, 1}));
         },
         {"SkillBuyGuard", "SkillBuyAdsGuard"},
         "userData.json"},
        {"skill",
         2,
         [](Player& p, AutoClass&) {
             // A full slot stays at INT_MAX when three more are granted, where plain addition
             // would overflow.
             p.inventory = {0, 0, INT_MAX};
         },
         [](const Player& p, const AutoClass&) { EXPECT_EQ(p.inventory[2], INT_MAX); },
         {"SkillBuyFire", "SkillBuyAdsFire"},
         "userData.json"},
        {"skin-az-Tuslar",
         0,
         nullptr,
         [](const Player& p, const AutoClass&) {
             // The middle part of the reward name is the skin and the last part picks the list it
             // joins. The new skin goes behind "amain", which a new profile already has.
             EXPECT_EQ(p.tusskin, (std::vector<std::string>{"amain", "az"}));
         },
         {"Tuslaraz"},
         "userData.json"},
        {"skin-main0-Toplar",
         0,
         nullptr,
         [](const Player& p, const AutoClass&) {
             EXPECT_EQ(p.ballskin, (std::vector<std::string>{"main0", "main0"})) << "appended even when owned";
         },
         {"Toplarmain0"},
         "userData.json"},
        {"skin-mor-Kutular",
         0,
         nullptr,
         [](const Player& p, const AutoClass&) { EXPECT_EQ(p.tahtaskin.size(), 1u); },
         {"Kutularmor"},
         "userData.json"},
    };
    Start();
    // Some services report the reward after the close, when the game has already replaced the ad.
    for (bool closedFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kind + " " + std::to_string(c.count) + (closedFirst ? ", reported after the close" : ""));
            *Client::Instance->Player = Player("Player", 3000);
            // Both objects are assigned in place and not replaced, so the managers go on using the
            // same ones and this reference stays good for the checks.
            AutoClass& allowance = *Client::Instance->Auto = AutoClass(false, 300);
            // With the old files gone, a file found after the grant must have been written by this
            // case.
            for (const char* file : {"userData.json", "auto.json"}) std::filesystem::remove(folder.path / file);
            analytics.events.clear();
            if (c.before) c.before(player(), allowance);
            int coins = player().Ignot, actions = 0;
            service.rewarded().FinishLoad();
            ads().ShowRewardedAd(c.kind, c.count, [&] { ++actions; });
            // Held by reference, because once the ad is closed service.rewarded() gives its
            // replacement, while the late report must come from the ad that was watched.
            ScriptedAds::Record& shown = service.rewarded();
            Frames(2);
            if (closedFirst) {
                shown.Close();
                Frames(1);
                ASSERT_NE(&service.rewarded(), &shown) << "the closed ad was replaced";
                // The replacement is not loaded yet, so nothing is shown. The call must also leave
                // the reward of the closed ad alone: if kind and count were overwritten, the
                // checks below would find a grant of 999 coins and no action run.
                ads().ShowRewardedAd("coin", 999, nullptr);  // asked again before the report came
            }
            EXPECT_EQ(player().Ignot, coins) << "nothing before the service reports the reward";
            EXPECT_EQ(actions, 0);
            shown.EarnReward();
            EXPECT_EQ(actions, 0) << "the report is handled on the main thread, next frame";
            Frames(1);
            c.check(player(), allowance);
            EXPECT_EQ(actions, 1);
            EXPECT_EQ(analytics.events, c.events);
            if (c.savedFile)
                EXPECT_TRUE(Exists(c.savedFile));
            else
                EXPECT_FALSE(Exists("userData.json")) << "the doubled coins wait for the next save";
            EXPECT_NEAR(ads().timer(), Ads::timerAfterReward, 0.05f);
            // The ad gives its reward once, however often it is reported. For "can", which is set
            // and not added, a second grant would leave the value unchanged, so the action and
            // event counts are what would reveal it.
            shown.EarnReward();  // reported once more
            // In the other order the ad is still open. Closing it loads the ad that the next case
            // will finish.
            if (!closedFirst) shown.Close();
            Frames(2);
            c.check(player(), allowance);
            EXPECT_EQ(actions, 1) << "never twice";
            EXPECT_EQ(analytics.events, c.events);
        }
    }
}

TEST_F(AdsTest, AClosedEarlyOrMissingAdGrantsNothingAndRunsNoAction) {
    Start();
    player().Ignot = 10;
    int actions = 0;
    // The first ad has not finished loading, so this request and its action are dropped and not
    // kept for the ad that loads next.
    ads().ShowRewardedAd("coin", 50, [&] { ++actions; });
    EXPECT_EQ(service.rewardeds.size(), 2u) << "asking while none is loaded only starts a new load";
    EXPECT_EQ(service.rewardeds.front()->shows, 0);
    service.rewarded().FinishLoad();
    ads().ShowRewardedAd("coin", 50, [&] { ++actions; });
    service.rewarded().Close();  // closed before its end
    Frames(2);
    EXPECT_EQ(player().Ignot, 10);
    EXPECT_EQ(actions, 0);
    // One ad from the start, one from the request that found none loaded, and one from the close.
    EXPECT_EQ(service.rewardeds.size(), 3u) << "closing loads the next one";
}

TEST_F(AdsTest, UnknownOrMalformedRewardsGrantNothingAndLogOnce) {
    Start();
    // The skin names go wrong in different ways: no parts at all, an empty skin, no list, one part
    // too many, and a skin with path characters. "skill" is a known kind, but it is given slot 3
    // while the inventory has slots 0 to 2.
    for (std::string reward : {"gold", "skin", "skin--Toplar", "skin-main1", "skin-a-b-Toplar", "skin-../x-Toplar", "skill"}) {
        SCOPED_TRACE(reward);
        analytics.events.clear();
        Player before = player();
        // A new capture for each reward, so that a line logged for one name cannot be counted for
        // another that contains it, as "skin-main1" contains "skin".
        testing_support::CapturedLog log;
        Earn(reward, reward == "skill" ? 3 : 0);
        EXPECT_EQ(player().ballskin, before.ballskin);
        EXPECT_EQ(player().inventory, before.inventory);
        EXPECT_EQ(player().Ignot, before.Ignot);
        EXPECT_TRUE(analytics.events.empty());
        int lines = 0;
        for (auto& line : log.lines) lines += line.find(reward) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(AdsTest, AReplacedAdsLateRewardIsGrantedButItsOtherEventsAreDropped) {
    Start();
    ScriptedAds::Record& old = *service.rewardeds.front();
    old.FinishLoad();
    ads().ShowRewardedAd("coin", 100, nullptr);
    // Copied while the ad is still on screen, so the test can call them after the replacement
    // whatever has become of the ad's own callbacks.
    auto lateFailure = old.ad->onFailedToLoad;
    auto lateClose = old.ad->onClosed;
    old.Close();
    Frames(1);
    ASSERT_EQ(service.rewardeds.size(), 2u);
    int before = player().Ignot;
    // This report still counts, because the reward belongs to the ad watched and not to whichever
    // ad is current.
    old.EarnReward();  // reports of the old ad after it was replaced
    lateFailure("late");
    lateClose();
    Frames(2);
    EXPECT_EQ(player().Ignot, before + 100) << "the reward of the ad watched";
    // A delay of -1 means that no retry is waiting. The replacement's load is still under way and
    // must not be disturbed by the old ad's failure.
    EXPECT_FLOAT_EQ(ads().rewardedRetryDelay(), -1) << "no retry for a failure of an ad gone";
    EXPECT_EQ(service.rewardeds.size(), 2u) << "a second close of the old ad loads nothing";

    ScriptedAds::Record& neverShown = service.rewarded();
    neverShown.FinishLoad();
    ASSERT_FALSE(neverShown.ad->onUserEarnedReward) << "an ad not yet shown has no reward to report";
}

/// The manager against the local ads, whose rewarded ads report after the close when so switched.
class LocalAdsRewardTest : public testing_support::ProfileFixture {
protected:
    LocalAdsRewardTest() { engine.screen().Resize(1080, 1920); }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 5.2 s are 312 frames.
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }
};

TEST_F(LocalAdsRewardTest, AWatchedAdGrantsItsRewardOnceInEitherOrder) {
    for (bool afterClose : {false, true}) {
        SCOPED_TRACE(afterClose ? "reported after the close" : "reported before the close");
        platform::LocalAds local(engine, {.loadSeconds = 1, .failLoads = 0, .showSeconds = 5, .rewardAfterClose = afterClose});
        // Installed after the local service is built and removed before it is destroyed, since
        // both end with this round of the loop.
        testing_support::InstalledSdks installed{&local, nullptr, nullptr, nullptr};
        Load([](Engine& e) { CreateManagers(e); });
        Seconds(1.5);  // started and loaded
        // Starting from zero lets the check below expect exactly the 300 granted.
        Client::Instance->Auto->autotime = 0;
        int actions = 0;
        Ads::Instance->ShowRewardedAd("auto", 300, [&] { ++actions; });
        ASSERT_TRUE(engine.covered());
        // Just past the five seconds the ad lasts, so the tap closes an ad that was watched to its
        // end.
        Seconds(5.2);
        ASSERT_TRUE(testing_support::TapButton(engine, "adCloseButton"));
        Seconds(2);
        EXPECT_FLOAT_EQ(Client::Instance->Auto->autotime, 300);
        EXPECT_EQ(actions, 1);
        EXPECT_FALSE(engine.covered());
        // The manager must go before the local service does at the end of the round. The frame
        // after it completes the removal, and the next Load makes a new manager for the other
        // order.
        engine.Destroy(Ads::Instance->object());
        Frames(1);
    }
}

}  // namespace
