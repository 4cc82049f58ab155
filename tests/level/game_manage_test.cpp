/*
 * Steps a game manager through touch, pause, star time, lives and skills in a bare scene, and
 * checks its events and state. SetUp builds the scene, hands the manager its neighbours,
 * subscribes to three events and runs the warm-up, so a test starts with one ball, three life
 * icons and the fake touch on. Tests then act through touches, the profile's player or direct
 * calls and look at the result after a counted number of steps. The counts matter: a step is 0.02
 * s at full speed, and the manager notices some changes only one step later.
 */
#include <gtest/gtest.h>

#include "level/GameManage.h"
#include "level/Timer.h"
#include "platform/physics/Body.h"
#include "platform/physics/CircleShape.h"
#include "playfield/Guard.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

/// A level scene with the game manager and do-nothing neighbours around it.
class GameManageTest : public testing_support::ProfileFixture {
protected:
    GameManage* gm = nullptr;
    std::vector<std::string> events;  // "change", "pause", "running" per step

    // Tests with several cases call this again for a fresh manager, which also points gm at the
    // new one. events is not cleared here, so entries from an earlier case stay until the test
    // clears them.
    void SetUp() override {
        Load([this](Engine& e) {
            e.CreateObject("client").AddComponent<Client>().activeLevel = 1;
            Object& cameraObject = e.CreateObject("camera");
            cameraObject.SetTag(Camera::mainTag);
            cameraObject.AddComponent<Camera>();
            Object& managerObject = e.CreateObject("manager");
            auto& manager = managerObject.AddComponent<GameManage>();
            gm = &manager;
            manager.balls = &e.CreateObject("balls");
            manager.ballObj = {"ball", [](Object& ball) {
                                   ball.SetTag("top");
                                   ball.AddComponent<Body>();
                                   ball.AddComponent<CircleShape>();
                                   // No Ball: nothing here touches it, so its idle rule would
                                   // multiply the balls every 8 s of a long run.
                               }};
            e.Instantiate(manager.ballObj, manager.balls.get());
            Object& health = e.CreateObject("health");
            for (int i = 0; i < 3; ++i) e.CreateObject("life", &health);
            manager.health = &health;
            manager.tahta = &e.CreateObject("paddle").AddComponent<Tahta>();
            manager.guard = &e.CreateObject("guard").AddComponent<Guard>();
            manager.bigTahta = &e.CreateObject("bigTahta").AddComponent<Guard>();
            Object& death = e.CreateObject("deathScreen");
            death.SetActive(false);
            manager.deathScreen = &death;
            manager.deathAnim = {"deathAnim", [](Object&) {}};
            Object& hud = e.CreateObject("hud");
            for (int i = 0; i < 3; ++i) manager.stars.emplace_back(&e.CreateObject("star", &hud).AddComponent<Image>());
            manager.starsBackground = &e.CreateObject("bar", &hud).AddComponent<Image>();
            auto& mask = e.CreateObject("mask", &hud).AddComponent<RectTransform>();
            mask.SetSizeDelta({454, 40});
            manager.starMask = &mask;
            manager.activeStarSprite = Pictures::Load("Image/Hud/star");
            manager.deActiveStarSprite = Pictures::Load("Image/Hud/starGrey");
            auto& timer = e.CreateObject("timer").AddComponent<Timer>();
            timer.skillImage = &e.CreateObject("skill", &hud).AddComponent<Image>();
            manager.timer = &timer;
        });
        gm->OnChange.Subscribe([this] { events.push_back("change"); });
        gm->OnPause.Subscribe([this] { events.push_back("pause"); });
        gm->OnRunning.Subscribe([this] { events.push_back("running"); });
        Steps(6);  // warm-up
    }

    float TimeScale() { return engine.time().timeScale; }
    Player& player() { return *Client::Instance->Player; }
    /// A finger down for one step, then lifted: normal play that will slow down.
    void TouchOnce() {
        TouchAt({540, 500});
        Steps(1);
        Lift();
    }
    void RemoveBalls() {
        // Destroy takes effect at the end of the step, so the list of children does not change
        // while this loop walks it.
        for (auto& b : gm->balls->children()) engine.Destroy(*b);
        Steps(1);  // destroyed at the end of this step; the manager sees it in the next
    }
    int ActiveLives() {
        int n = 0;
        for (auto& c : gm->health->children()) n += c->activeSelf();
        return n;
    }
};

// After the warm-up the manager holds a fake touch, so no finger is needed for full speed. The
// star time tests rely on this: their clock runs with nobody touching the screen.
TEST_F(GameManageTest, WarmUpTakesSixStepsThenTheRestingBallWaits) {
    EXPECT_TRUE(gm->FakeTouch());
    Steps(50);
    EXPECT_FLOAT_EQ(TimeScale(), 1);  // the fake touch keeps the game at full speed
    EXPECT_TRUE(events.empty());
}

// A real touch ends the fake one, and once it is lifted each step takes 0.04 off the time scale: 1
// - 12 * 0.04 = 0.52. The 13th step would go below 0.5, so the manager pauses and puts the scale
// back to 1. From then on the pause flag, not the scale, tells that the game stands.
TEST_F(GameManageTest, LiftingTheFingerSlowsThenPausesAtHalfSpeed) {
    TouchOnce();
    EXPECT_FALSE(gm->FakeTouch());
    Steps(12);
    EXPECT_EQ(events, std::vector<std::string>(12, "change"));
    EXPECT_NEAR(TimeScale(), 0.52f, 1e-5);
    Steps(1);
    EXPECT_EQ(events.back(), "pause");
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_TRUE(gm->pause);
    events.clear();
    Steps(20);  // paused: nothing at all
    EXPECT_TRUE(events.empty());
}

// Speeding up adds 0.02 a step, half the pace of slowing down, so the way from 0.5 to 1 takes
// about 25 steps. The 26th still raises a change and then running, which marks the end.
TEST_F(GameManageTest, AFingerOrAFakeTouchEndsThePauseAndSpeedsUpFromHalfSpeedIn26Steps) {
    // A finger back on the screen, with or without a shop to touch; or a part that sets the
    // fake touch (the shop using a charge, auto-play switched on).
    for (bool finger : {true, false}) {
        Load([](Engine&) {});  // a fresh manager for each case
        SetUp();
        TouchOnce();
        Steps(13);
        ASSERT_TRUE(gm->pause);
        events.clear();
        Steps(5);
        EXPECT_TRUE(events.empty()) << "paused: nothing until a finger or a fake touch";
        if (finger)
            TouchAt({540, 500});
        else
            gm->SetFakeTouch(true);
        Steps(25);
        EXPECT_EQ(events, std::vector<std::string>(25, "change")) << "finger " << finger;
        EXPECT_FALSE(gm->pause);
        Steps(1);
        std::vector<std::string> expected(26, "change");
        expected.push_back("running");
        EXPECT_EQ(events, expected) << "finger " << finger;
        EXPECT_FLOAT_EQ(TimeScale(), 1);
        // A finger left down would carry over into the next case, which has to reach its pause
        // with no finger on the screen.
        Lift();
    }
}

// Five steps bring the scale to about 0.8, and the touch raises it to 0.82 in the next step, with
// no pause between. Five changes down and one up make the six events.
TEST_F(GameManageTest, TouchingWhileSlowingReversesAtOnce) {
    TouchOnce();
    Steps(5);
    float low = TimeScale();
    TouchAt({540, 500});
    Steps(1);
    EXPECT_NEAR(TimeScale(), low + 0.02f, 1e-5);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(GameManageTest, StarTimeGreysStarsShrinksTheMaskAndGivesTheResult) {
    // Star icons grey one by one; the bar and mask follow the time left.
    auto stepsFor = [](float seconds) { return int(seconds / 0.02f + 0.5f); };
    Steps(stepsFor(45) + 1);  // 135 s left, just below
    EXPECT_EQ(gm->stars[0]->sprite, gm->deActiveStarSprite);
    EXPECT_EQ(gm->stars[1]->sprite, gm->activeStarSprite);
    EXPECT_NEAR(gm->starsBackground->fillAmount(), 0.75f, 0.001f);
    // The width shrinks by 487 over the whole star time, more than the 454 it starts with: a
    // quarter gone leaves 454 - 121.75 = 332.25, and no time left gives -33.
    EXPECT_NEAR(gm->starMask->sizeDelta().x, 454 - 0.25f * 487, 0.3f);
    EXPECT_EQ(gm->starMask->sizeDelta().y, 40);

    struct Case {
        float secondsLeft;
        int stars;
    };
    for (Case c : {Case{150, 3}, Case{100, 2}, Case{50, 1}, Case{30, 0}}) {
        Load([](Engine&) {});  // fresh manager for each case
        SetUp();
        Steps(stepsFor(180 - c.secondsLeft));
        gm->isFinish = true;
        Steps(1);
        EXPECT_EQ(gm->star, c.stars) << c.secondsLeft << " s left";
    }
    // Runs on from the last case, which had 30 s left. The width shows that the time stops at
    // zero: counted 170 s further down, the mask would be about 460 narrower still.
    Steps(stepsFor(200));
    EXPECT_EQ(gm->star, 0);
    EXPECT_NEAR(gm->starMask->sizeDelta().x, -33, 0.5f);
}

TEST_F(GameManageTest, StarTimeStandsStillWhilePaused) {
    TouchOnce();
    Steps(13);
    ASSERT_TRUE(gm->pause);
    float left = gm->starTimer();
    Steps(100);
    EXPECT_EQ(gm->starTimer(), left);
}

TEST_F(GameManageTest, LosingTheLastBallSpendsASavedLifeAndAimsAnewBall) {
    player().can = 2;
    gm->bigTahta->duration = 5;
    RemoveBalls();
    Steps(1);
    EXPECT_EQ(player().can, 1);
    // The closing brace pins the whole number, so 1 cannot match the start of 10. The pattern
    // therefore needs can to be written last in its object.
    EXPECT_NE(File("userData.json").find(R"("can":1})"), std::string::npos);
    EXPECT_EQ(ActiveLives(), 1);
    EXPECT_EQ(gm->bigTahta->duration, 0);
    EXPECT_EQ(gm->balls->childCount(), 1u);
    // The death screen exists but is inactive, so this check relies on Find passing over inactive
    // objects.
    EXPECT_FALSE(engine.Find("deathScreen"));
}

TEST_F(GameManageTest, LosingTheLastLifeShowsDeathUntilContinue) {
    player().can = 1;
    RemoveBalls();
    Steps(1);
    EXPECT_EQ(player().can, 0);
    EXPECT_NE(File("userData.json").find(R"("can":0})"), std::string::npos);
    EXPECT_TRUE(gm->deathScreen->activeSelf());
    EXPECT_FALSE(gm->tahta->object().activeSelf());
    EXPECT_TRUE(gm->pause);
    EXPECT_NE(engine.Find("deathAnim"), nullptr);
    float left = gm->starTimer();
    Steps(50);  // dead: idle, star time stands
    EXPECT_EQ(gm->starTimer(), left);
    EXPECT_EQ(gm->balls->childCount(), 0u);

    player().can = 3;  // what the rewarded ad grants before it continues
    // The lives have to be set before this call, as the icons are matched to them during it. No
    // step follows, so all the effects checked below must come from the call itself.
    gm->Continue();
    EXPECT_FALSE(gm->deathScreen->activeSelf());
    EXPECT_TRUE(gm->tahta->object().activeSelf());
    EXPECT_EQ(ActiveLives(), 3);
    EXPECT_EQ(gm->balls->childCount(), 1u);
    EXPECT_FALSE(gm->pause);
}

// StartLevel raises the count from 0 to 1 in memory only; the file keeps the 0 written at the
// death.
TEST_F(GameManageTest, ANewLevelAfterDeathStartsWithOneUnsavedLife) {
    player().can = 1;
    RemoveBalls();
    Steps(1);
    std::string saved = File("userData.json");
    gm->StartLevel();
    EXPECT_EQ(player().can, 1);
    EXPECT_EQ(File("userData.json"), saved);
    EXPECT_TRUE(gm->pause);
    EXPECT_TRUE(gm->FakeTouch());
    EXPECT_FALSE(gm->isFinish);
}

TEST_F(GameManageTest, CoinsAndScoreRunOnAcrossLevels) {
    gm->SetCoin(gm->Coin() + 1);
    gm->SetScore(gm->Score() + 100);
    gm->StartLevel();
    EXPECT_EQ(gm->Coin(), 1);
    EXPECT_EQ(gm->Score(), 100);
}

// The whole text must be a valid skill number: "4 " is refused for its trailing space although "4"
// starts a skill.
TEST_F(GameManageTest, SkillsOutOfRangeStartNothing) {
    for (const char* bad : {"0", "8", "-1", "x", "", "4 "}) {
        gm->TriggerSkill(bad);
        EXPECT_EQ(gm->balls->childCount(), 1u) << bad;
        EXPECT_LT(gm->timer->secondsLeft(), 0.01f) << bad;
    }
    // Skills count from 1 and upgrades from 0, so index 3 belongs to skill 4.
    player().upgrades[3] = 4;  // an upgrade level nobody can reach
    gm->TriggerSkill("4");
    EXPECT_EQ(gm->balls->childCount(), 1u);
}

// At upgrade level n each ball gets n copies, which multiplies the count by n + 1: 1 * 2 = 2, then
// 2 * 3 = 6. At the cap a further trigger adds nothing.
TEST_F(GameManageTest, MultiBallCopiesEveryBallByItsUpgradeLevel) {
    gm->TriggerSkill("4");
    ASSERT_EQ(gm->balls->childCount(), 2u);  // level 1: one copy
    player().upgrades[3] = 2;
    gm->TriggerSkill("4");
    ASSERT_EQ(gm->balls->childCount(), 6u);  // two balls, two copies each
    EXPECT_EQ(gm->balls->child(5).GetComponent<Body>()->velocity(), Vec2(7, 1));
    EXPECT_LT(gm->timer->secondsLeft(), 0.01f);  // no timer for multi-ball

    player().upgrades[3] = 3;
    for (int i = 0; i < 3; ++i) gm->TriggerSkill("4");  // 6 → 24 → 64, not 96
    EXPECT_EQ(gm->balls->childCount(), GameManage::maxBalls);
    gm->TriggerSkill("4");
    EXPECT_EQ(gm->balls->childCount(), GameManage::maxBalls);
}

TEST_F(GameManageTest, TimedSkillsShowTheTimer) {
    player().upgrades[0] = 2;
    gm->TriggerSkill("1");
    // Skill 1 at upgrade level 2 lasts 8 s, and one step of 0.02 s is already taken off when
    // TriggerSkill returns.
    EXPECT_FLOAT_EQ(gm->timer->secondsLeft(), 7.98f);  // the first pass runs at once
}

}  // namespace
