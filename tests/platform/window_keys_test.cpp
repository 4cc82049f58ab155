// The window's keys and wheel as the engine's input, and desktop fullscreen switched by F11 and
// Alt+Enter: a window under SDL's dummy video driver, whose one display is 1024 x 768.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <tuple>

#include "platform/core/Engine.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

// Queues one key event in SDL; nothing reaches the engine until the next PumpEvents. The layout's
// symbol and the physical place are given apart so that they can disagree, and the modifiers
// travel inside the event.
void PushKey(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// The engine is never stepped here: the tests only end its input frame and pump the window, then
// read the input and screen state directly.
class WindowKeysTest : public ::testing::Test {
protected:
    Engine engine;
    std::unique_ptr<Window> window;

    /// A real window (not an offscreen surface) on the dummy driver's display.
    void OpenWindow(WindowSettings settings) {
        // SDL reads this hint when its video subsystem starts, so it has to be set before the
        // window opens.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // The game may be at most 3/4 as wide as it is high. A 300 x 500 window (0.6) fills
        // completely, while the 1024 x 768 display gets bars.
        settings.widestAspect = 3.0f / 4;
        window = Window::Open(settings);
        ASSERT_TRUE(window);
        ASSERT_FALSE(window->headless());
        // Takes the events queued by the opening itself, so that the tests start from their own.
        window->PumpEvents(engine);
    }
    static WindowSettings At(WindowPlacement p) {
        WindowSettings s;
        s.width = p.width;
        s.height = p.height;
        s.placement = p;
        return s;
    }
    // Stands for one frame. The old frame ends before the new events come in; the other way round,
    // a fresh press or wheel turn would be wiped before a test could read it.
    void Pump() {
        engine.input().EndFrame();
        window->PumpEvents(engine);
    }
};

TEST_F(WindowKeysTest, KeysReachTheGameDownOnceAndHeldUntilReleased) {
    // A and D by their place on the keyboard: an AZERTY layout prints Q on the first.
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        Key key;
    };
    // Both Enter keys have to arrive as the same game key. In the SDLK_q row symbol and place
    // differ, so a lookup by symbol would miss Key::A.
    const Case cases[] = {{SDLK_SPACE, SDL_SCANCODE_SPACE, Key::Space},
                          {SDLK_RETURN, SDL_SCANCODE_RETURN, Key::Enter},
                          {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Enter},
                          {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::Escape},
                          {SDLK_LEFT, SDL_SCANCODE_LEFT, Key::Left},
                          {SDLK_RIGHT, SDL_SCANCODE_RIGHT, Key::Right},
                          {SDLK_q, SDL_SCANCODE_A, Key::A},
                          {SDLK_d, SDL_SCANCODE_D, Key::D},
                          {SDLK_p, SDL_SCANCODE_P, Key::P},
                          {SDLK_f, SDL_SCANCODE_F, Key::F}};
    OpenWindow(At({40, 50, 300, 500}));
    for (const Case& c : cases) {
        PushKey(c.sym, c.scancode);
        Pump();
        EXPECT_TRUE(engine.input().KeyDown(c.key)) << SDL_GetKeyName(c.sym);
        EXPECT_TRUE(engine.input().KeyHeld(c.key)) << SDL_GetKeyName(c.sym);
        // No event is queued for this frame: the down state lapses, the held state stays.
        Pump();
        EXPECT_FALSE(engine.input().KeyDown(c.key)) << "down for one frame: " << SDL_GetKeyName(c.sym);
        EXPECT_TRUE(engine.input().KeyHeld(c.key)) << SDL_GetKeyName(c.sym);
        PushKey(c.sym, c.scancode, KMOD_NONE, false);
        Pump();
        EXPECT_FALSE(engine.input().KeyHeld(c.key)) << SDL_GetKeyName(c.sym);
    }
    // A key the game does not read, and a key held when the window loses the keyboard.
    PushKey(SDLK_x, SDL_SCANCODE_X);
    // The press and the loss of focus arrive in the same pump, in this order, so the key has to be
    // let go although no release ever comes.
    PushKey(SDLK_LEFT, SDL_SCANCODE_LEFT);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    Pump();
    for (const Case& c : cases) EXPECT_FALSE(engine.input().KeyHeld(c.key)) << SDL_GetKeyName(c.sym);
}

TEST_F(WindowKeysTest, F11AndAltEnterSwitchDesktopFullscreenBetweenBarsAndBack) {
    const WindowPlacement placed{40, 50, 300, 500};
    OpenWindow(At(placed));
    EXPECT_FALSE(window->fullscreen());
    for (auto [sym, scancode, mod] :
         {std::tuple{SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE}, std::tuple{SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT},
          std::tuple{SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT}}) {
        // No key-up is pushed between the two presses, so the second key-down alone has to switch
        // back.
        PushKey(sym, scancode, mod);
        Pump();
        ASSERT_TRUE(window->fullscreen()) << SDL_GetKeyName(sym);
        EXPECT_EQ(window->width(), 1024);
        EXPECT_EQ(window->height(), 768);
        // 768 * 3/4 = 576 wide, and (1024 - 576) / 2 = 224 for each bar.
        EXPECT_EQ(window->gameArea(), (Rect{224, 0, 576, 768})) << "the portrait game between bars";
        EXPECT_EQ(engine.screen().width, 576);
        EXPECT_EQ(engine.screen().height, 768);
        EXPECT_EQ(window->placement(), placed) << "where it goes back to";
        EXPECT_FALSE(engine.input().KeyDown(Key::Enter)) << "Alt+Enter launches no ball";

        PushKey(sym, scancode, mod);
        Pump();
        EXPECT_FALSE(window->fullscreen()) << SDL_GetKeyName(sym);
        EXPECT_EQ(window->placement(), placed);
        EXPECT_EQ(engine.screen().width, 300);
        EXPECT_EQ(engine.screen().height, 500);
    }
}

TEST_F(WindowKeysTest, AWindowRememberedFullscreenOpensSoAndGoesBackToItsPlace) {
    const WindowPlacement placed{40, 50, 300, 500};
    WindowSettings settings = At(placed);
    settings.fullscreen = true;
    OpenWindow(settings);
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(window->gameArea(), (Rect{224, 0, 576, 768}));
    EXPECT_EQ(window->placement(), placed);
    // Called directly, with no pump afterwards, so the new size has to be readable as soon as the
    // call returns.
    window->SetFullscreen(false);
    EXPECT_EQ(window->width(), 300);
    EXPECT_EQ(window->placement(), placed);
}

TEST_F(WindowKeysTest, TheWheelTurnsWhereThePointerIsForOneFrame) {
    OpenWindow(At({40, 50, 300, 500}));
    struct Case {
        float y;
        Uint32 direction;
        float notches;
    };
    // The integer field cuts -0.25 to 0 and 1.5 to 1, so these cases pass only if the precise
    // value is read. A flipped wheel changes the sign.
    for (Case c : {Case{1, SDL_MOUSEWHEEL_NORMAL, 1}, Case{-0.25f, SDL_MOUSEWHEEL_NORMAL, -0.25f},
                   Case{1.5f, SDL_MOUSEWHEEL_FLIPPED, -1.5f}}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = int(c.y);
        e.wheel.preciseY = c.y;
        e.wheel.direction = c.direction;
        e.wheel.mouseX = 100;
        e.wheel.mouseY = 120;
        SDL_PushEvent(&e);
        Pump();
        EXPECT_FLOAT_EQ(engine.input().wheel(), c.notches) << c.y;
        // SDL counts from the top: 500 - 120 = 380. The x stays 100 because this window has no
        // bars.
        EXPECT_EQ(engine.input().wheelPosition(), (Vec2{100, 380})) << "in the game's pixels from the bottom-left";
        Pump();
        EXPECT_EQ(engine.input().wheel(), 0) << "a turn lasts one frame";
    }
}

}  // namespace
