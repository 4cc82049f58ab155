// The first level's hint: shown once per profile to a player at the screen, gone at the first
// touch, with the star clock standing still under it; never in later levels, under auto-play or
// in runs that play by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "profile/GameSettings.h"
#include "scenes/Managers.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/PageRender.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

struct Opening {
    int level = 1;
    bool autoplay = false;
    bool unattended = false;
};

/// Opens a level of the packaged set as the menu's tile would, with a player at the screen.
bool Open(Engine& engine, Opening o = {}) {
    CreateManagers(engine);
    Client::Instance->activeLevel = o.level;
    Client::Instance->Auto->autoisActive = o.autoplay;
    if (o.autoplay) Client::Instance->Auto->autotime = 1e7f;
    Client::Instance->unattended = o.unattended;
    return engine.LoadSceneNow("Level");
}

class FirstLevelHintTest : public testing_support::ProfileFixture {
protected:
    bool HintShown() {
        Object* hint = engine.Find("hint");
        return hint && hint->activeInHierarchy();
    }
    float StarTime() { return GameManage::Instance->starTimer(); }
};

TEST_F(FirstLevelHintTest, ShowsOnceWithTheStarClockStandingStillAndGoesAtTheFirstTouch) {
    ASSERT_TRUE(Open(engine));
    Frames(120);  // two seconds with the ball resting on the paddle
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(StarTime(), 180) << "the star clock stands still under the hint";

    TouchAt({540, 1600});
    Frames(1);
    EXPECT_FALSE(HintShown()) << "gone at the first touch";
    EXPECT_TRUE(FirstLevelHintSeen());
    EXPECT_NE(File("settings.json").find("\"firstLevelHintSeen\":true"), std::string::npos) << File("settings.json");
    Frames(60);
    EXPECT_LT(StarTime(), 179.5f) << "the clock runs once the hint is gone";

    // Level 1 opened again, as from the menu: no hint, and the clock runs from the start.
    Lift();
    ASSERT_TRUE(Open(engine));
    Frames(60);
    EXPECT_FALSE(HintShown());
    EXPECT_LT(StarTime(), 179.5f);
}

TEST_F(FirstLevelHintTest, NeverInLaterLevelsUnderAutoPlayOrInRunsThatPlayByThemselves) {
    const struct {
        const char* what;
        Opening opening;
    } cases[] = {
        {"level 2", {2, false, false}},
        {"auto-play", {1, true, false}},
        {"nobody at the screen", {1, false, true}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Open(engine, c.opening)) << c.what;
        Frames(30);
        EXPECT_FALSE(HintShown()) << c.what;
        EXPECT_FALSE(GameManage::Instance->starClockHeld) << c.what;
        EXPECT_FALSE(FirstLevelHintSeen()) << c.what << ": nothing is remembered of a hint not shown";
    }
    // The next level started from the result panel is a later level too.
    ASSERT_TRUE(Open(engine));
    Frames(1);
    ASSERT_TRUE(HintShown());
    Client::Instance->activeLevel = 2;
    GameManage::Instance->StartLevel();
    Frames(2);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(GameManage::Instance->starClockHeld);
}

TEST_F(FirstLevelHintTest, AProfileMadeAnewIsTaughtAgain) {
    // A hint seen with a level progress on file stays seen; without the progress (a profile made
    // anew, as after the files were lost) level 1 teaches again.
    ASSERT_TRUE(Open(engine));  // the first start makes the progress
    for (bool progressKept : {true, false}) {
        SetFirstLevelHintSeen(true);
        engine.Destroy(Client::Instance->object());
        Frames(1);
        if (!progressKept) std::filesystem::remove(folder.path / "levelData.json");
        ASSERT_TRUE(Open(engine));
        Frames(2);
        EXPECT_EQ(HintShown(), !progressKept) << (progressKept ? "progress kept" : "progress made anew");
    }
}

class FirstLevelHintRender : public testing_support::PageRender {
protected:
    /// The screen rectangle (pixels, origin bottom-left) around the level's blocks.
    Rect Blocks() {
        Object& parent = *GameManage::Instance->_gameScreen->blockParent;
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (auto& block : parent.children()) {
            Vec2 p = block->position();
            left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
        const float perUnit = float(engine.screen().height) / 20;
        return {(left - 0.4f) * perUnit + float(engine.screen().width) / 2, (bottom - 0.2f + 10) * perUnit,
                (right - left + 0.8f) * perUnit, (top - bottom + 0.4f) * perUnit};
    }
};

TEST_F(FirstLevelHintRender, ALightCardSaysHowToPlayOverTheField) {
    Open(1080, 1920);
    ASSERT_TRUE(::Open(engine));
    Frames(3);
    Shoot("first_level_hint");
    using namespace testing_support::colours;
    EXPECT_GT(Count(ScreenRect("hintTitle"), Gold), 800) << "the title";
    for (const char* step : {"hintStep1", "hintStep2", "hintStep3", "hintStep4"})
        EXPECT_GT(Count(ScreenRect(step), White), 300) << step;
    EXPECT_GT(Share(Blocks(), [](Color c) { return c.r + c.g + c.b > 0.9f; }), 0.3f)
        << "the level's blocks show through the light shade";

    Rect card = ScreenRect("hintCard");
    TouchAt({540, 1700});
    Frames(2);
    Shoot("first_level_hint_gone");
    EXPECT_EQ(Count(card, Gold), 0) << "the card is gone";
}

}  // namespace
