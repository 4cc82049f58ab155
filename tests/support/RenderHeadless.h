#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/window/Window.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

/// An engine drawn headless (software renderer on an offscreen surface).
class HeadlessScreen : public EngineFixture {
protected:
    std::unique_ptr<platform::Window> window;

    void Open(int width, int height) {
        window = platform::Window::Open({width, height, true});
        ASSERT_TRUE(window);
        engine.screen().Resize(width, height);
        engine.drawHook = [this](platform::Engine& e) { window->Draw(e); };
    }
    void TearDown() override { engine.drawHook = nullptr; }
    platform::Pixels Draw() {
        window->Draw(engine);
        return window->Capture();
    }
};

/// Channels within `tolerance` of each other (0 to 1), alpha ignored; cheap enough to count pixels with.
inline bool Close(platform::Color actual, platform::Color expected, float tolerance = 6 / 255.f) {
    return std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)}) <=
           tolerance;
}

/// `Close` as an assertion that prints both colours when it fails.
inline ::testing::AssertionResult Near(platform::Color actual, platform::Color expected, float tolerance = 6 / 255.f) {
    if (Close(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

/// `a` over `b` at alpha `a.a`.
inline platform::Color Over(platform::Color a, platform::Color b) {
    return {a.r * a.a + b.r * (1 - a.a), a.g * a.a + b.g * (1 - a.a), a.b * a.a + b.b * (1 - a.a), 1};
}

}  // namespace testing_support
