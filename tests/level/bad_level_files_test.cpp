/*
 * Feeds faulty, extreme and crowded level texts to the level builder and checks what still gets
 * built, what is logged and whether the level can be won. A test usually puts a text under a level
 * number and then calls Play, which builds the scene for that number and runs one step. The text
 * has to be in place, and any log capture running, before that build. One fixture opens the real
 * level scene instead and plays the crowded texts there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "enemies/Boss1Move.h"
#include "tests/support/BuilderScene.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

constexpr int threeBlocks = 901;

class BadLevelFileTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;
    testing_support::BuilderScene scene;

    void Play(int level) {
        Load([&](Engine& e) { scene.Build(e, level); });
        Steps(1);
    }
    PrepareGameScreen& builder() { return *scene.builder; }
    // Both texts must stand in the same line. An empty text is found in any line, so passing ""
    // for b leaves a as the only condition.
    static bool Mentions(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
        for (const std::string& line : lines)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
        return false;
    }
};

// Building stops at the first faulty box and keeps those before it: with a bad third box of four,
// two are built, the sound fourth is not, and the log says "box 3", counting from one. A fault in
// the file as a whole or in its scale builds nothing.
TEST_F(BadLevelFileTest, BuildsUpToTheFaultAndNamesLevelAndBox) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file at all
        std::size_t blocksBuilt;
        const char* logged;
    };
    // The missing case has to stay first: the others put a text under the same number 950, and
    // nothing in the loop takes it away again.
    const Case cases[] = {
        {"missing", nullptr, 0, "Leveller/950"},
        {"not JSON", "{kutulars: [", 0, "level 950"},
        {"not an object", "[1, 2]", 0, "level 950"},
        {"scale too large", R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mor"}], "scale": 25})", 0, "scale 25"},
        {"negative scale", R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mor"}], "scale": -3})", 0, "scale -3"},
        {"no kutulars", R"({"scale": 11})", 0, "kutulars"},
        {"unknown colour", R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mor"},
                                              {"x": 1, "y": 6.5, "can": 1, "renk": "mor"},
                                              {"x": 2, "y": 6.5, "can": 1, "renk": "pembe"},
                                              {"x": 3, "y": 6.5, "can": 1, "renk": "mor"}]})",
         2, "box 3"},
        {"no colour", R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1}]})", 0, "box 1"},
        {"hit points 5", R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mor"},
                                            {"x": 1, "y": 6.5, "can": 5, "renk": "mor"}]})",
         1, "box 2"},
        {"hit points 0", R"({"kutulars": [{"x": 0, "y": 6.5, "can": 0, "renk": "mor"}]})", 0, "box 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::CapturedLog log;
        if (c.text) resources.Put(950, c.text);
        Play(950);
        EXPECT_EQ(scene.blocks().childCount(), c.blocksBuilt);
        EXPECT_TRUE(Mentions(log.lines, c.logged, c.text ? "950" : "")) << (log.lines.empty() ? "no log line" : log.lines.back());
        EXPECT_FALSE(builder().isLevelOkay);
        // The field stays closed: a ball can be lost but not escape.
        EXPECT_FLOAT_EQ(builder().rightWall->position().x, 6.125f);
        EXPECT_FLOAT_EQ(builder().leftWall->position().x, -6.125f);
        EXPECT_FLOAT_EQ(builder().topWall->position().y, 7.375f);
        Steps(10);
        EXPECT_FALSE(scene.manager->isFinish);
    }
}

// GenerateLevel is called on the running scene, not through Play, so the manager carries on from a
// good level into one without a file. The field is then empty, which must not be taken for a
// cleared level.
TEST_F(BadLevelFileTest, ABrokenNextLevelIsNotWonByTheOldCheck) {
    Play(threeBlocks);
    ASSERT_TRUE(builder().isLevelOkay);
    Client::Instance->activeLevel = 951;  // no such file
    builder().GenerateLevel();
    EXPECT_EQ(scene.blocks().childCount(), 0u);
    Steps(5);
    EXPECT_FALSE(scene.manager->isFinish);
    EXPECT_EQ(builder().levelText->text, "951");
}

// 1e39, -1e300 and 1e40 are beyond what a float can hold (about 3.4e38) and become 0. -5000 fits
// but is clamped to -1000, so it is the single coordinate the log counts.
TEST_F(BadLevelFileTest, CoordinatesThatAreNotNumbersBecomeZeroAndFarOnesAreClamped) {
    resources.Put(952, R"({"kutulars": [{"x": 1e39, "y": 6.5, "can": 1, "renk": "mor"},
                                         {"x": -5000, "y": -1e300, "can": 1, "renk": "mor"}],
                          "Mobs": [{"name": "testboss", "x": 1e40, "y": 6.5}]})");
    testing_support::CapturedLog log;
    Play(952);
    EXPECT_TRUE(Mentions(log.lines, "level 952", "1 coordinates beyond"));
    ASSERT_EQ(scene.blocks().childCount(), 2u);
    EXPECT_FLOAT_EQ(scene.blocks().child(0).position().x, 0);
    EXPECT_FLOAT_EQ(scene.blocks().child(0).position().y, builder().starterPoint());
    // One box width is 10.78 / 11 = 0.98 file units, so x = -1000 lands about 1020 box widths left
    // of the centre.
    EXPECT_FLOAT_EQ(scene.blocks().child(1).position().x, -1000 / (10.78f / 11) * builder().boxWidth());
    // y = 0 lies 6.5 file units below the top row at 6.5, and a row is 5.5 / 11 = 0.5 high, hence
    // 13 box heights.
    EXPECT_NEAR(scene.blocks().child(1).position().y, builder().starterPoint() - 13 * builder().boxHeight(), 1e-4f);
    EXPECT_FLOAT_EQ(builder().bossParent->child(0).position().x, 0);
}

// A level file of `count` boxes of colour `renk`, `perRow` to a row from the left edge, `dx`
// apart in a row and a block height between rows (file units), at `scale` columns.
std::string Boxes(int count, const std::string& renk, float dx, int perRow, int scale = 11) {
    std::string text = R"({"scale": )" + std::to_string(scale) + R"(, "kutulars": [)";
    // Centre of the first column, half a column in from the edge at -5.39: at scale 11 that is
    // -5.39 + 0.49 = -4.9.
    const float left = -5.39f + 5.39f / float(scale);
    for (int k = 0; k < count; ++k) {
        char at[64];
        // The remainder gives the column and the integer division the row, both from 0. With 11 to
        // a row and dx 0.98, k = 25 is column 3 of row 2: x = -4.9 + 2.94 = -1.96, y = 6.5 - 1 =
        // 5.5.
        std::snprintf(at, sizeof at, R"("x": %.6f, "y": %.6f)", left + dx * float(k % perRow),
                      6.5 - 5.5 / scale * double(k / perRow));
        text += (k ? ",{" : "{") + std::string(at) + R"(, "can": 1, "renk": ")" + renk + R"("})";
    }
    return text + "]}";
}

// Boxes left out for crowding are not a fault: the level stays okay, and one log line gives their
// number instead of a line for each. Of 2500 boxes the last 500 go, so the cap is 2000.
TEST_F(BadLevelFileTest, OneBoxPerCellAndAtMostTheCapOfBoxes) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t built;
        const char* logged;  // nullptr: nothing left out
    };
    // Neighbours here stand 0.539 apart, closer than the 0.98 of scale 11. All 200 boxes are kept
    // only if the cell size follows the file's scale.
    const float column20 = 10.78f / 20;
    const Case cases[] = {
        {"20,000 blocks in one cell", Boxes(20000, "mor", 0, 20000), 1, "19999 boxes stand in a cell"},
        {"2,000 bombs in one cell", Boxes(2000, "bomba", 0, 2000), 1, "1999 boxes stand in a cell"},
        {"boxes a hair apart", Boxes(3, "mor", 0.01f, 3), 1, "2 boxes stand in a cell"},
        {"2,500 boxes in their own cells", Boxes(2500, "mor", 0.98f, 11), std::size_t(kMaxLevelBoxes),
         "the last 500 are left out"},
        {"twenty columns of ten rows", Boxes(200, "mor", column20, 20, 20), 200, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resources.Put(954, c.text);
        testing_support::CapturedLog log;
        Play(954);
        EXPECT_TRUE(builder().isLevelOkay);
        EXPECT_EQ(scene.blocks().childCount(), c.built);
        int refusals = 0;
        for (const std::string& line : log.lines) refusals += line.find("left out") != std::string::npos;
        EXPECT_EQ(refusals, c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(Mentions(log.lines, "level 954", c.logged));
        }
        Steps(5);
    }
}

// The same crowded files in the real level scene, whose bricks have bodies: it starts and plays.
class CrowdedLevelTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;
};

TEST_F(CrowdedLevelTest, PilesOfBricksInOneCellStartAndPlay) {
    for (const std::string& text : {Boxes(20000, "mor", 0, 20000), Boxes(2000, "bomba", 0, 2000)}) {
        resources.Put(961, text);
        ASSERT_TRUE(testing_support::OpenLevel(engine, 961, true));
        Frames(120);
        PrepareGameScreen& builder = *GameManage::Instance->_gameScreen;
        EXPECT_TRUE(builder.isLevelOkay);
        // At most one, not exactly one: play may break the single brick within the 120 frames.
        EXPECT_LE(builder.blockParent->childCount(), 1u);
    }
}

// A mob without a template is left out with one log line, and a name with a path in it counts as
// missing too. "bossYok" still makes a boss level, so a boss with Boss1Move takes its place;
// without one there would be nothing to beat.
TEST_F(BadLevelFileTest, AMobWithoutATemplateIsLoggedOnceAndTheLevelCanStillBeWon) {
    struct Case {
        std::string name;
        LevelType type;
        bool standIn;  // the first boss takes a missing boss's place
    };
    for (const Case& c :
         {Case{"Yok", LevelType::Blok, false}, Case{"../coin", LevelType::Blok, false}, Case{"bossYok", LevelType::Boss, true}}) {
        resources.Put(953, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mor"}],
                               "Mobs": [{"name": ")" +
                               c.name + R"(", "x": 0, "y": 3}]})");
        testing_support::CapturedLog log;
        Play(953);
        int lines = 0;
        for (const std::string& line : log.lines)
            lines += line.find("level 953") != std::string::npos && line.find("\"" + c.name + "\"") != std::string::npos;
        EXPECT_EQ(lines, 1) << c.name;
        EXPECT_EQ(builder().levelType(), c.type) << c.name;
        EXPECT_EQ(builder().mobParent->childCount(), 0u) << c.name;
        ASSERT_EQ(builder().bossParent->childCount(), c.standIn ? 1u : 0u) << c.name;
        if (c.standIn) {
            EXPECT_NE(builder().bossParent->child(0).GetComponent<Boss1Move>(), nullptr);
        }
        // What the goal counts goes; the level is won.
        Object& goal = c.standIn ? builder().bossParent->child(0) : scene.blocks().child(0);
        // These steps show that the level is not won while its goal stands. In the boss case the
        // test leaves the block alone, so the win has to come from the boss.
        Steps(5);
        EXPECT_FALSE(scene.manager->isFinish) << c.name;
        engine.Destroy(goal);
        Steps(1);
        EXPECT_TRUE(scene.manager->isFinish) << c.name;
    }
}

}  // namespace
