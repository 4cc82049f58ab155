// The window as the game's input: taps shorter than a frame, and where a point of a wide,
// letterboxed window lands in the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/window/Window.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

class WindowInputTest : public testing_support::ProfileFixture {
protected:
    std::unique_ptr<Window> window;

    void Open(int w, int h) {
        window = Window::Open({w, h, true, "test", std::nullopt, 3.0f / 4});
        ASSERT_TRUE(window);
        Rect game = window->gameArea();
        engine.screen().Resize(int(game.width), int(game.height));
    }
    /// Queues a press and a release of the mouse's left button at a window point (top-left origin).
    static void QueueClick(Vec2 windowPoint) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = int(windowPoint.x);
            e.button.y = int(windowPoint.y);
            SDL_PushEvent(&e);
        }
    }
    /// A game point (pixels from the game area's bottom-left) as a window point.
    Vec2 WindowPoint(Vec2 game) const {
        Rect area = window->gameArea();
        return {area.x + game.x, float(window->height()) - (area.y + game.y)};
    }
    void Frame(double seconds) {
        window->PumpEvents(engine);
        engine.RunFrame(seconds);
    }
};

TEST_F(WindowInputTest, APressAndAReleaseInOneFrameClickAButton) {
    Open(1080, 1920);
    testing_support::LevelResources resources;
    ASSERT_TRUE(testing_support::OpenLevel(engine, 905, false));
    Frame(1.0 / 60);
    Object* home = engine.Find("homeButton");
    ASSERT_NE(home, nullptr);
    QueueClick(WindowPoint(home->position()));  // under a canvas, world positions are pixels
    for (int i = 0; i < 3; ++i) Frame(1.0 / 60);
    EXPECT_NE(engine.Find("leaveCard"), nullptr) << "the home button asks whether to leave";
}

TEST_F(WindowInputTest, ATapInsideAFrameWithoutAFixedStepStillLaunchesTheBall) {
    Open(1080, 1920);
    testing_support::LevelResources resources;
    ASSERT_TRUE(testing_support::OpenLevel(engine, 905, false));
    for (int i = 0; i < 10; ++i) Frame(0.02);  // past the warm-up, the ball held for aiming
    GameManage& gm = *GameManage::Instance;
    ASSERT_TRUE(gm.tahta->isAimable);
    QueueClick(WindowPoint({540, 400}));
    Frame(0.005);  // too short for a fixed step: the game has not seen the finger yet
    for (int i = 0; i < 3; ++i) Frame(0.02);
    EXPECT_FALSE(gm.tahta->isAimable);
    EXPECT_GT(gm.balls->child(0).GetComponent<Body>()->velocity().Length(), 7.9f);
}

TEST_F(WindowInputTest, AWideWindowShowsThePortraitGameBetweenBarsAndMapsPointsIntoIt) {
    struct Case {
        int w, h;
        Rect game;
    };
    for (Case c :
         {Case{1920, 1080, {555, 0, 810, 1080}}, Case{600, 1000, {0, 0, 600, 1000}}, Case{1000, 1000, {125, 0, 750, 1000}}}) {
        Open(c.w, c.h);
        EXPECT_EQ(window->gameArea(), c.game) << c.w << "x" << c.h;
        // A press on the left bar counts as the game's left edge, one in the middle as its middle.
        for (auto [at, expected] : {std::pair{Vec2{5, 100}, Vec2{std::max(0.0f, 5 - c.game.x), float(c.h) - 100}},
                                    std::pair{Vec2{c.w / 2.0f, 100}, Vec2{c.game.width / 2, float(c.h) - 100}}}) {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
            SDL_PushEvent(&e);
            window->PumpEvents(engine);
            ASSERT_EQ(engine.input().touchCount(), 1);
            EXPECT_EQ(engine.input().touchPosition(), expected) << c.w << "x" << c.h << " at " << at.x;
            e.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&e);
            engine.RunFixedStep();
            window->PumpEvents(engine);
            window->PumpEvents(engine);
        }
    }
}

}  // namespace
