// The auto-play dial drawn headless in the level scene at 1080 × 1920: whatever the allowance, its
// text stays inside its ring. With BRICKLIGHT_SCREENSHOTS=DIR the pictures are kept there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "menus/LevelAutoControl.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/level/LevelResources.h"
#include "tests/support/PageRender.h"

using namespace platform;

namespace {

using testing_support::colours::White;

class AutoDialRender : public testing_support::PageRender {
protected:
    testing_support::LevelResources resources;
};

TEST_F(AutoDialRender, TheTimeLeftStaysInsideTheRing) {
    for (float seconds : {3599.0f, 3600.0f, 7200.0f, 3599000.0f, 3600000.0f, 1e30f}) {
        const std::string text = LevelAutoControl::CountText(seconds);
        SCOPED_TRACE(std::to_string(seconds) + " s, \"" + text + "\"");
        Open(1080, 1920);
        CreateManagers(engine);
        Client::Instance->activeLevel = 905;
        *Client::Instance->Auto = AutoClass(true, seconds);
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        Frames(3);
        Label& count = *engine.Find("autoCount")->GetComponent<Label>();
        ASSERT_EQ(count.text, text);
        Shoot("auto-dial-" + text);
        // The ring's own picture, drawn without the text, tells the text's pixels from its own.
        count.text = "";
        const Pixels ringAlone = Draw();
        Rect ring = ScreenRect("autoCount");
        Vec2 centre{ring.x + ring.width / 2, ring.y + ring.height / 2};
        float radius = ring.width * 0.4f;  // the ring's inner edge in its picture
        Rect around{ring.x - ring.width / 2, ring.y, ring.width * 2, ring.height};
        Rect adButton = ScreenRect("autoAdButton");  // its white glyph overlaps the ring's corner
        int inside = 0, outside = 0;
        for (int y = int(around.y); y < int(around.y + around.height); ++y)
            for (int x = std::max(0, int(around.x)); x < int(around.x + around.width); ++x) {
                bool onTheAdButton = x >= adButton.x && x < adButton.x + adButton.width && y >= adButton.y &&
                                     y < adButton.y + adButton.height;
                if (!White(shot.At(x, y)) || White(ringAlone.At(x, y)) || onTheAdButton) continue;
                bool in = std::hypot(float(x) - centre.x, float(y) - centre.y) < radius;
                (in ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 100) << "the text shows";
        EXPECT_EQ(outside, 0) << "none of it outside the ring";
    }
}

}  // namespace
