// What a player sees of the skills on a 1080 × 1920 screen: bullets and muzzle lights above the
// paddle, the laser beams, the guard bar from side to side, the big paddle, the HUD timer.
#include <gtest/gtest.h>

#include <functional>

#include "level/GameManage.h"
#include "level/PoolManager.h"
#include "platform/storage/Storage.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/RenderHeadless.h"

using namespace platform;

namespace {

constexpr int width = 1080, height = 1920;
// The view is 20 world units high: 1920 / 20 = 96.
constexpr float pixelsPerUnit = 96;

// Opens level 12 with a temporary data folder and keeps a picture from before any skill is
// triggered. The tests trigger skills, step the game and count the pixels that differ from that
// picture.
class SkillsOnScreen : public testing_support::HeadlessScreen {
protected:
    testing_support::TempFolder folder;
    GameManage* gm = nullptr;
    Pixels before;

    SkillsOnScreen() { SetDataFolder(folder.path); }
    ~SkillsOnScreen() override { SetDataFolder({}); }

    void SetUp() override {
        Open(width, height);
        ASSERT_TRUE(testing_support::OpenLevel(engine, 12, false));
        gm = GameManage::Instance.get();
        Steps(7);
        before = Draw();
    }
    // World y is -10 at the bottom edge, so y = -6 gives (-6 + 10) * 96 = 384.
    static int ScreenY(float worldY) { return int((worldY + 10) * pixelsPerUnit); }
    static int ScreenX(float worldX) { return int(worldX * pixelsPerUnit + width / 2); }
    /// Pixels of the box (screen pixels, origin bottom-left) that pass `is` now and did not before.
    int NewPixels(const Pixels& now, int x0, int x1, int y0, int y1, const std::function<bool(Color)>& is) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is(now.At(x, y)) && !is(before.At(x, y));
        return n;
    }
    // No colour passes two of these three tests, and white passes none: it has too much red for
    // Cyan, too much green for Pink and too much blue for Amber.
    static bool Cyan(Color c) { return c.g > 0.6f && c.b > 0.6f && c.r < 0.75f; }
    static bool Pink(Color c) { return c.r > 0.7f && c.b > 0.5f && c.g < 0.6f; }
    static bool Amber(Color c) { return c.r > 0.8f && c.g > 0.45f && c.b < 0.5f; }
    int Shots(const char* tag) {
        int n = 0;
        for (auto& o : PoolManager::Instance->otherPool->children()) n += o->CompareTag(tag);
        return n;
    }
};

TEST_F(SkillsOnScreen, TheGuardBarSpansTheScreenAndTheBigPaddleLiesUnderThePaddle) {
    gm->TriggerSkill("1");
    gm->TriggerSkill("5");
    Steps(40);
    Pixels now = Draw();
    int bar = ScreenY(gm->guard->targetY);
    // Left edge, middle and right edge, so a bar that stops short of either side fails. Each box
    // is 100 by 24 pixels, and 300 is an eighth of that.
    for (int x0 : {0, width / 2 - 50, width - 100})
        EXPECT_GT(NewPixels(now, x0, x0 + 100, bar - 12, bar + 12, Cyan), 300) << "guard bar at x " << x0;
    int big = ScreenY(gm->bigTahta->targetY);
    EXPECT_GT(NewPixels(now, ScreenX(-1.8f), ScreenX(1.8f), big - 15, big + 15, Cyan), 3000) << "big paddle";
    EXPECT_EQ(NewPixels(now, 0, ScreenX(-2.2f), big - 15, big + 15, Cyan), 0) << "nothing beside the big paddle";
}

TEST_F(SkillsOnScreen, OpenArmsFireAmberBulletsAndTheLaserShowsPinkBeams) {
    gm->TriggerSkill("2");
    while (Shots("bullet") < 4) Steps(1);
    Steps(8);
    Pixels firing = Draw();
    int paddle = ScreenY(-6);
    for (float side : {-1.f, 1.f}) {
        // The two columns lie 128 pixels either side of the centre, at x 411 and 668.
        int x = ScreenX(side * 1.334901f);
        EXPECT_GT(NewPixels(firing, x - 20, x + 20, paddle + 60, ScreenY(1), Amber), 100) << "bullets above arm " << side;
    }
    gm->TriggerSkill("7");
    // The loop stops at the first step that has a beam, so both beams must appear in the same step
    // for the count of 2 to hold.
    for (int i = 0; i < 400 && Shots("laser") == 0; ++i) Steps(1);
    ASSERT_EQ(Shots("laser"), 2);
    Steps(3);
    Pixels beams = Draw();
    for (float side : {-1.f, 1.f}) {
        int x = ScreenX(side * 1.334901f);
        EXPECT_GT(NewPixels(beams, x - 15, x + 15, paddle + 60, ScreenY(2), Pink), 200) << "beam above arm " << side;
    }
}

TEST_F(SkillsOnScreen, TheHudTimerShowsTheSkillsIconAndVanishesAtItsEnd) {
    // The timer stands at the top right, below the top bar.
    auto changed = [this](const Pixels& now) {
        int n = 0;
        for (int y = height - 300; y < height - 190; ++y)
            for (int x = width - 130; x < width - 20; ++x) {
                Color a = now.At(x, y), b = before.At(x, y);
                // A pixel counts once, when its most changed channel differs by more than 0.15, so
                // slight differences in shade are ignored.
                n += std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > 0.15f;
            }
        return n;
    };
    gm->TriggerSkill("6");
    Steps(150);
    EXPECT_GT(changed(Draw()), 2000) << "half of the heavy ball's 6 s: icon and half its fill";
    // With the 150 steps before, this makes 350 steps of 0.02 s, or 7 s, which is past the skill's
    // 6 s.
    Steps(200);
    EXPECT_EQ(changed(Draw()), 0) << "hidden again";
}

}  // namespace
