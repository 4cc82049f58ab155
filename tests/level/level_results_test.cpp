// The end of a level in the level scene: the result panel's payout and skin offer, the level
// end's record, the panel's buttons, and the death screen; buttons are tapped by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "level/Finish.h"
#include "level/GameManage.h"
#include "menus/PauseStore.h"
#include "menus/SkinBox.h"
#include "platform/core/Engine.h"
#include "platform/sdk/ReviewSdk.h"
#include "platform/sdk/Sdks.h"
#include "platform/ui/TapPoint.h"
#include "playfield/Block.h"
#include "profile/Client.h"
#include "profile/GameSettings.h"
#include "scenes/Managers.h"
#include "services/Ads.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

/// A review service that counts the flows asked for and grants none.
struct CountingReview : ReviewSdk {
    int requests = 0;
    struct Client : ReviewClient {
        // Points at the count in the outer service, because the client belongs to whoever asked
        // for it and may be gone before the test reads the number.
        int* requests;
        explicit Client(int* r) : requests(r) {}
        void RequestReviewFlow(std::function<void(ReviewError, std::shared_ptr<ReviewTicket>)> done) override {
            ++*requests;
            // Answers at once with an error and no ticket, so a caller has nothing to launch and
            // each request is counted once.
            done(ReviewError::ErrorRequestingFlow, nullptr);
        }
        void LaunchReviewFlow(const ReviewTicket&, std::function<void(ReviewError)> done) override { done(ReviewError::NoError); }
    };
    std::unique_ptr<ReviewClient> CreateClient() override { return std::make_unique<Client>(&requests); }
};

/// Fixed steps of play after which a finish earns `stars` (180 s of star time, a star per 45 s).
int StepsFor(int stars) { return stars == 3 ? 10 : stars == 2 ? 2400 : stars == 1 ? 4600 : 6800; }

class LevelResultsTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;
    GameManage* gm = nullptr;

    /// Opens `level` (a one-block level file) with this progress and star meter.
    void Open(int level, std::vector<Level> progress, int meter = 0) {
        resources.Put(level, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mavi"}], "scale": 11})");
        engine.screen().Resize(1080, 1920);
        CreateManagers(engine);
        Client::Instance->LevelData->levels = std::move(progress);
        Client::Instance->star = meter;
        Client::Instance->activeLevel = level;
        SetFirstLevelHintSeen(true);  // the star clock runs from the start, as after the first visit
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        gm = GameManage::Instance.get();
    }
    /// Plays on for the star time of `stars`, reaches the goal with `coins` caught, and steps
    /// through the slow-down up to the pause on which the results are paid.
    void Win(int stars, int coins = 0) {
        Steps(StepsFor(stars));
        // The coins are set before the goal is reached, because the payout reads them when the
        // slow-down ends.
        gm->SetCoin(coins);
        gm->isFinish = true;
        // Stops at the first paused step; 40 is only a limit that keeps a game that never pauses
        // from looping for ever.
        for (int i = 0; i < 40 && !gm->pause; ++i) Steps(1);
        ASSERT_TRUE(gm->pause) << "the slow-down after the goal ends in the pause";
        // Confirms that the steps played earned the stars the test asked for, so a wrong star
        // clock fails here and not in a confusing later check.
        ASSERT_EQ(gm->star, stars);
    }
    // Looked up by name on each call, so it stays right after a new Open. Find sees active objects
    // only: the panel object itself stays active, and hiding the results switches off its content.
    Finish& panel() { return *engine.Find("resultPanel")->GetComponent<Finish>(); }
    std::string Text(const Ref<Label>& label) { return label->text; }
    Player& player() { return *Client::Instance->Player; }
    std::vector<Level>& progress() { return *Client::Instance->LevelData->levels; }
    /// Alpha of each result star after its animation has run.
    std::vector<float> StarAlphas() {
        Steps(30);
        std::vector<float> alphas;
        for (auto& slot : panel().stars->children()) alphas.push_back(slot->FindChild("lit")->GetComponent<Image>()->color.a);
        return alphas;
    }
};

TEST_F(LevelResultsTest, PaysTheCoinsTimesTheStarMeterPlusTheLevelsStars) {
    struct Case {
        int meter, stars, coins;
        const char* multiplier;
        const char* reward;
        int meterAfter;
    };
    // The multiplier is the meter plus the new stars, and the reward is that times the coins: (4 +
    // 2) * 10 = 60. The meter starts over after 15, but the payout uses the full sum: 13 + 3 pays
    // 16 * 10 = 160 and leaves 1. With a multiplier of 0 the coins are worth nothing.
    for (Case c : {Case{4, 2, 10, "6", "60", 6}, Case{13, 3, 10, "16", "160", 1}, Case{0, 0, 7, "0", "0", 0},
                   Case{5, 0, 7, "5", "35", 5}}) {
        SCOPED_TRACE("meter " + std::to_string(c.meter) + ", " + std::to_string(c.stars) + " stars");
        Open(1, {Level(false, 0)}, c.meter);
        int before = player().Ignot;
        Win(c.stars, c.coins);
        EXPECT_EQ(Text(panel().toplamStar), c.multiplier);
        EXPECT_EQ(Text(panel().sonuc), c.reward);
        EXPECT_EQ(Text(panel().sonuc2), c.reward);
        EXPECT_EQ(Text(panel().coin), std::to_string(c.coins));
        EXPECT_EQ(player().Ignot - before, std::stoi(c.reward));
        // The profile must be saved with the new balance as well as changed in memory, or the
        // reward would be lost on closing the game.
        EXPECT_NE(File("userData.json").find("\"Ignot\":" + std::to_string(player().Ignot)), std::string::npos);
        EXPECT_EQ(Client::Instance->star, c.meterAfter);
        // Stars light from the left. A lit star ends at an alpha of 0.96, and one that was not
        // earned stays at 0.
        std::vector<float> expected(3, 0.f);
        for (int k = 0; k < c.stars; ++k) expected[std::size_t(k)] = 0.96f;
        std::vector<float> alphas = StarAlphas();
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(alphas[k], expected[k], 1e-4) << "star " << k;
    }
}

TEST_F(LevelResultsTest, RecordsTheWinTheBestStarsAndUnlocksTheNextLevel) {
    struct Case {
        const char* what;
        std::vector<Level> before;
        int level, stars;
        std::vector<std::pair<bool, int>> after;
    };
    // The list has one entry for each unlocked level, so level n is entry n - 1 and winning the
    // highest one adds an unfinished entry after it. In the last case level 3 is played with only
    // one entry, and the list must stay as it was.
    const std::vector<Case> cases{
        {"the highest level won unlocks the next", {Level(false, 0)}, 1, 2, {{true, 2}, {false, 0}}},
        {"fewer stars than before keep the earlier ones", {Level(true, 3), Level(false, 0)}, 1, 1, {{true, 3}, {false, 0}}},
        {"more stars replace them", {Level(true, 1), Level(false, 0)}, 1, 3, {{true, 3}, {false, 0}}},
        {"a zero-star win marks the level won", {Level(false, 0)}, 1, 0, {{true, 0}, {false, 0}}},
        {"a level beyond the unlocked ones records nothing", {Level(false, 0)}, 3, 3, {{false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.level, c.before);
        // Removes a file left by an earlier case, so that finding one afterwards proves that this
        // win wrote it.
        std::filesystem::remove(folder.path / "levelData.json");
        Win(c.stars);
        std::vector<std::pair<bool, int>> after;
        // Rebuilds the whole file as text, so a change in the order or the names of its fields
        // fails too, not only a change in the values.
        std::string saved = "{\"totalLevel\":10,\"levels\":[";
        for (const Level& l : progress()) {
            after.emplace_back(l.isFinish, l.Stars);
            saved += std::string(after.size() > 1 ? "," : "") + "{\"isFinish\":" + (l.isFinish ? "true" : "false") +
                     ",\"Stars\":" + std::to_string(l.Stars) + "}";
        }
        EXPECT_EQ(after, c.after);
        bool recorded = c.level <= int(c.before.size());
        EXPECT_EQ(Exists("levelData.json"), recorded);
        if (recorded) {
            EXPECT_EQ(File("levelData.json"), saved + "]}");
        }
    }
}

TEST_F(LevelResultsTest, AGoalReachedAtAnyMomentOfTheSlowDownOrThePauseEndsAsAWin) {
    // The finger lifts and the game slows down for 13 steps, the last of which pauses it and opens
    // the shop; the goal comes after `slowing` of those steps, or `paused` steps into the pause.
    struct Case {
        int slowing, paused;
        bool byTheLastHit;  // the last block breaks (as a contact ended by the freeze would break it)
    };
    std::vector<Case> cases;
    // Covers each step of the slow-down, including 0, before it begins, and 13, where the pause
    // has just set in.
    for (int slowing = 0; slowing <= 13; ++slowing) cases.push_back({slowing, 0, false});
    cases.push_back({13, 40, false});
    cases.push_back({13, 0, true});
    cases.push_back({13, 40, true});
    for (const Case& c : cases) {
        SCOPED_TRACE("goal after " + std::to_string(c.slowing) + " slowing steps and " + std::to_string(c.paused) +
                     " paused ones" + (c.byTheLastHit ? ", by the last block's hit" : ""));
        Open(1, {Level(false, 0)});
        Steps(6);  // the warm-up
        // The first release only throws the held ball. A second one, with the ball in flight, is
        // what starts the slow-down.
        gm->SetFakeTouch(false);
        Steps(1);  // lets go: the held ball leaves
        ASSERT_FALSE(gm->tahta->isAimable);
        gm->SetCoin(10);
        gm->SetFakeTouch(false);  // lets go again: the slow-down
        Steps(c.slowing + c.paused);
        // The game pauses exactly on the 13th step; if the slow-down changes length, the cases
        // above no longer cover it.
        ASSERT_EQ(gm->pause, c.slowing == 13);
        PauseStore& shop = *engine.Find("pauseStore")->GetComponent<PauseStore>();
        ASSERT_EQ(shop.fadeGroup->object().activeSelf(), c.slowing == 13) << "the shop opens with the pause";
        int coins = player().Ignot;
        if (c.byTheLastHit)
            gm->_gameScreen->blockParent->child(0).GetComponent<Block>()->Hit(1);
        else
            gm->isFinish = true;
        Steps(100);
        EXPECT_FALSE(shop.fadeGroup->object().activeSelf()) << "the shop is closed";
        EXPECT_TRUE(panel().content->activeInHierarchy()) << "the result panel shows";
        EXPECT_FLOAT_EQ(panel().fadeGroup->alpha, 1);
        EXPECT_TRUE(TapPoint(engine, "nextButton")) << "with its buttons";
        // The meter was 0, so the multiplier is 3. A goal that was handled both by the slow-down
        // and by the pause would pay 60.
        EXPECT_EQ(player().Ignot - coins, 30) << "paid once: 10 coins times 3 stars";
        EXPECT_EQ(progress().size(), 2u);
        EXPECT_NE(File("levelData.json").find(R"("levels":[{"isFinish":true,"Stars":3},{"isFinish":false,"Stars":0}])"),
                  std::string::npos)
            << "the win is saved";
    }
}

TEST_F(LevelResultsTest, TheLastBallLostAfterTheGoalCostsNoLife) {
    Open(1, {Level(false, 0)});
    Steps(StepsFor(3));
    player().can = 1;
    gm->isFinish = true;
    Steps(4);
    // Destroy only marks a ball, and the ball leaves the list when the step ends, so the loop can
    // walk the children while destroying them. The goal is four steps old here, so the slow-down
    // is still running when the last ball is lost.
    for (auto& ball : gm->balls->children()) engine.Destroy(*ball);
    Steps(20);
    EXPECT_TRUE(panel().content->activeInHierarchy());
    EXPECT_EQ(player().can, 1);
    EXPECT_FALSE(gm->deathScreen->activeSelf());
    EXPECT_TRUE(progress()[0].isFinish);
}

TEST_F(LevelResultsTest, OffersTheFirstThreeUnownedBallsFromALevelsOwnPlaceInTheList) {
    Open(1, {Level(false, 0)});
    Win(3);
    // Level 1 starts three names into the list of 25 (every ball but main0).
    const std::vector<std::string> names{"main5", "main6", "main7"}, texts{"Free", "Free", "500"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The boxes are filled in order from the first, so box i must show the i-th name.
        SkinBox& box = *panel().skinBoxs[i];
        EXPECT_TRUE(box.object().activeSelf()) << i;
        EXPECT_EQ(box.skinName(), names[i]);
        EXPECT_EQ(box.buttonText->text, texts[i]);
        EXPECT_TRUE(box.isSoloUpdate);
    }
}

TEST_F(LevelResultsTest, OwnedBallsAreSkippedAndTilesWithNothingToOfferHidden) {
    struct Case {
        int unowned;  // how many balls of the list are left unowned (the last ones)
        int shown;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        Open(1, {Level(false, 0)});
        std::vector<std::string>& owned = player().ballskin;
        // Ownership is set before the win, because the offer is chosen when the results are shown.
        owned = {"main0"};
        const std::vector<std::string>& list = panel().ballList;
        ASSERT_EQ(list.size(), 25u);
        // Owns all but the last `unowned` names: with 2 left out, entries 0 to 22 are owned and 23
        // and 24 remain. These lie far beyond the place where level 1 starts looking, so the
        // search has to pass over many owned balls.
        for (std::size_t i = 0; i + c.unowned < list.size(); ++i) owned.push_back(list[i]);
        Win(3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(panel().skinBoxs[std::size_t(i)]->object().activeSelf(), i < c.shown) << c.unowned << " " << i;
        if (c.shown) {
            // The first box must show the earliest ball still unowned: entry 24 of 25 when one is
            // left, entry 23 when two are.
            EXPECT_EQ(panel().skinBoxs[0]->skinName(), list[list.size() - std::size_t(c.unowned)]);
        }
    }
}

TEST_F(LevelResultsTest, EveryFifthLevelAsksForTheReviewPrompt) {
    CountingReview review;
    Sdks::review() = &review;
    for (auto [level, requests] : {std::pair{10, 1}, std::pair{11, 0}, std::pair{15, 1}}) {
        review.requests = 0;
        // One entry for each level up to this one, so the level being won is the highest unlocked.
        std::vector<Level> progress(std::size_t(level), Level(true, 3));
        Open(level, progress);
        Win(3);
        Frames(2);
        EXPECT_EQ(review.requests, requests) << "level " << level;
    }
    // The service is a local object, and the global pointer must not outlive it.
    Sdks::review() = nullptr;
}

TEST_F(LevelResultsTest, ThePanelFadesInAndItsButtonsComeOnlyWithThePayout) {
    Open(1, {Level(false, 0)});
    Steps(StepsFor(3));
    gm->isFinish = true;
    // Six of the 13 steps bring the fade part of the way, so an alpha of 0 or 1 would show a panel
    // that appears all at once.
    Steps(6);
    Object& content = *panel().content;
    EXPECT_TRUE(content.activeSelf());
    // The fade follows the slowing game and has no timer of its own: at a time scale of 0.75 the
    // alpha is 0.5, and it is full from 0.5 downwards.
    EXPECT_NEAR(panel().fadeGroup->alpha, (1 - engine.time().timeScale) * 2, 1e-5);
    EXPECT_NEAR(panel().background->color.a, panel().fadeGroup->alpha, 1e-5);
    EXPECT_GT(panel().fadeGroup->alpha, 0.2f);
    EXPECT_LT(panel().fadeGroup->alpha, 0.8f);
    EXPECT_FALSE(TapPoint(engine, "nextButton")) << "a tap now would leave the level unpaid";
    for (int i = 0; i < 20 && !gm->pause; ++i) Steps(1);
    EXPECT_FLOAT_EQ(panel().fadeGroup->alpha, 1);
    EXPECT_TRUE(TapPoint(engine, "nextButton"));
}

TEST_F(LevelResultsTest, NextAndRetryStartALevelInTheRunningScene) {
    Open(1, {Level(false, 0)});
    // Open supplies only the level it was given, so the file for level 2 has to be there before
    // the next button asks for it.
    resources.Put(2, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "sarı"}], "scale": 11})");
    Win(3);
    ASSERT_TRUE(testing_support::TapButton(engine, "nextButton"));
    EXPECT_EQ(Client::Instance->activeLevel, 2);
    EXPECT_EQ(GameManage::Instance.get(), gm) << "the same scene goes on";
    EXPECT_FALSE(gm->isFinish);
    EXPECT_FALSE(panel().content->activeSelf());
    // The star clock has to begin again with the new level; if it ran on from level 1, the check
    // of the stars inside Win could fail.
    Win(2);
    ASSERT_TRUE(testing_support::TapButton(engine, "retryButton"));
    EXPECT_EQ(Client::Instance->activeLevel, 2);
    EXPECT_FALSE(panel().content->activeSelf());
    Win(3);
    ASSERT_TRUE(testing_support::TapButton(engine, "menuButton"));
    EXPECT_EQ(engine.sceneName(), "Menu");
}

TEST_F(LevelResultsTest, NextAfterTheLastLevelReturnsToTheMenu) {
    Open(200, std::vector<Level>(200, Level(true, 2)));
    Win(3);
    // The win adds entry 201 even though no such level can be played, and the next button then
    // goes to that number.
    EXPECT_EQ(progress().size(), 201u);
    ASSERT_TRUE(testing_support::TapButton(engine, "nextButton"));
    Frames(1);
    EXPECT_EQ(Client::Instance->activeLevel, 201);
    EXPECT_EQ(engine.sceneName(), "Menu");
}

TEST_F(LevelResultsTest, CoinsDoubleOnceForTheRewardedAdOfTheirAmount) {
    Open(1, {Level(false, 0)}, 4);
    // The meter of 4 and 2 stars multiply the 10 coins by 6, so 60 is paid before any doubling.
    Win(2, 10);
    ASSERT_TRUE(testing_support::TapButton(engine, "doubleCoinButton"));
    Ads& ads = *Ads::Instance;
    EXPECT_EQ(ads.pendingReward(), "coin");
    EXPECT_EQ(ads.pendingRewardCount(), 60) << "the reward just paid";
    EXPECT_EQ(Text(panel().sonuc), "60") << "nothing doubles before the ad is watched";
    // Runs the stored action directly, in place of an ad that was watched to its end.
    ads.pendingRewardAction()();  // the ads manager, once the reward is earned
    EXPECT_EQ(Text(panel().sonuc), "120");
    EXPECT_EQ(Text(panel().sonuc2), "120");
    EXPECT_EQ(Text(panel().coin), "20");
    // Empties the pending reward first; otherwise the "coin" left from the first tap would look
    // like a second request.
    ads.ShowRewardedAd("", 0, nullptr);
    // The result is not checked, because a button that can no longer be tapped is as good an
    // outcome as one that does nothing.
    testing_support::TapButton(engine, "doubleCoinButton");
    EXPECT_EQ(ads.pendingReward(), "") << "doubling works once";
}

TEST_F(LevelResultsTest, TheDeathScreenOffersTheContinueAdAndTheMenu) {
    Open(1, {Level(false, 0)});
    Steps(10);
    player().can = 1;
    for (auto& ball : gm->balls->children()) engine.Destroy(*ball);
    // The balls are gone after the first step, and the steps after it let the game notice this,
    // take the last life and show the death screen.
    Steps(3);
    ASSERT_TRUE(gm->deathScreen->activeInHierarchy());
    ASSERT_TRUE(testing_support::TapButton(engine, "continueButton"));
    EXPECT_EQ(Ads::Instance->pendingReward(), "can");
    EXPECT_EQ(Ads::Instance->pendingRewardCount(), 3);
    EXPECT_TRUE(gm->deathScreen->activeSelf()) << "nothing continues before the ad is watched";
    gm->StartLevel();
    EXPECT_FALSE(gm->deathScreen->activeSelf()) << "a new level hides the death screen";
    // Brings the death screen back, since starting the level has just hidden it and its menu
    // button is still to be tried.
    gm->Death();
    ASSERT_TRUE(testing_support::TapButton(engine, "menuButton"));
    EXPECT_EQ(engine.sceneName(), "Menu");
}

}  // namespace

namespace {

TEST_F(LevelResultsTest, ContinueAfterTheRewardedAdRefillsThreeLivesAndResumes) {
    // Declared before the installation that points to it, so it is destroyed after that and the
    // installed pointer stays valid throughout the test.
    testing_support::ScriptedAds service;
    testing_support::InstalledSdks installed{&service, nullptr, nullptr, nullptr};
    Open(1, {Level(false, 0)});
    Frames(1);
    // The service has to be initialized before it can have a rewarded ad to load. The frame in
    // between lets the game react to the first answer and ask for the ad.
    service.CompleteInitialization();
    Frames(1);
    service.rewarded().FinishLoad();
    Steps(10);
    player().can = 1;
    for (auto& ball : gm->balls->children()) engine.Destroy(*ball);
    Steps(3);
    ASSERT_TRUE(gm->deathScreen->activeInHierarchy());
    ASSERT_EQ(player().can, 0);
    ASSERT_TRUE(testing_support::TapButton(engine, "continueButton"));
    // The ad is now on screen but not yet earned; the steps that follow show that opening it is
    // not enough.
    ASSERT_EQ(service.rewarded().shows, 1);
    Steps(20);
    EXPECT_TRUE(gm->deathScreen->activeSelf()) << "nothing before the reward is earned";
    service.rewarded().EarnReward();
    // The reward takes effect in the next frame, so one has to run before the lives are read.
    Frames(1);
    EXPECT_EQ(player().can, 3);
    EXPECT_NE(File("userData.json").find("\"can\":3"), std::string::npos);
    EXPECT_FALSE(gm->deathScreen->activeSelf());
    EXPECT_FALSE(gm->pause);
    EXPECT_TRUE(gm->tahta->object().activeSelf());
    EXPECT_EQ(gm->balls->childCount(), 1u);
    EXPECT_TRUE(gm->tahta->isAimable) << "a fresh ball waits on the paddle";
    // Counts the active hearts as well as the stored number, since the display is refreshed
    // separately from the profile.
    int lives = 0;
    for (auto& heart : gm->health->children()) lives += heart->activeSelf();
    EXPECT_EQ(lives, 3);
}

TEST_F(LevelResultsTest, ADoublingRewardThatComesAfterItsSceneIsGoneTouchesNothing) {
    testing_support::ScriptedAds service;
    testing_support::InstalledSdks installed{&service, nullptr, nullptr, nullptr};
    Open(1, {Level(false, 0)}, 4);
    Frames(1);
    service.CompleteInitialization();
    Frames(1);
    service.rewarded().FinishLoad();
    Win(2, 10);
    int paid = player().Ignot;
    ASSERT_TRUE(testing_support::TapButton(engine, "doubleCoinButton"));
    ASSERT_EQ(service.rewarded().shows, 1);
    // The scene changes while the ad is still open, so the result panel that asked for the reward
    // is destroyed before the reward arrives.
    engine.LoadSceneNow("Menu");
    service.rewarded().EarnReward();
    Frames(1);
    // The profile outlives the scene, so the 60 coins, 10 times a multiplier of 6, are still
    // added. The part of the reward that would rewrite the panel's labels has to notice that the
    // panel no longer exists.
    EXPECT_EQ(player().Ignot, paid + 60) << "the coins are granted; the panel they would double is gone";
}

}  // namespace
