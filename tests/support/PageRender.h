#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/storage/Storage.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/RenderHeadless.h"
#include "tests/support/Screenshots.h"

namespace testing_support {

/// The colours the page render tests look for.
namespace colours {
inline bool Gold(platform::Color c) { return c.r > 0.8f && c.g > 0.55f && c.g < 0.95f && c.b < 0.45f; }
inline bool Cyan(platform::Color c) { return c.b > 0.6f && c.g > 0.6f && c.r < 0.6f; }
inline bool Blue(platform::Color c) { return c.b > 0.7f && c.r < 0.45f; }
inline bool White(platform::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
inline bool Green(platform::Color c) { return c.g > 0.6f && c.r < 0.5f && c.b < 0.6f; }
inline bool Red(platform::Color c) { return c.r > 0.7f && c.g < 0.4f && c.b < 0.45f; }
inline bool Dark(platform::Color c) { return c.r < 0.08f && c.g < 0.08f && c.b < 0.12f; }
}  // namespace colours

/// A headless screen over a fresh data folder that draws the game's pages and counts their
/// pixels inside the rectangles of named UI objects. With BRICKLIGHT_SCREENSHOTS=DIR every
/// picture taken is kept there to be looked at.
class PageRender : public HeadlessScreen {
protected:
    testing_support::TempFolder data;
    platform::Pixels shot;

    void SetUp() override { platform::SetDataFolder(data.path); }
    void TearDown() override {
        HeadlessScreen::TearDown();
        platform::SetDataFolder({});
    }
    void Shoot(const std::string& name) {
        shot = Draw();
        KeepScreenshot(shot, name);
    }
    platform::Rect ScreenRect(platform::Object* o) {
        return o ? o->GetComponent<platform::RectTransform>()->screenRect() : platform::Rect{};
    }
    platform::Rect ScreenRect(const std::string& name) {
        platform::Object* o = engine.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return ScreenRect(o);
    }
    /// How many pixels of the last picture inside `r` pass `test`.
    template <class Test>
    int Count(platform::Rect r, Test test) {
        int n = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(shot.height, int(r.y + r.height)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(shot.width, int(r.x + r.width)); ++x) n += test(shot.At(x, y));
        return n;
    }
    /// The share of the pixels inside `r` that pass `test`.
    template <class Test>
    float Share(platform::Rect r, Test test) {
        return float(Count(r, test)) / std::max(1.f, r.width * r.height);
    }
};

}  // namespace testing_support
