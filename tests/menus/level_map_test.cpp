// The level map of the menu scene, built from the level progress and tapped by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "menus/LevelBox.h"
#include "menus/LevelManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

class LevelMapTest : public testing_support::ProfileFixture {
protected:
    /// Opens the menu on a 1080 × 1920 screen with this progress (none: a record without a list).
    void OpenMenu(std::optional<std::vector<Level>> progress) {
        engine.screen().Resize(1080, 1920);
        ASSERT_TRUE(testing_support::BonusTakenToday());
        CreateManagers(engine);
        // Comes after the managers and before the load, because the map is built from this list.
        // An empty list and no list at all are different records, and both can be passed.
        Client::Instance->LevelData->levels = std::move(progress);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(1);  // the map is built before the first step
    }
    Object& Tile(int level) {
        // Tiles are named by their level, from "level 1" to "level 200". The search is repeated on
        // each call, since opening the menu again builds new tiles.
        Object* tile = engine.Find("level " + std::to_string(level));
        EXPECT_NE(tile, nullptr) << "tile " << level;
        return *tile;
    }
    LevelBox& Box(int level) { return *Tile(level).GetComponent<LevelBox>(); }
    // A locked tile has three signs: a black mask at about 0.47 opacity, a visible lock and no
    // click handler. The mask gives the answer, and the other two are checked against it on every
    // call, so each test that asks also proves that they agree.
    bool Dark(int level) {
        Object& tile = Tile(level);
        Color mask = tile.FindChild("mask")->GetComponent<Image>()->color;
        bool deaf = tile.GetComponent<Button>()->clickHandlerCount() == 0;
        bool dark = mask.a > 0.46f && mask.a < 0.48f && mask.r == 0 && mask.g == 0 && mask.b == 0;
        EXPECT_EQ(deaf, dark) << "tile " << level << " is dark exactly when it takes no tap";
        EXPECT_EQ(tile.FindChild("lock")->activeSelf(), dark) << "tile " << level;
        return dark;
    }
    int StarsShown(int level) {
        int shown = 0;
        Object& marks = *Tile(level).FindChild("stars");
        // Each active mark adds 1, so the result is what the player sees and not the number stored
        // in the progress.
        for (std::size_t i = 0; i < marks.childCount(); ++i) shown += marks.child(i).activeSelf();
        return shown;
    }
    bool Super(int level) { return Box(level).image->sprite == Box(level).superLevel; }
    /// Whether the tile's scale moves over a few steps (the pulse of the last stand).
    bool Pulses(int level) {
        // Only growth counts, so this has to be called while the pulse is rising, as it is just
        // after the menu opens. Pulsing below takes a change in either direction.
        Vec2 before = Tile(level).localScale();
        Steps(10);
        return Tile(level).localScale().x > before.x + 0.02f;
    }
    std::vector<int> Pulsing() {
        std::vector<float> before;
        // All scales are read first and share one wait of ten steps, instead of ten steps for each
        // of the 200 tiles. Level 1 is at index 0.
        for (int l = 1; l <= 200; ++l) before.push_back(Tile(l).localScale().x);
        Steps(10);
        std::vector<int> pulsing;
        for (int l = 1; l <= 200; ++l)
            if (Tile(l).localScale().x != before[std::size_t(l - 1)]) pulsing.push_back(l);
        return pulsing;
    }
};

TEST_F(LevelMapTest, AFreshProfileOpensTileOneAndPulsesIt) {
    // One entry, not won and without stars: the last entry of the list is the last stand, the
    // level to play next.
    OpenMenu(std::vector<Level>{Level(false, 0)});
    EXPECT_FALSE(Dark(1));
    EXPECT_EQ(StarsShown(1), 0);
    EXPECT_EQ(Box(1).levelName->text, "1");
    EXPECT_TRUE(Tile(1).FindChild("lastStandHalo")->activeSelf());
    for (int level = 2; level <= 200; ++level) {
        EXPECT_TRUE(Dark(level)) << level;
        EXPECT_EQ(StarsShown(level), 0) << level;
    }
    EXPECT_EQ(Box(200).levelName->text, "200");
    EXPECT_EQ(Pulsing(), std::vector<int>{1});
}

TEST_F(LevelMapTest, ALockedTileIsDeafAndAnOpenOnePlaysItsLevel) {
    OpenMenu(std::vector<Level>{Level(true, 2), Level(false, 0)});
    // True here means only that the tap was made; that it did nothing shows in the scene's name
    // after a frame. Level 3 lies just past the two entries of the list.
    EXPECT_TRUE(testing_support::TapButton(engine, "level 3"));
    Frames(1);
    EXPECT_EQ(engine.sceneName(), "Menu");
    EXPECT_TRUE(testing_support::TapButton(engine, "level 1"));
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(Client::Instance->activeLevel, 1);
}

TEST_F(LevelMapTest, TilesShowTheirStarsAndThreeStarsTheSuperFace) {
    // The three entries cover the three looks of an open tile, and tile 4, the first without an
    // entry, is dark.
    OpenMenu(std::vector<Level>{Level(true, 3), Level(true, 2), Level(false, 0)});
    EXPECT_TRUE(Super(1));
    EXPECT_EQ(StarsShown(1), 3);
    EXPECT_FALSE(Super(2));
    EXPECT_EQ(StarsShown(2), 2);
    EXPECT_FALSE(Dark(3));
    EXPECT_EQ(StarsShown(3), 0);
    EXPECT_TRUE(Dark(4));
    EXPECT_EQ(Pulsing(), std::vector<int>{3});
}

TEST_F(LevelMapTest, ALevelWonWithNoStarIsOpenAndPlaysItsLevel) {
    // Level 2 is won with 0 stars in the middle of the list. Its stars alone would make it look
    // like the unplayed level 4, so the map has to go by the win.
    OpenMenu(std::vector<Level>{Level(true, 3), Level(true, 0), Level(true, 1), Level(false, 0)});
    EXPECT_FALSE(Dark(2));
    EXPECT_EQ(StarsShown(2), 0);
    EXPECT_TRUE(Box(2).road->color == Box(2).roadLit) << "shown as beaten, on the lit road";
    EXPECT_FALSE(Dark(3));
    EXPECT_FALSE(Dark(4));
    EXPECT_TRUE(Dark(5));
    EXPECT_TRUE(Pulses(4));
    EXPECT_TRUE(testing_support::TapButton(engine, "level 2"));
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(Client::Instance->activeLevel, 2);
}

TEST_F(LevelMapTest, StarCountsOutOfRangeShowWhatTheyCan) {
    // There are three marks to show, so 7 stars light all of them and -2 lights none.
    OpenMenu(std::vector<Level>{Level(true, 7), Level(true, -2), Level(false, 0)});
    EXPECT_EQ(StarsShown(1), 3);
    EXPECT_FALSE(Super(1)) << "only exactly three stars earn the super face";
    EXPECT_FALSE(Dark(2)) << "a negative count is not zero: the tile opens";
    EXPECT_EQ(StarsShown(2), 0);
}

TEST_F(LevelMapTest, ALongerListThanTheMapOpensEveryTileAndNonePulses) {
    // The list runs 50 entries past the 200 tiles. Its last stand has no tile, so nothing pulses
    // and lastStandTile() is null.
    OpenMenu(std::vector<Level>(250, Level(true, 1)));
    for (int level = 1; level <= 200; ++level) EXPECT_FALSE(Dark(level)) << level;
    EXPECT_TRUE(Pulsing().empty());
    EXPECT_EQ(engine.Find("LevelManager")->GetComponent<LevelManager>()->lastStandTile(), nullptr);
}

TEST_F(LevelMapTest, AnEmptyOrMissingListLocksEveryTile) {
    // First a list without entries, then no list at all: neither may open even tile 1.
    for (auto progress : {std::optional<std::vector<Level>>{std::vector<Level>{}}, std::optional<std::vector<Level>>{}}) {
        OpenMenu(progress);
        for (int level = 1; level <= 200; ++level) EXPECT_TRUE(Dark(level)) << level;
        EXPECT_TRUE(Pulsing().empty());
    }
}

TEST_F(LevelMapTest, TheMapOpensOnTheLastStand) {
    // 120 levels won and one more entry not won make level 121 the last stand, far from both ends
    // of the road, so the map can scroll it to the middle.
    std::vector<Level> progress(120, Level(true, 2));
    progress.emplace_back(false, 0);
    OpenMenu(progress);
    Rect view = engine.Find("levelMap")->GetComponent<RectTransform>()->screenRect();
    Rect tile = Tile(121).GetComponent<RectTransform>()->screenRect();
    float middle = view.y + view.height / 2, centre = tile.y + tile.height / 2;
    EXPECT_NEAR(centre, middle, 5);
    EXPECT_LT(Tile(1).GetComponent<RectTransform>()->screenRect().y + 150, view.y) << "level 1 lies far below the view";
}

/// The map the player sees while the screen changes shape: a window, the same window fullscreen
/// (3:4 between black bars), a tall phone, a small window and back.
class MapOnAResizedScreen : public LevelMapTest {
protected:
    // The last shape is the one OpenMenu starts with, so the round ends on the screen on which the
    // player's place was first measured.
    static constexpr int shapes[][2] = {{810, 1080}, {1170, 2532}, {540, 960}, {1080, 1920}};

    ScrollView& Map() { return *engine.Find("levelMap")->GetComponent<ScrollView>(); }
    Rect Bounds(const std::string& name) { return engine.Find(name)->GetComponent<RectTransform>()->screenRect(); }
    /// The part of the map's view that the top bar and the dock leave uncovered.
    Rect Seen() {
        Rect view = Bounds("levelMap"), bar = Bounds("topBar"), dock = Bounds("dock");
        // Takes the higher of the two lower edges and the lower of the two upper ones. A view from
        // 0 to 1920 with a dock up to 200 and a bar from 1700 leaves 200 to 1700, a height of
        // 1500.
        float bottom = std::max(view.y, dock.y + dock.height), top = std::min(view.y + view.height, bar.y);
        return {view.x, bottom, view.width, top - bottom};
    }
    bool InSight(int level) {
        Rect tile = Tile(level).GetComponent<RectTransform>()->screenRect(), seen = Seen();
        // The whole tile has to be visible; one half under the dock or the top bar does not count.
        return tile.y >= seen.y && tile.y + tile.height <= seen.y + seen.height;
    }
    /// The level whose tile lies nearest the middle of what is seen.
    int Middle() {
        Rect seen = Seen();
        int nearest = 1;
        float best = 1e9f;
        for (int level = 1; level <= 200; ++level) {
            Rect tile = Tile(level).GetComponent<RectTransform>()->screenRect();
            float d = std::abs(tile.y + tile.height / 2 - (seen.y + seen.height / 2));
            // The strict comparison gives a tie to the lower level.
            if (d < best) best = d, nearest = level;
        }
        return nearest;
    }
    /// The map's content covers its view: no gap at the top or the bottom.
    bool Filled() {
        Rect view = Bounds("levelMap"), content = Bounds("mapContent");
        // Half a pixel of slack at each end for rounding in the layout.
        return content.y <= view.y + 0.5f && content.y + content.height >= view.y + view.height - 0.5f;
    }
};

TEST_F(MapOnAResizedScreen, KeepsThePlayersPlaceInSight) {
    struct Case {
        const char* story;
        int levels;
        float notches;  // the wheel turned after the map opened, away from the player
        bool atAnEnd;   // else the tile in the middle of the view stays in its middle
    };
    const Case cases[] = {
        {"a fresh profile: tile 1 at the bottom of the road", 1, 0, true},
        {"the last stand in the middle of the map", 121, 0, false},
        {"the last stand at the top of the road", 200, 0, true},
        {"the player scrolled up from tile 1", 1, 6, false},
        {"the player scrolled down from the last stand", 121, -4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // The last stand is level `levels`, so one fewer are won: for 1 the list holds only the
        // entry that is not won.
        std::vector<Level> progress(std::size_t(c.levels - 1), Level(true, 2));
        progress.emplace_back(false, 0);
        OpenMenu(progress);
        ASSERT_TRUE(InSight(c.levels)) << "the map opens on the last stand";
        // Zero notches leave the map where it opened; a positive number moves towards higher
        // levels, a negative one towards lower levels.
        Map().Wheel(c.notches);
        Frames(1);
        const int place = Middle();
        // After scrolling, the player's place is the tile now in the middle, since the last stand
        // may be out of sight. Without scrolling it is the last stand itself, even where the end
        // of the road keeps it off the middle.
        const int kept = c.notches != 0 ? place : c.levels;
        ASSERT_TRUE(InSight(kept));
        for (auto [w, h] : shapes) {
            engine.screen().Resize(w, h);
            Frames(1);
            EXPECT_TRUE(InSight(kept)) << "level " << kept << " on " << w << "x" << h;
            // At an end of the road the content cannot scroll further, so another shape may bring
            // another tile to the middle. There it is enough that the last stand stays in sight.
            if (!c.atAnEnd) {
                EXPECT_EQ(Middle(), place) << w << "x" << h;
            }
            EXPECT_TRUE(Filled()) << w << "x" << h;
        }
        // Holds at the ends too, and shows that the shapes in between have not let the map drift
        // step by step.
        EXPECT_EQ(Middle(), place) << "back on the first shape, the same place";
    }
}

}  // namespace
