// A level played from the keyboard: the arrows and A/D steer, Space and Enter launch, P pauses into
// the shop and plays on, and the keys keep out of a finished level and the death screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"
#include "tests/support/SmallLevel.h"

using namespace platform;

namespace {

class KeyboardPlayTest : public testing_support::SmallLevelFixture {
protected:
    // The tests with several cases call this again to begin each case with a fresh level and a
    // held ball, in addition to the call the framework makes.
    void SetUp() override {
        SmallLevelFixture::SetUp();
        ASSERT_TRUE(gm->tahta->isAimable);
    }
    /// A key pressed for one frame and let go.
    void Tap(Key key) {
        // The key is let go after the frame, so the release is first seen by the next frame.
        // Callers run more frames before they check the effect.
        engine.input().PressKey(key);
        Frames(1);
        engine.input().ReleaseKey(key);
    }
    void Hold(Key key, int frames) {
        engine.input().PressKey(key);
        Frames(frames);
        engine.input().ReleaseKey(key);
    }
    float PaddleX() { return gm->tahta->object().position().x; }
    bool BallFlies() {
        Body* body = gm->balls->child(0).GetComponent<Body>();
        // Both conditions are needed: a ball in flight is moved by the physics and is also fast.
        // The first ball must exist.
        return body->simulated() && body->velocity().Length() > 7.9f;
    }
    bool ShopShows() { return engine.Find("shopPanel") != nullptr; }  // only active objects are found
};

TEST_F(KeyboardPlayTest, SpaceOrEnterLaunchesTheHeldBall) {
    for (Key key : {Key::Space, Key::Enter}) {
        SetUp();
        Frames(5);
        EXPECT_FALSE(BallFlies()) << "the ball waits for the key";
        Tap(key);
        Frames(2);
        EXPECT_FALSE(gm->tahta->isAimable) << int(key);
        EXPECT_TRUE(BallFlies()) << int(key);
    }
}

TEST_F(KeyboardPlayTest, ArrowsAndADMoveThePaddleAsFarAsTheWalls) {
    struct Case {
        Key key;
        float direction;
    };
    for (Case c : {Case{Key::Left, -1}, Case{Key::A, -1}, Case{Key::Right, 1}, Case{Key::D, 1}}) {
        SetUp();
        float from = PaddleX();
        Hold(c.key, 6);  // a tenth of a second
        // Six frames at 60 a second are 0.1 s, and at 15 units a second the paddle goes 1.5 units:
        // from 0 to about -1.5 for Left, to 1.5 for Right.
        EXPECT_NEAR(PaddleX() - from, c.direction * 15 * 0.1f, 0.05f) << int(c.key);
        Frames(2);
        EXPECT_NEAR(gm->balls->child(0).position().x, PaddleX(), 0.01f) << "the held ball goes along";
        // Two seconds at 15 units a second would be 30 units, far more than the field is wide, so
        // the paddle must meet the wall.
        Hold(c.key, 120);
        float atWall = PaddleX();
        Hold(c.key, 30);
        // Compared exactly: once at the wall, further holding may not move the paddle even by a
        // rounding error.
        EXPECT_EQ(PaddleX(), atWall) << "it stops at the wall";
        EXPECT_GT(std::abs(atWall), 3) << int(c.key);
    }
}

TEST_F(KeyboardPlayTest, PPausesIntoTheShopAndPlaysOnAgainAsAMovingKeyDoes) {
    for (Key resume : {Key::P, Key::Right}) {
        SetUp();
        Tap(Key::Space);
        Frames(20);
        ASSERT_TRUE(BallFlies());
        Tap(Key::P);
        Frames(40);
        ASSERT_TRUE(gm->pause) << "P lets go: the game slows into the pause";
        EXPECT_TRUE(ShopShows());
        Frames(60);
        EXPECT_TRUE(gm->pause) << "and stays paused";
        Tap(resume);
        Frames(80);
        EXPECT_FALSE(gm->pause) << int(resume);
        // The slow-down has to be undone completely; a time scale left just below 1 would keep the
        // game slow after the pause.
        EXPECT_EQ(engine.time().timeScale, 1) << int(resume);
        EXPECT_TRUE(BallFlies()) << int(resume);
    }
}

TEST_F(KeyboardPlayTest, PLeavesAHeldBallOnThePaddle) {
    Tap(Key::P);
    Frames(40);
    EXPECT_TRUE(gm->tahta->isAimable) << "letting go of a held ball would throw it";
    EXPECT_FALSE(gm->pause);
}

TEST_F(KeyboardPlayTest, AFinishedLevelTheDeathScreenOrAPageTakesNoPlayKeys) {
    for (std::string what : {"finished", "dead", "page"}) {
        SetUp();
        if (what == "dead")
            gm->Death();
        else if (what == "finished")
            gm->isFinish = true;
        else
            Client::Instance->OpenCashStore();
        // Taken after the level has been put into its state, so that only the keys pressed from
        // here on could change it.
        float from = PaddleX();
        Hold(Key::Right, 10);
        Tap(Key::Space);
        EXPECT_EQ(PaddleX(), from) << what;
        // The ball is still held, so Space has launched nothing.
        EXPECT_TRUE(gm->tahta->isAimable) << what;
    }
}

TEST_F(KeyboardPlayTest, UnderAutoPlayTheArrowsLeaveThePaddleToIt) {
    // The same start played twice by auto-play, once with Left held: the paddle ends in one place.
    auto autoPlayed = [&](bool holdLeft) {
        SetUp();
        Client::Instance->Auto->autoisActive = true;
        Client::Instance->Auto->autotime = 100;
        // Both branches run 30 frames, so the two runs differ only in the key and their end
        // positions can be compared exactly.
        if (holdLeft)
            Hold(Key::Left, 30);
        else
            Frames(30);
        EXPECT_TRUE(BallFlies()) << "auto-play launches the held ball itself";
        return PaddleX();
    };
    float alone = autoPlayed(false);
    EXPECT_EQ(autoPlayed(true), alone);
}

}  // namespace
