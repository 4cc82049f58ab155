// The menu, the level's screens and its scenery drawn headless at 1080 × 1920 and checked by
// their pixels. With BRICKLIGHT_SCREENSHOTS=DIR the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "profile/GameSettings.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/LevelResources.h"
#include "tests/support/PageRender.h"

using namespace platform;

namespace {

using namespace testing_support::colours;

// Loads real scenes without a window and judges them by counting the pixels of a colour inside an
// object's rectangle on the screen. A test first puts the profile or the level into a known state,
// then loads the scene, runs Steps and Frames until the animations have settled, and calls Shoot.
// The counts read the picture, so Shoot must come before them and again after a change. OpenLevel
// and WinWith together bring a level of the test's own to its result panel.
class MenuRender : public testing_support::PageRender {
protected:
    testing_support::LevelResources resources;

    // A failed ASSERT here ends the set-up before the managers exist, and gtest then skips the
    // test body.
    void SetUp() override {
        PageRender::SetUp();
        ASSERT_TRUE(testing_support::BonusTakenToday());
        Open(1080, 1920);
        CreateManagers(engine);
    }
    /// Reaches the goal of the open level with `coins` caught, three stars, and lets the stars land.
    void WinWith(int coins) {
        GameManage* gm = GameManage::Instance.get();
        Steps(10);
        gm->SetCoin(coins);
        // The flag alone ends the level, so no block has to be broken; the coins must be in place
        // before it is set.
        gm->isFinish = true;
        // Waits at most 40 steps for the pause that follows the finish. Running out is not
        // reported here, so it would show in the caller's checks of the panel.
        for (int i = 0; i < 40 && !gm->pause; ++i) Steps(1);
        Steps(30);
        Frames(2);
    }
    // `file` is the JSON text itself, not a path. It must be stored under the level's number
    // before the scene loads. The ASSERT leaves only this helper, and the calling test goes on
    // after it.
    void OpenLevel(int level, const char* file) {
        resources.Put(level, file);
        Client::Instance->activeLevel = level;
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
    }
};

TEST_F(MenuRender, AFreshMapLightsTileOneAndDimsTheLockedOnes) {
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    Frames(3);
    Shoot("menu_fresh");
    // Measures the number label alone, so white elsewhere on the tile stays out of the count.
    auto number = [&](int level) {
        return engine.Find("level " + std::to_string(level))->FindChild("levelName")->GetComponent<RectTransform>()->screenRect();
    };
    EXPECT_GT(Count(ScreenRect("lastStandHalo"), Cyan), 1000) << "the last stand glows";
    EXPECT_GT(Count(number(1), White), 200) << "an open tile's number is white";
    EXPECT_EQ(Count(number(2), White), 0) << "a locked tile is dark";
    EXPECT_GT(Count(ScreenRect("coinCounter"), Gold), 500);
}

TEST_F(MenuRender, AfterTenLevelsThreeStarTilesAreGoldAndCarryTheirStars) {
    // Entry i stands for level i + 1: whether it is passed, then its stars. Level 9 has three and
    // level 10 has two, the pair compared below.
    std::vector<Level> progress{Level(true, 3), Level(true, 2), Level(true, 3), Level(true, 1), Level(true, 3),
                                Level(true, 2), Level(true, 3), Level(true, 3), Level(true, 3), Level(true, 2)};
    progress.emplace_back(false, 0);
    // The progress goes in before the load, so that the new map is laid out from it.
    Client::Instance->LevelData->levels = progress;
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    Frames(3);
    Shoot("menu_ten_levels");
    // Pixels can be counted only where a tile is drawn, so both its lower and its upper edge must
    // lie inside the map's view.
    for (int level : {8, 9, 10, 11}) {
        Rect tile = ScreenRect("level " + std::to_string(level));
        Rect view = ScreenRect("levelMap");
        ASSERT_GT(tile.y, view.y) << "level " << level << " is in view";
        ASSERT_LT(tile.y + tile.height, view.y + view.height) << "level " << level << " is in view";
    }
    Rect super = ScreenRect("level 9"), two = ScreenRect("level 10");
    // Both tiles carry gold marks, so a plain "more" could pass on the third mark alone. The
    // margin of 1500 pixels asks for a gold face.
    EXPECT_GT(Count(super, Gold), Count(two, Gold) + 1500) << "the super face is gold";
    Rect marks = engine.Find("level 10")->FindChild("stars")->GetComponent<RectTransform>()->screenRect();
    EXPECT_GT(Count(marks, Gold), 300) << "two star marks";
}

TEST_F(MenuRender, TheResultPanelShowsThreeLitStarsAndTheReward) {
    OpenLevel(905, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mavi"}], "scale": 11})");
    Client::Instance->star = 4;
    WinWith(25);
    Shoot("result_three_stars");
    for (int k = 1; k <= 3; ++k) {
        Rect slot = ScreenRect("resultStar " + std::to_string(k));
        // The bound follows the slot's size: a slot of 200 × 200 would need more than 4800 gold
        // pixels.
        EXPECT_GT(Count(slot, Gold), slot.width * slot.height * 0.12f) << "star " << k << " is lit";
    }
    // 175 is more than the 25 coins caught, so a label that merely repeated the catch would fail.
    EXPECT_EQ(engine.Find("sonuc")->GetComponent<Label>()->text, "175");
    EXPECT_GT(Count(ScreenRect("sonuc"), Gold), 300) << "the reward is written in gold";
    EXPECT_GT(Count(ScreenRect("nextButton"), [](Color c) { return c.g > 0.6f && c.r < 0.5f; }), 10000);
}

TEST_F(MenuRender, OnASquarerScreenTheResultPanelShrinksToStayWhole) {
    // Replaces the 9:16 screen of SetUp with a 3:4 one, before the level loads, so the panel is
    // laid out for the new shape.
    Open(1536, 2048);
    OpenLevel(905, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mavi"}], "scale": 11})");
    WinWith(10);
    Shoot("result_three_by_four");
    Rect ribbon = ScreenRect("ribbon"), next = ScreenRect("nextButton"), menu = ScreenRect("menuButton");
    // Rectangles grow upwards from y, so the ribbon's top edge is y + height, while the buttons
    // are checked at their lower edge, against 0.
    EXPECT_LE(ribbon.y + ribbon.height, 2048);
    EXPECT_GE(std::min(next.y, menu.y), 0);
    EXPECT_GT(Count(next, [](Color c) { return c.g > 0.6f && c.r < 0.5f; }), 10000) << "the next button shows";
}

TEST_F(MenuRender, TheDeathScreenCoversTheFieldWithItsOffer) {
    OpenLevel(905, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mavi"}], "scale": 11})");
    Steps(10);
    // One life is left, so losing the balls below ends the game instead of costing one life of
    // several.
    Client::Instance->Player->can = 1;
    // Walking the list while destroying relies on Destroy leaving the children in it for now.
    for (auto& ball : GameManage::Instance->balls->children()) engine.Destroy(*ball);
    Steps(3);    // the last ball lost with the last life
    Frames(12);  // its opening fade ends
    Shoot("death_screen");
    Rect ribbon = ScreenRect("ribbon");
    EXPECT_GT(Count(ribbon, [](Color c) { return c.r > 0.7f && c.g < 0.45f && c.b < 0.5f; }), 10000) << "a red title";
    EXPECT_GT(Count(ScreenRect("continueButton"), [](Color c) { return c.g > 0.6f && c.r < 0.5f; }), 20000);
    EXPECT_GT(Count(ScreenRect("heart"), [](Color c) { return c.r > 0.7f && c.g < 0.35f; }), 4000) << "the broken heart";
}

TEST_F(MenuRender, ALevelShowsItsBackgroundAndTheControlUnderTheFinger) {
    OpenLevel(905, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mavi"}], "scale": 11})");
    // Sets the finger's place directly, with no touch sent; the control must then centre on x =
    // 800, give or take a pixel.
    GameManage::Instance->screenPosition = {800, 300};
    Steps(10);
    Frames(2);
    Shoot("level_background_control");
    // The clear colour never shows: the background covers the field.
    Color clear = Camera::Main(engine)->backgroundColor;
    // Looks at a full-width strip, 800 pixels high, with a tolerance of one step of an 8-bit
    // channel. A single pixel of the clear colour fails it.
    EXPECT_EQ(Count({0, 600, 1080, 800}, [&](Color c) { return testing_support::Close(c, clear, 1 / 255.f); }), 0);
    Rect control = ScreenRect("touchControl");
    EXPECT_NEAR(control.x + control.width / 2, 800, 1);
    EXPECT_GT(Count(control, Cyan), 3000) << "the knob and its rings";
}

TEST_F(MenuRender, ColourBlindSymbolsTellTheElevenColoursApartOnTheSmallestBlocks) {
    // Kept in the order in which the blocks are written to the level, so that index i names the
    // right block in a failure message.
    static const char* colours[] = {"denizmavi", "kırmızı", "mavi",        "mavimor", "mavisarı", "mor",
                                    "renk",      "sarı",    "sarıturuncu", "yeşil",   "yeşilmor"};
    std::string level = R"({"scale": 20, "kutulars": [)";
    // Spreads the blocks evenly about the middle, 0.8624 apart: i = 0 lies at x = -4.312, i = 5 at
    // 0 and i = 10 at 4.312.
    for (int i = 0; i < 11; ++i)
        level += std::string(i ? "," : "") + R"({"x": )" + std::to_string((i - 5) * 10.78f / 20 * 1.6f) +
                 R"(, "y": 5, "can": 1, "renk": ")" + colours[i] + "\"}";
    level += "]}";
    // Sets the switch before it opens the level afresh, then returns one mask for each block:
    // which of the 28 × 28 pixels around its centre are white.
    auto marks = [&](bool on) {
        SetColourBlindMode(on);
        OpenLevel(950, level.c_str());
        Steps(2);
        Frames(1);
        Shoot(on ? "colour_symbols_on" : "colour_symbols_off");
        std::vector<std::vector<bool>> found;
        const Camera& camera = *Camera::Main(engine);
        for (auto& block : GameManage::Instance->_gameScreen->blockParent->children()) {
            Vec2 centre = camera.WorldToScreenPoint(block->position());
            std::vector<bool> mask;
            for (int dy = -14; dy < 14; ++dy)
                for (int dx = -14; dx < 14; ++dx) mask.push_back(White(shot.At(int(centre.x) + dx, int(centre.y) + dy)));
            found.push_back(mask);
        }
        return found;
    };
    // The declarators run from left to right, so the level is shot with the symbols off first and
    // then with them on.
    auto off = marks(false), on = marks(true);
    ASSERT_EQ(on.size(), 11u);
    auto count = [](const std::vector<bool>& m) { return int(std::count(m.begin(), m.end(), true)); };
    for (std::size_t i = 0; i < 11; ++i) {
        // The rainbow face has a little white of its own.
        EXPECT_LT(count(off[i]), 40) << colours[i] << ": no symbol while the switch is off";
        // Subtracting the count without symbols leaves out the white that belongs to the face
        // itself.
        EXPECT_GT(count(on[i]) - count(off[i]), 60) << colours[i] << ": a symbol large enough to read";
        for (std::size_t j = 0; j < i; ++j) {
            int differ = 0;
            // Counts the places where the two masks disagree. Of 784 places more than 50 must
            // differ, so two symbols of equal size but the same shape would fail.
            for (std::size_t p = 0; p < on[i].size(); ++p) differ += on[i][p] != on[j][p];
            EXPECT_GT(differ, 50) << colours[i] << " and " << colours[j] << " need shapes of their own";
        }
    }
}

}  // namespace
