// The seven skills in the level scene: each reaches its real objects, the HUD timer shows the
// timed ones and stands still in the pause, and a level plays to its end with any skill forced.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "level/GameManage.h"
#include "level/PoolManager.h"
#include "platform/random/Random.h"
#include "playfield/Guard.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

// Plays with the real level scene rather than stand-alone skill objects, so a skill has to find
// its guard, balls and pool through the manager.
class SkillsInLevel : public testing_support::ProfileFixture {
protected:
    GameManage* gm = nullptr;

    // Can be called again within one test: the manager is fetched anew after each opening, so gm
    // refers to the level now running.
    void Open(int level) {
        ASSERT_TRUE(testing_support::OpenLevel(engine, level, false));
        gm = GameManage::Instance.get();
        Steps(7);  // the manager's warm-up; the paddle holds the first ball
    }
    // Shots share their parent with coins and pickups, so they are told apart by tag.
    int Shots(const char* tag) {
        int n = 0;
        for (auto& o : PoolManager::Instance->otherPool->children()) n += o->CompareTag(tag);
        return n;
    }
    // Exact equality is meant: a bar still on its way compares unequal, so this is true only on
    // arrival.
    bool Raised(const Guard& g) { return g.object().position().y == g.targetY; }
    const Image& TimerImage() { return *gm->timer->skillImage; }
};

TEST_F(SkillsInLevel, EverySkillStartsOnTheLevelsOwnObjectsAndTheTimedOnesShowTheTimer) {
    struct Case {
        int skill;
        int steps;  // after the trigger
        std::function<bool()> started;
        bool timer;
    };
    // Without balls the result is false, so a check on all balls cannot pass on an empty list.
    auto allBalls = [this](auto&& is) {
        for (auto& ball : gm->balls->children())
            if (!is(*ball)) return false;
        return gm->balls->childCount() > 0;
    };
    // The conditions read gm when they are called, not here, so the table can be built before the
    // first level is open. The step counts differ because bars need time to rise and shots time to
    // appear, while changes to the balls show after one step.
    const Case cases[] = {
        {1, 30, [this] { return Raised(*gm->guard); }, true},
        {2, 60, [this] { return Shots("bullet") >= 2; }, true},
        {3, 1, [&] { return allBalls([](Object& b) { return b.CompareTag("fire"); }); }, true},
        {4, 1, [this] { return gm->balls->childCount() == 2; }, false},
        {5, 40, [this] { return Raised(*gm->bigTahta); }, true},
        {6, 1,
         [&] {
             // Worked out at call time, as the scale belongs to the level that is open. The
             // tolerance absorbs float rounding.
             float heavy = gm->localScale * 1.3f;
             return allBalls([heavy](Object& b) { return std::fabs(b.localScale().x - heavy) < 1e-5f; });
         },
         true},
        {7, 70, [this] { return Shots("laser") == 2; }, false},
    };
    for (const Case& c : cases) {
        // A fresh level for each case keeps the effects of one skill out of the next.
        Open(12);
        // Shows that the condition is not true from the start, otherwise the check after the
        // trigger would prove nothing.
        EXPECT_FALSE(c.started()) << "skill " << c.skill << " before its trigger";
        gm->TriggerSkill(std::to_string(c.skill));
        Steps(c.steps);
        EXPECT_TRUE(c.started()) << "skill " << c.skill;
        EXPECT_EQ(TimerImage().color.a > 0, c.timer) << "skill " << c.skill;
        if (c.timer) {
            // The skill number comes last in the path: skill 3 expects "Skills/1/3".
            EXPECT_EQ(TimerImage().sprite.path(), "Skills/1/" + std::to_string(c.skill));
        }
    }
}

TEST_F(SkillsInLevel, TheHudTimerStandsStillWhileTheGameIsPaused) {
    Open(12);
    gm->TriggerSkill("1");
    for (int touch = 0; touch < 2; ++touch) {  // the first lift throws the ball, the second slows the game
        TouchAt({540, 1500});
        Steps(2);
        Lift();
        Steps(1);
    }
    // The slowdown takes a while to end in the pause, so this waits up to 40 steps; the assertion
    // below tells a pause from a wait that ran out.
    for (int i = 0; i < 40 && !gm->pause; ++i) Steps(1);
    ASSERT_TRUE(gm->pause);
    float left = gm->timer->secondsLeft(), fill = TimerImage().fillAmount();
    Steps(200);
    // Compared exactly, since even one timer pass during the 200 steps would change the value.
    EXPECT_EQ(gm->timer->secondsLeft(), left);
    EXPECT_EQ(TimerImage().fillAmount(), fill);
    // A timer that never started would also stand still; a fill above zero rules that out.
    EXPECT_GT(fill, 0);
}

TEST_F(SkillsInLevel, CoinsPickupsAndShotsInFlightGoWithTheirLevel) {
    Open(12);
    gm->TriggerSkill("2");
    Steps(60);  // the arms are open and the first pairs of bullets climb
    Object& coin = engine.Instantiate(*Templates::Find("PaqeObj/Level/coin"), {0, 3}, 0);
    Object& pickup = engine.Instantiate(*Templates::Find("PaqeObj/Level/skill"), {1, 3}, 0);
    // Placed beside the bullets, under the parent whose contents must go when the level starts
    // again.
    for (Object* o : {&coin, &pickup}) o->SetParent(PoolManager::Instance->otherPool.get());
    ASSERT_GE(Shots("bullet"), 2);
    // A Ref turns empty when its object is destroyed, so it can still be tested after the restart,
    // when the plain references must no longer be used.
    Ref<Object> coinRef = coin, pickupRef = pickup;

    gm->StartLevel();
    Steps(1);
    EXPECT_FALSE(coinRef);
    EXPECT_FALSE(pickupRef);
    EXPECT_EQ(Shots("bullet"), 0);
}

TEST_F(SkillsInLevel, ALevelPlaysToItsEndWithAnySkillForcedFromTheStart) {
    for (int level : {12, 7})  // blocks with bombs; hexagons
        for (int skill = 1; skill <= 7; ++skill) {
            SetRandomSeed(std::uint64_t(level * 10 + skill));
            std::filesystem::remove(folder.path / "userData.json");  // a fresh stock of lives for each run
            {
                Engine run;
                ASSERT_TRUE(testing_support::OpenLevel(run, level, true));
                std::string line = testing_support::PlayOpenLevel(run, level, 30000, skill);
                EXPECT_EQ(testing_support::ResultField(line, "result"), "\"won\"") << "skill " << skill << ": " << line;
                // Auto-play chases the lowest ball: two falling at once on either side may cost a life.
                EXPECT_GE(std::stoi(testing_support::ResultField(line, "lives")), 2) << line;
            }
            ClearRandomSeed();
        }
}

}  // namespace
