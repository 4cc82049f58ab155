// The assembled "Level" scene: the pause and its end, the skill timer, the paddle on screens
// that change, coins and pickups at the walls, death and a new level, the back key (which asks
// before leaving a level in play).
#include <gtest/gtest.h>

#include <algorithm>

#include "level/GameManage.h"
#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "playfield/DropTemplate.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

constexpr int kSmallLevel = 905;  // five bricks in two rows

class LevelSceneTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;
    GameManage* gm = nullptr;

    void Open(int w = 1080, int h = 1920) {
        engine.screen().Resize(w, h);
        ASSERT_TRUE(testing_support::OpenLevel(engine, kSmallLevel, false));
        gm = GameManage::Instance.get();
        Steps(6);  // the game manager's warm-up
    }
    /// A finger down for a step and lifted: the first launches the held ball.
    void Tap() {
        TouchAt({540, 300});
        Steps(1);
        Lift();
        Steps(1);
    }
    /// A finger put down on the field and moved, as a player does to play on.
    void TouchAndMove() {
        TouchAt({540, 700});
        Frames(2);
        TouchAt({540, 780});
        Frames(2);
    }
    Object& ball() { return gm->balls->child(0); }
    bool BallFlies() { return ball().GetComponent<Body>()->simulated(); }
    float TimeScale() { return engine.time().timeScale; }
};

TEST_F(LevelSceneTest, LiftingTheFingerPausesTheLevelAndTouchingAgainResumesIt) {
    // The skill shop opens over the paused field and plays on when the finger moves over it; with
    // no shop the finger on the field alone brings the game back.
    for (bool shop : {true, false}) {
        Open();
        if (!shop) engine.Destroy(engine.Find("pauseStore"));
        Tap();  // launches the ball
        ASSERT_FALSE(gm->tahta->isAimable);
        Tap();  // play, then let go
        Steps(13);
        ASSERT_TRUE(gm->pause) << "shop " << shop;
        EXPECT_FALSE(BallFlies());
        Steps(100);
        EXPECT_TRUE(gm->pause) << "without a finger the level stays paused";

        TouchAndMove();
        EXPECT_FALSE(gm->pause) << "shop " << shop;
        EXPECT_TRUE(BallFlies());
        Steps(26);
        EXPECT_FLOAT_EQ(TimeScale(), 1);
        Vec2 at = ball().position();
        Steps(5);
        EXPECT_NE(ball().position(), at);
        Lift();
    }
}

TEST_F(LevelSceneTest, TheSkillTimerFreezesWithThePause) {
    Open();
    Tap();
    Client::Instance->Player->upgrades[0] = 2;
    gm->TriggerSkill("1");  // the guard bar, 8 s
    Steps(50);
    float running = gm->timer->secondsLeft();
    EXPECT_NEAR(running, 8 - 51 * 0.02f, 1e-3);
    Lift();
    gm->SetFakeTouch(false);  // the finger is off: slowing, then the pause
    Steps(13);
    ASSERT_TRUE(gm->pause);
    float paused = gm->timer->secondsLeft();
    EXPECT_LT(paused, running);  // it runs on while slowing down
    Steps(100);
    EXPECT_EQ(gm->timer->secondsLeft(), paused);
    TouchAndMove();
    Steps(10);
    EXPECT_LT(gm->timer->secondsLeft(), paused);
}

TEST_F(LevelSceneTest, ThePaddleStaysInsideTheWallsWhereverTheFingerAndAfterTheWindowNarrows) {
    struct Case {
        int w, h;              // the screen the level is laid out on
        int narrowW, narrowH;  // and the one it narrows to
    };
    for (Case c : {Case{1440, 1920, 1080, 1920}, Case{1080, 1920, 1080, 2340}}) {
        Open(c.w, c.h);
        auto* builder = gm->_gameScreen.get();
        auto halfWidth = [](const Object& o) { return o.GetComponent<BoxShape>()->size().x * o.lossyScale().x * 0.5f; };
        float innerRight = builder->rightWall->position().x - halfWidth(*builder->rightWall);
        float innerLeft = builder->leftWall->position().x + halfWidth(*builder->leftWall);
        Object& paddle = gm->tahta->object();
        float half = halfWidth(paddle);
        for (float pixelX : {0.0f, float(c.w) - 1, float(c.w) * 2}) {
            TouchAt({pixelX, 300});
            Steps(1);   // the manager reads the finger
            Frames(1);  // the paddle follows it
            EXPECT_GE(paddle.position().x - half, innerLeft - 1e-4f) << c.w << "x" << c.h << " finger at " << pixelX;
            EXPECT_LE(paddle.position().x + half, innerRight + 1e-4f) << c.w << "x" << c.h << " finger at " << pixelX;
        }
        EXPECT_NEAR(paddle.position().x + half, innerRight, 1e-4f) << "the finger beyond the edge puts it at the wall";
        Lift();
        engine.screen().Resize(c.narrowW, c.narrowH);
        Frames(1);
        float halfScreen = ScreenHelper::Width() * 20 / ScreenHelper::Height() * 0.5f;
        EXPECT_NEAR(paddle.position().x + half, std::min(halfScreen, innerRight), 1e-4f) << "back on the narrowed screen";
    }
}

TEST_F(LevelSceneTest, EveryFallingCoinAndPickupCanBeCaughtAtEitherWall) {
    // A coin drifting out towards a wall and a pickup falling straight, dropped where the outermost
    // blocks of the screen the level was laid out on stand; the paddle waits at that wall. The
    // last screen narrows after the layout, as a window does.
    struct Screen {
        int w, h;
        int playW, playH;
    };
    for (Screen screen : {Screen{1080, 1920, 1080, 1920}, Screen{1440, 1920, 1440, 1920}, Screen{1080, 2520, 1080, 2520},
                          Screen{1440, 1920, 1080, 1920}}) {
        for (float side : {-1.0f, 1.0f}) {
            for (bool coin : {true, false}) {
                SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h) + " then " + std::to_string(screen.playW) +
                             "x" + std::to_string(screen.playH) + (side > 0 ? ", right" : ", left") +
                             (coin ? ", coin" : ", pickup"));
                Open(screen.w, screen.h);
                const float laidOutHalfWidth = 10.0f * float(screen.w) / float(screen.h);
                engine.screen().Resize(screen.playW, screen.playH);
                TouchAt({side > 0 ? 3.0f * float(screen.playW) : -2.0f * float(screen.playW), 300});
                Steps(1);
                Frames(1);  // the paddle follows the finger to the wall and stays there
                Object& paddle = gm->tahta->object();
                const float edge = paddle.position().x + side * paddle.GetComponent<BoxShape>()->size().x * 0.5f;
                const Vec2 at{side * (laidOutHalfWidth - 0.3f), -1};
                Ref<Object> drop;
                if (coin) {
                    drop = &engine.Instantiate(*Templates::Find("PaqeObj/Level/coin"), at, 0);
                    Steps(1);  // its own push, before it drifts out
                    drop->GetComponent<Body>()->SetVelocity({side * 0.6f, 0});
                } else {
                    DropSkill(engine, 1, at);  // the bullet skill
                    drop = engine.FindWithTag("2");
                }
                ASSERT_TRUE(drop);
                const int coins = gm->Coin();
                float outermost = side * at.x;
                for (int step = 0; step < 400 && drop; ++step) {
                    Steps(1);
                    if (drop) outermost = std::max(outermost, side * drop->position().x);
                }
                EXPECT_FALSE(drop) << "it came down";
                if (coin) {
                    EXPECT_EQ(gm->Coin(), coins + 1) << "the paddle at the wall caught it";
                } else {
                    EXPECT_GT(gm->tahta->_bulletTime, 0) << "the paddle at the wall caught it";
                }
                if (side * at.x <= side * edge) {
                    EXPECT_LE(outermost, side * edge + 0.02f) << "it never drifted beyond the paddle's reach";
                }
                Lift();
            }
        }
    }
}

TEST_F(LevelSceneTest, AfterDeathTheArmsCloseAndTheTimerStoodStillAndANewLevelShowsNoTimer) {
    // A laser caught this many steps before the last ball is lost: the arms still opening (they
    // take 30 steps), just open, and open with the beams gone.
    for (int before : {5, 29, 40, 60}) {
        SCOPED_TRACE("laser caught " + std::to_string(before) + " steps before death");
        Open();
        Tap();  // the ball leaves
        Client::Instance->Player->can = 1;
        gm->TriggerSkill("1");  // the guard bar, with the skill timer
        Steps(20);
        gm->TriggerSkill("7");
        Steps(before);
        for (auto& ball : gm->balls->children()) engine.Destroy(*ball);
        Steps(2);
        ASSERT_TRUE(gm->deathScreen->activeSelf());
        float timerLeft = gm->timer->secondsLeft(), holdLeft = gm->guard->duration;
        Steps(200);
        EXPECT_EQ(gm->timer->secondsLeft(), timerLeft) << "the timer stands with the death screen";
        EXPECT_EQ(gm->guard->duration, holdLeft) << "as the guard's hold does";

        Client::Instance->Player->can = 3;  // what the rewarded ad grants before it continues
        gm->Continue();
        Steps(40);
        Tahta& paddle = *gm->tahta;
        EXPECT_FALSE(paddle.isOpen);
        EXPECT_EQ(paddle._i, 0) << "the arms are closed";
        for (auto& arm : paddle.arms) EXPECT_FALSE(arm->object().child(0).activeSelf()) << "no muzzle is lit";
        for (auto& light : paddle.laser) EXPECT_FALSE(light->activeSelf()) << "no laser light is lit";

        gm->TriggerSkill("1");
        Steps(5);
        ASSERT_GT(gm->timer->skillImage->color.a, 0);
        gm->StartLevel();  // as Retry and Next do
        Steps(10);
        EXPECT_EQ(gm->timer->skillImage->color.a, 0) << "the new level shows no timer";
        EXPECT_EQ(gm->timer->background->color.a, 0);
    }
}

TEST_F(LevelSceneTest, BackLeavesForTheMenuUnlessAPageIsOpenAndThenClosesIt) {
    Open();
    Client::Instance->skinStorePage = {"skinPage", [](Object& o) { o.AddComponent<RectTransform>(); }};
    Client::Instance->OpenSkinStore();
    Frames(1);
    ASSERT_NE(engine.Find("skinPage"), nullptr);
    engine.input().PressKey(Key::Escape);
    Frames(1);
    EXPECT_EQ(engine.Find("skinPage"), nullptr) << "the open page closes first";
    EXPECT_EQ(engine.sceneName(), "Level");
    engine.input().PressKey(Key::Escape);
    Frames(1);
    EXPECT_EQ(engine.sceneName(), "Level") << "a level in play asks first";
    ASSERT_TRUE(testing_support::TapButton(engine, "leaveButton"));
    EXPECT_EQ(engine.sceneName(), "Menu");
    EXPECT_FALSE(engine.quitRequested());
    // The day's bonus may stand open over the menu: back closes it, and then ends the game.
    for (int press = 0; press < 3 && !engine.quitRequested(); ++press) {
        engine.input().PressKey(Key::Escape);
        Frames(1);
        EXPECT_EQ(engine.sceneName(), "Menu");
    }
    EXPECT_TRUE(engine.quitRequested()) << "back in the menu ends the game";
}

}  // namespace
