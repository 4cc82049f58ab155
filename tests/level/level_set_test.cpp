// The packaged 200 levels, read and built by the game itself on three screens.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "level/LevelModel.h"
#include "playfield/Tahta.h"
#include "tests/support/BuilderScene.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

// Bounds both loops over the levels. The expected 20 boss levels in the last test follow from it,
// as one level in ten is a boss level, so the two numbers change together.
constexpr int kLevels = 200;
// Open field kept between the paddle's line and the lowest block or mob, on every screen.
constexpr float kClearBand = 1.75f;

// The last test compares this set for equality with the colours found in the levels, so a name
// added here fails until some level uses it.
const std::set<std::string> kColours{"denizmavi", "kırmızı", "mavi",        "mavimor", "mavisarı", "mor",
                                     "renk",      "sarı",    "sarıturuncu", "yeşil",   "yeşilmor"};

// Size in pixels; notch is the height taken off the safe area, 0 for none.
struct Screen {
    const char* name;
    int w, h, notch;
};
const Screen kScreens[] = {{"9:16", 1080, 1920, 0}, {"9:19.5 with a notch", 1080, 2340, 100}, {"3:4", 1440, 1920, 0}};

// The order matters: 70 divides by both 10 and 7 and counts as a boss level, while 77 is a hexagon
// level.
LevelType KindOf(int level) {
    if (level % 10 == 0) return LevelType::Boss;
    if (level % 7 == 0) return LevelType::Altıgen;
    return LevelType::Blok;
}

class LevelSetTest : public testing_support::ProfileFixture {
protected:
    testing_support::BuilderScene scene;

    // The screen and its safe area are set before the scene loads, so that the layout is made for
    // them. With a notch of 100 on 2340 pixels the safe area is 2240 high.
    void Build(int level, const Screen& s) {
        engine.screen().Resize(s.w, s.h);
        engine.screen().SetSafeArea({0, 0, float(s.w), float(s.h - s.notch)});
        Load([&](Engine& e) { scene.Build(e, level); });
        Steps(1);  // the builder builds before its first step
    }
};

// A built box in grid cells of its level, or the reason it is off the grid.
struct Cell {
    int column = 0, row = 0;
};

::testing::AssertionResult OnGrid(Vec2 p, float boxWidth, float boxHeight, float starter, int scale, Cell& cell) {
    // Columns are centred on x = 0: with a scale of 11, x = 0 is column 5 and x = -5 box widths is
    // column 0. With an even scale x = 0 falls between two columns and is off the grid.
    float column = p.x / boxWidth + (scale - 1) * 0.5f;
    float row = (starter - p.y) / boxHeight;
    // Filled in before the checks, so the caller has the nearest cell to compare even when this
    // one fails.
    cell = {int(std::lround(column)), int(std::lround(row))};
    if (std::abs(column - cell.column) > 1e-3f || std::abs(row - cell.row) > 1e-3f)
        return ::testing::AssertionFailure() << "off the grid at column " << column << ", row " << row;
    // Rows count downwards from the starter point and have no upper limit here; the caller's floor
    // check bounds them.
    if (cell.column < 0 || cell.column >= scale || cell.row < 0)
        return ::testing::AssertionFailure() << "outside the field at column " << cell.column << ", row " << cell.row;
    return ::testing::AssertionSuccess();
}

TEST_F(LevelSetTest, EveryLevelBuildsOnItsGridInsideTheFieldOnThreeScreens) {
    for (int level = 1; level <= kLevels; ++level) {
        std::optional<LevelModel> model = ReadLevelModel(level);
        ASSERT_TRUE(model && model->kutulars) << "level " << level;
        int scale = model->scale;
        ASSERT_TRUE(scale >= 11 && scale <= 20) << "level " << level << " scale " << scale;

        for (const Screen& s : kScreens) {
            SCOPED_TRACE("level " + std::to_string(level) + " on " + s.name);
            // Made before the build, so that it catches what the build logs.
            testing_support::CapturedLog log;
            Build(level, s);
            PrepareGameScreen& builder = *scene.builder;
            ASSERT_TRUE(builder.isLevelOkay);
            for (const std::string& line : log.lines) EXPECT_EQ(line, "Girdi") << "only the holder's greeting is logged";
            EXPECT_EQ(builder.levelType(), KindOf(level));

            const float bw = builder.boxWidth(), bh = builder.boxHeight(), starter = builder.starterPoint();
            // Ten units stand above and below the centre, so 1080x1920 gives a half width of
            // 5.625.
            const float halfWidth = 10.f * float(s.w) / float(s.h);
            const float floor = Tahta::Height + kClearBand;
            // Shared by the three parents, so a bomb on top of a block is found as well as two
            // blocks in one cell.
            std::set<std::pair<int, int>> cells;
            int standard = 0, bombs = 0, hexagons = 0;
            for (Object* parent : {builder.blockParent.get(), builder.other.get(), builder.targetParent.get()}) {
                for (auto& child : parent->children()) {
                    Vec2 p = child->position();
                    Cell cell;
                    EXPECT_TRUE(OnGrid(p, bw, bh, starter, scale, cell)) << child->name();
                    EXPECT_TRUE(cells.insert({cell.column, cell.row}).second)
                        << "two boxes in column " << cell.column << ", row " << cell.row;
                    EXPECT_LE(std::abs(p.x) + bw * 0.5f, halfWidth + 1e-3f) << "beyond a wall";
                    EXPECT_GE(p.y - bh * 0.5f, floor) << "in the band above the paddle";
                    // A box that fits none of the three kinds is left out of the counts, but has
                    // passed the same placement checks.
                    if (parent == builder.targetParent.get())
                        ++hexagons;
                    else if (child->GetComponent<Block>())
                        ++standard;
                    else if (child->tag() == "block")
                        ++bombs;
                }
            }
            // Mobs and bosses stand free of the grid, and only their centres are checked, not
            // their edges.
            for (Object* parent : {builder.mobParent.get(), builder.bossParent.get()}) {
                for (auto& child : parent->children()) {
                    Vec2 p = child->position();
                    EXPECT_LE(std::abs(p.x), halfWidth) << child->name() << " beyond a wall";
                    EXPECT_GE(p.y, floor) << child->name() << " in the band above the paddle";
                }
            }

            std::string counter = builder.targetStatue->text;
            switch (KindOf(level)) {
                case LevelType::Blok:
                    EXPECT_GT(standard, 0);
                    EXPECT_EQ(hexagons, 0);
                    EXPECT_EQ(counter, "0/" + std::to_string(standard + bombs));
                    break;
                case LevelType::Altıgen:
                    EXPECT_GT(hexagons, 0);
                    // Each hexagon counts twice towards the target: 6 of them show "0/12".
                    EXPECT_EQ(counter, "0/" + std::to_string(2 * hexagons));
                    break;
                case LevelType::Boss:
                    EXPECT_EQ(builder.bossParent->childCount(), 1u);
                    EXPECT_EQ(counter, "1/1");
                    break;
            }
        }
    }
}

TEST(LevelSet, TutorialsAreShortLevelsOfOneHitBlocks) {
    for (int level = 1; level <= 5; ++level) {
        std::optional<LevelModel> model = ReadLevelModel(level);
        ASSERT_TRUE(model && model->kutulars);
        EXPECT_EQ(model->scale, 11) << level;
        EXPECT_FALSE(model->Mobs && !model->Mobs->empty()) << level;
        EXPECT_LE(model->kutulars->size(), 25u) << level;
        for (const Box& box : *model->kutulars) {
            EXPECT_EQ(box.can, 1) << level;
            EXPECT_TRUE(box.renk && kColours.count(*box.renk)) << level;
        }
    }
}

TEST(LevelSet, UsesEveryColourAndNoTwoLevelsShareALayout) {
    std::set<std::string> colours;
    // Maps each layout to the first level that has it. The scale is not part of the key, so equal
    // boxes at different scales still count as a repeat.
    std::map<std::vector<std::tuple<float, float, int, std::string>>, int> layouts;
    int bossLevels = 0, mobLevels = 0;
    for (int level = 1; level <= kLevels; ++level) {
        std::optional<LevelModel> model = ReadLevelModel(level);
        ASSERT_TRUE(model && model->kutulars) << level;
        std::vector<std::tuple<float, float, int, std::string>> layout;
        for (const Box& box : *model->kutulars) {
            std::string renk = box.renk.value_or("");
            if (kColours.count(renk)) colours.insert(renk);
            layout.emplace_back(box.x, box.y, box.can, renk);
        }
        bool boss = false, mob = false;
        for (const Mob& m : model->Mobs.value_or(std::vector<Mob>{})) {
            std::string name = m.name.value_or("");
            (name.find("boss") != std::string::npos ? boss : mob) = true;
            // With a tip of 0 or more the third value is negative (tip 2 gives -3), which keeps a
            // mob from matching a box with a positive can.
            layout.emplace_back(m.x, m.y, -1 - m.tip, name);
        }
        // Adds one per level, however many bosses it holds.
        bossLevels += boss;
        if (mob) {
            ++mobLevels;
            EXPECT_GT(level, 10) << "mobs come from the second decade on";
        }
        // Sorted so that the same boxes listed in another order still compare equal.
        std::sort(layout.begin(), layout.end());
        auto [it, fresh] = layouts.emplace(layout, level);
        EXPECT_TRUE(fresh) << "level " << level << " repeats level " << it->second;
    }
    EXPECT_EQ(colours, kColours);
    EXPECT_EQ(bossLevels, 20);
    EXPECT_GT(mobLevels, 0);
}

}  // namespace
