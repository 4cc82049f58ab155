// The auto-play control drawn headless in the level scene at 1080 × 1920 and on a 390 × 844 phone:
// whatever the allowance, the dial's text stays inside its ring, "∞" as tall as the digits, and
// the ad button stands on the dial's row, clear of its ring. With BRICKLIGHT_SCREENSHOTS=DIR the
// pictures are kept there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "menus/LevelAutoControl.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/LevelResources.h"
#include "tests/support/PageRender.h"

using namespace platform;

namespace {

using testing_support::Close;
using testing_support::colours::White;

// The second shape is the 390 × 844 phone at three pixels to the point: 390 × 3 = 1170 and 844 × 3
// = 2532.
constexpr int shapes[][2] = {{1080, 1920}, {1170, 2532}};

/// The box of the pixels that pass a test, in screen pixels (origin bottom-left).
struct Ink {
    int count = 0;
    // The box starts inside out, so the first pixel added sets all four edges. While count is 0
    // the height is a huge negative number and the centre means nothing, so tests check count
    // first.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    void Add(int x, int y) {
        ++count;
        // A pixel covers the span from x to x + 1: a single one at x = 10 gives left 10 and right
        // 11, a box one pixel wide.
        left = std::min(left, float(x)), right = std::max(right, float(x + 1));
        bottom = std::min(bottom, float(y)), top = std::max(top, float(y + 1));
    }
    float height() const { return top - bottom; }
    Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

class AutoDialRender : public testing_support::PageRender {
protected:
    testing_support::LevelResources resources;

    void OpenLevel(int width, int height, AutoClass allowance) {
        Open(width, height);
        CreateManagers(engine);
        Client::Instance->activeLevel = 905;
        *Client::Instance->Auto = allowance;
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        // Few enough frames that auto-play has not begun to spend: a single step off 125.0 would
        // leave 124.98 and turn the expected "2:05" into "2:04".
        Frames(3);
    }
    Vec2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    /// The pixels inside `r` where the last picture passes `test` and `other` does not.
    Ink InkOver(const Pixels& other, Rect r, const std::function<bool(Color, Color)>& test) {
        Ink ink;
        // Clamped to the picture, so a rectangle that reaches past its edge reads no pixel outside
        // it. `other` must be as large as the last picture, since both are read at the same place.
        for (int y = std::max(0, int(r.y)); y < std::min(shot.height, int(r.y + r.height)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(shot.width, int(r.x + r.width)); ++x)
                if (test(shot.At(x, y), other.At(x, y))) ink.Add(x, y);
        return ink;
    }
};

TEST_F(AutoDialRender, TheTimeLeftStaysInsideTheRingAndInfinityStandsAsTallAsTheDigits) {
    for (auto [width, height] : shapes) {
        // Kept per shape, because the height of the text in pixels depends on the screen.
        std::map<std::string, Ink> texts;
        // Covers every form of the text, with the widest ones: "59:59", and "999h" from 3,599,000
        // seconds (999.7 hours). The last two both read "∞" and share one entry in the map, where
        // the later one stays.
        for (float seconds : {125.0f, 3599.0f, 3600.0f, 7200.0f, 3599000.0f, 3600000.0f, 1e30f}) {
            const std::string text = LevelAutoControl::CountText(seconds);
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(seconds) + " s, \"" + text +
                         "\"");
            OpenLevel(width, height, AutoClass(true, seconds));
            Label& count = *engine.Find("autoCount")->GetComponent<Label>();
            ASSERT_EQ(count.text, text);
            // Taken before the text is cleared below: `shot` keeps this picture while Draw returns
            // a second one to compare it with.
            Shoot("auto-dial-" + text + "-" + std::to_string(width));
            // The ring's own picture, drawn without the text, tells the text's pixels from its own.
            count.text = "";
            const Pixels ringAlone = Draw();
            Rect ring = ScreenRect("autoCount");
            const Vec2 centre = Centre(ring);
            // In a box 200 pixels wide this radius is 80, against 100 to the edge of the box.
            const float radius = ring.width * 0.4f;  // the ring's inner edge in its picture
            Ink inside, outside;
            // Twice the ring's width, half of it added on each side, so that text too wide for the
            // ring is found and counted as outside. A ring from 100 to 300 is searched from 0 to
            // 400.
            Rect around{ring.x - ring.width / 2, ring.y, ring.width * 2, ring.height};
            for (int y = int(around.y); y < int(around.y + around.height); ++y)
                for (int x = std::max(0, int(around.x)); x < int(around.x + around.width); ++x) {
                    // White with the text and not white without it: only such a pixel belongs to
                    // the text.
                    if (!White(shot.At(x, y)) || White(ringAlone.At(x, y))) continue;
                    bool in = std::hypot(float(x) - centre.x, float(y) - centre.y) < radius;
                    (in ? inside : outside).Add(x, y);
                }
            // Comes before the other checks in meaning too: a dial without text would have nothing
            // outside the ring and would pass the next line.
            EXPECT_GT(inside.count, 100) << "the text shows";
            EXPECT_EQ(outside.count, 0) << "none of it outside the ring";
            EXPECT_NEAR(inside.centre().y, centre.y, ring.height * 0.05f) << "in the ring's middle";
            texts[text] = inside;
        }
        const float digits = texts.at("2:05").height();
        // With digits 50 pixels tall, "∞" may be 44 to 56 pixels tall.
        EXPECT_NEAR(texts.at(LevelAutoControl::wholeRunText).height(), digits, digits * 0.12f)
            << "\"∞\" as tall as the digits on " << width << "x" << height;
    }
}

TEST_F(AutoDialRender, TheAdButtonStandsOnTheDialsRowClearOfItsRing) {
    struct State {
        const char* name;
        AutoClass allowance;
    };
    // Each state has time left. A used-up allowance has no ad button to measure and is tested on
    // its own below.
    const State states[] = {
        {"off", AutoClass(false, 300)},
        {"counting", AutoClass(true, 125)},
        {"infinite", AutoClass(true, 1e30f)},
    };
    for (auto [width, height] : shapes)
        for (const State& state : states) {
            SCOPED_TRACE(std::string(state.name) + " on " + std::to_string(width) + "x" + std::to_string(height));
            OpenLevel(width, height, state.allowance);
            Shoot(std::string("auto-control-") + state.name + "-" + std::to_string(width));
            // What the ad button draws: the picture less the same picture without it.
            Object& adButton = *engine.Find("autoAdButton");
            adButton.SetActive(false);
            // Drawn with no frame run in between, so the ad button is the only thing that differs
            // from the picture just taken. It is shown again right after.
            const Pixels withoutIt = Draw();
            adButton.SetActive(true);
            const Rect toggle = ScreenRect("autoButton");
            // The full width of the screen and one dial height above and below the dial, so a
            // button that has slipped off the row is still found and measured. A dial from 300 to
            // 400 gives a band from 200 to 500.
            const Rect band{0, toggle.y - toggle.height, float(width), toggle.height * 3};
            Ink ad = InkOver(withoutIt, band, [](Color a, Color b) { return !Close(a, b, 0.1f); });
            ASSERT_GT(ad.count, 1000) << "the ad button shows";
            const Vec2 dial = Centre(toggle);
            // For a dial 200 wide at x = 40 the button has to begin between 240 and 320, beyond
            // the ring but within 0.4 of its width.
            EXPECT_GT(ad.left, toggle.x + toggle.width) << "beside the dial, clear of its ring";
            EXPECT_LT(ad.left, toggle.x + toggle.width * 1.4f) << "and close by";
            EXPECT_NEAR(ad.centre().y, dial.y, toggle.height * 0.03f) << "on the dial's row";
            // Searched only within the box the button was found to cover. Pixels that are white
            // without the button as well do not count.
            Ink glyph = InkOver(withoutIt, {ad.left, ad.bottom, ad.right - ad.left, ad.height()},
                                [](Color a, Color b) { return White(a) && !White(b); });
            EXPECT_GT(glyph.count, 100) << "its white glyph";
            EXPECT_GT(glyph.left, toggle.x + toggle.width) << "the glyph too";
        }
}

TEST_F(AutoDialRender, UsedUpTheDialItselfIsTheOnlyOfferOfTheAd) {
    for (auto [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        OpenLevel(width, height, AutoClass(false, -1));
        Shoot("auto-control-none-left-" + std::to_string(width));
        // Checked besides the pixels below, so that neither a button drawn elsewhere nor something
        // green left on the row goes unnoticed.
        EXPECT_EQ(engine.Find("autoAdButton"), nullptr) << "no second ad button beside the dial";
        const Rect toggle = ScreenRect("autoButton");
        // Where the ad button stands when shown: beside the ring, around the dial's middle.
        const Rect band{toggle.x + toggle.width, toggle.y + toggle.height * 0.3f, toggle.width * 0.8f, toggle.height * 0.4f};
        // Only the picture's own colour matters here, so it is passed as its own counterpart and
        // the second colour is ignored.
        Ink green = InkOver(shot, band, [](Color a, Color) { return a.g > 0.6f && a.r < 0.5f && a.b < 0.5f; });
        EXPECT_LT(green.count, 50) << "nothing green beside the dial";
    }
}

}  // namespace
