// The editor's draft and tools, apart from any screen: what a tap, a stroke, a row, a mirror and
// undo do to the level, and how any level file, however odd, is taken in a sound form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "editor/LevelCode.h"
#include "editor/LevelEditing.h"
#include "level/LevelPlan.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/LevelChecks.h"

namespace {

using Cell = level_grid::Cell;
// The second number picks the colour and the third the hit points: 1 and 2 give a "kırmızı" box
// with can 2, as the first editing test checks.
const Piece kRed2{Piece::Kind::Block, 1, 2};
const Piece kBlue1{Piece::Kind::Block, 2, 1};

/// Boxes as (x, y, can, renk) sorted, to compare levels whatever the order of their boxes.
std::vector<std::tuple<float, float, int, std::string>> Bricks(const LevelModel& level) {
    // A missing colour becomes "-", and a missing list gives the same empty result as an empty
    // one. Positions are compared exactly, without tolerance, so a box that opening a level moved
    // even slightly would show.
    std::vector<std::tuple<float, float, int, std::string>> bricks;
    if (level.kutulars)
        for (const Box& b : *level.kutulars) bricks.emplace_back(b.x, b.y, b.can, b.renk.value_or("-"));
    std::sort(bricks.begin(), bricks.end());
    return bricks;
}

TEST(LevelDraft, EveryPackagedLevelOpensAsItIs) {
    for (int level = 1; level <= 200; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::optional<LevelModel> model = ReadLevelModel(level);
        ASSERT_TRUE(model);
        // A fresh capture for each level, so a line logged for one is not blamed on the next.
        testing_support::CapturedLog log;
        LevelModel opened = LevelDraft::FromModel(*model, "level " + std::to_string(level)).ToModel();
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        // Boxes may come back in another order and are compared sorted; the mobs on the next line
        // must keep theirs.
        EXPECT_EQ(Bricks(opened), Bricks(*model));
        EXPECT_EQ(opened.Mobs, model->Mobs);
        EXPECT_EQ(opened.scale, model->scale);
        EXPECT_EQ(opened.time, model->time);
    }
}

TEST(LevelDraft, AnOddFileIsTakenInASoundFormAsTheBuilderWouldLayItOut) {
    auto boxes = [](int n, float x, float y, const char* colour) {
        return std::vector<Box>(std::size_t(n), Box(x, y, 1, colour));
    };
    struct Case {
        const char* what;
        LevelModel file;
        int boxesKept;
        const char* logged;
    };
    // Forty boxes to a row, 0.49 apart, over 125 rows, reaching from y 6.5 down to -55.5. What
    // remains is exactly one box for each cell of 11 columns by 14 rows, which is 154.
    std::vector<Box> thousands;
    for (int i = 0; i < 5000; ++i)
        thousands.push_back(Box(float(i % 40) * 0.49f - 9.8f, 6.5f - float(i / 40) * 0.5f, 1 + i % 3, "mor"));
    // Only the number kept, two of these seven, is checked, not which ones they are.
    std::vector<Box> mixed{Box(0, 6.5f, 1, "mor"),       Box(0.3f, 6.4f, 2, "sarı"), Box(0, 6.5f, 3, "mavi"),
                           Box(0.98f, 6.5f, 1, "pembe"), Box(1.96f, 6.5f, 7, "mor"), Box(-1000, 1000, 1, "mor"),
                           Box(-0.98f, 6.5f, 1, "mor")};
    const Case cases[] = {
        {"thousands of boxes", LevelModel(thousands, 180, {}, 11), 11 * 14, "left out"},
        {"boxes on top of each other", LevelModel(boxes(300, 0, 6.5f, "mor"), 180, {}, 11), 1, "another box holds"},
        {"boxes off the grid, of unknown colours, far out", LevelModel(mixed, 180, {}, 11), 2, "unknown colour"},
        {"a mob and bosses of unknown names",
         LevelModel(boxes(1, 0, 6.5f, "mor"), 180,
                    std::vector<Mob>{Mob("Kedi", 0, 0, 3), Mob("bigboss", 0, 0, 2.875f), Mob("Dortgen", 0, 900, -900)}, 11),
         1, "become \"boss1\""},
        {"25 columns", LevelModel(boxes(1, 0, 6.5f, "mor"), 180, {}, 25), 1, "editor takes 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::CapturedLog log;
        LevelDraft draft = LevelDraft::FromModel(c.file, "/levels/odd.json");
        LevelModel kept = draft.ToModel();
        EXPECT_EQ(testing_support::Unsound(kept), "");
        EXPECT_EQ(draft.boxCount(), c.boxesKept);
        // The phrase and the file's name must stand in the same log line, so that whoever reads
        // the log knows which file was changed.
        bool named = std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
            return l.find(c.logged) != std::string::npos && l.find("/levels/odd.json") != std::string::npos;
        });
        EXPECT_TRUE(named) << (log.lines.empty() ? "no log line" : log.lines.back());
        // Sound already: taking it in again changes nothing, and it travels as a code.
        EXPECT_EQ(LevelDraft::FromModel(kept, "again"), draft);
        EXPECT_TRUE(level_code::Encode(kept));
    }
}

TEST(LevelEditing, PlacePaintMirrorUndoErase) {
    LevelEditing editing{LevelDraft(11)};
    editing.piece = kRed2;
    editing.StrokeBegin({1, 0});
    editing.StrokeEnd();
    // An ASSERT rather than an EXPECT, since the lines below dereference the box.
    ASSERT_NE(editing.draft().BoxAt({1, 0}), nullptr);
    EXPECT_EQ(editing.draft().BoxAt({1, 0})->renk, "kırmızı");
    EXPECT_EQ(editing.draft().BoxAt({1, 0})->can, 2);

    // One stroke paints every cell on its way, even those the finger skipped between two frames.
    editing.piece = kBlue1;
    // Only columns 0 and 4 are reported, so 1 to 3 must be filled in between. Five new boxes and
    // the first one make six.
    editing.StrokeBegin({0, 2});
    editing.StrokeMove({4, 2});
    editing.StrokeEnd();
    for (int column = 0; column <= 4; ++column) EXPECT_NE(editing.draft().BoxAt({column, 2}), nullptr) << column;
    EXPECT_EQ(editing.draft().boxCount(), 6);

    // The row tool fills all 11 columns whichever one is touched.
    editing.tool = LevelEditing::Tool::Row;
    editing.StrokeBegin({7, 4});
    editing.StrokeEnd();
    EXPECT_EQ(editing.draft().boxCount(), 6 + 11);

    // Column c is copied to 10 - c. Column 1 gives one new box at 9 and columns 0 to 4 give five
    // at 10 to 6, while the full row falls on itself and adds none.
    editing.Mirror();
    EXPECT_NE(editing.draft().BoxAt({9, 0}), nullptr);  // the mirror image of column 1
    for (int column = 6; column <= 10; ++column) EXPECT_NE(editing.draft().BoxAt({column, 2}), nullptr) << column;
    EXPECT_EQ(editing.draft().boxCount(), 6 + 11 + 1 + 5);

    // All six mirrored boxes go in one step, because a mirror is a single entry in the history.
    EXPECT_TRUE(editing.Undo());
    EXPECT_EQ(editing.draft().boxCount(), 6 + 11);
    EXPECT_EQ(editing.draft().BoxAt({9, 0}), nullptr);

    // The stroke takes columns 0 to 3 out of the full row, and one undo brings all four back.
    editing.tool = LevelEditing::Tool::Erase;
    editing.StrokeBegin({0, 4});
    editing.StrokeMove({3, 4});
    editing.StrokeEnd();
    EXPECT_EQ(editing.draft().boxCount(), 6 + 11 - 4);
    EXPECT_TRUE(editing.Undo());
    EXPECT_EQ(editing.draft().boxCount(), 6 + 11);
    EXPECT_TRUE(editing.Redo());
    EXPECT_EQ(editing.draft().boxCount(), 6 + 11 - 4);
    // The redo above was the last one, so another must report false instead of repeating it.
    EXPECT_FALSE(editing.Redo());
}

TEST(LevelEditing, MobsBossesAndTheirErasing) {
    LevelEditing editing{LevelDraft(15)};
    editing.piece = {Piece::Kind::RocketUpDown};
    editing.StrokeBegin({3, 8});
    editing.StrokeMove({6, 8});  // a drag does not paint mobs
    editing.StrokeEnd();
    ASSERT_EQ(editing.draft().mobs().size(), 1u);
    EXPECT_EQ(editing.draft().mobs()[0].name, "Roketli");
    EXPECT_EQ(editing.draft().mobs()[0].tip, -1);
    editing.piece = {Piece::Kind::Boss2};
    editing.StrokeBegin({7, 10});
    editing.StrokeEnd();
    LevelModel model = editing.draft().ToModel();
    // No box was drawn, so dereferencing the list relies on ToModel giving an empty one rather
    // than none. The boss alone decides the type.
    EXPECT_EQ(GoalOf(model, PlanBoxes(*model.kutulars, 15)).type, LevelType::Boss);

    // Mirroring copies the rocket across the centre line; the boss on it stays one.
    editing.Mirror();
    // The rocket in column 3 gets a twin in column 11, added after the others at index 2. The boss
    // stands in column 7, the middle of 15, which is its own mirror image.
    ASSERT_EQ(editing.draft().mobs().size(), 3u);
    EXPECT_FLOAT_EQ(editing.draft().mobs()[2].x, -editing.draft().mobs()[0].x);

    // A boss covers cells around its centre: erasing one of them takes it away.
    editing.tool = LevelEditing::Tool::Erase;
    // The boss was placed at column 7, row 10, so this touches the cell diagonally next to its
    // centre. The two rockets are out of reach and stay.
    editing.StrokeBegin({8, 11});
    editing.StrokeEnd();
    EXPECT_EQ(editing.draft().mobs().size(), 2u);
}

TEST(LevelEditing, ColumnsComeAndGoOnBothSides) {
    LevelEditing editing{LevelDraft(11)};
    editing.piece = kRed2;
    editing.tool = LevelEditing::Tool::Row;
    editing.StrokeBegin({0, 13});  // the last row of 11 columns
    editing.StrokeEnd();
    // Going from 11 to 13 adds one column on each side, so old columns 0 to 10 become 1 to 11 and
    // the new outer ones are empty.
    editing.SetColumns(13);
    EXPECT_EQ(editing.draft().boxCount(), 11);
    EXPECT_EQ(editing.draft().BoxAt({0, 13}), nullptr);
    EXPECT_NE(editing.draft().BoxAt({1, 13}), nullptr);
    EXPECT_NE(editing.draft().BoxAt({11, 13}), nullptr);
    // Nothing is lost on the way back, because the two columns taken away held no boxes.
    editing.SetColumns(11);
    EXPECT_EQ(editing.draft().boxCount(), 11);
    // Nine more columns cannot be split evenly: four go to the left and five to the right, so old
    // column 0 becomes 4. The boxes keep their row but get the x of the new grid.
    editing.SetColumns(20);
    EXPECT_EQ(editing.draft().boxCount(), 11);
    EXPECT_EQ(editing.draft().rows(), 26);
    EXPECT_NE(editing.draft().BoxAt({4, 13}), nullptr);
    EXPECT_FLOAT_EQ(editing.draft().BoxAt({4, 13})->x, level_grid::ColumnX(20, 4));
}

TEST(LevelEditing, KnowsWhetherTheDraftIsAsSaved) {
    LevelEditing editing{LevelDraft(11)};
    editing.MarkSaved();
    editing.piece = kRed2;
    editing.StrokeBegin({2, 2});
    editing.StrokeEnd();
    EXPECT_FALSE(editing.saved());
    // Undoing back to the saved level counts as saved again, so saved() depends on where the draft
    // stands and not on whether it was ever touched.
    EXPECT_TRUE(editing.Undo());
    EXPECT_TRUE(editing.saved());
    EXPECT_TRUE(editing.Redo());
    // Saving moves the saved point to the level with the box, and the history stays.
    editing.MarkSaved();
    editing.StrokeBegin({2, 2});  // the same piece again: nothing changes
    editing.StrokeEnd();
    EXPECT_TRUE(editing.saved());
    // The step still there to undo is the first stroke, which saving did not clear.
    EXPECT_TRUE(editing.canUndo());
}

}  // namespace
