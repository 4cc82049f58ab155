// The editor drawn headless at 1080 × 1920 with the game's pictures, checked by its pixels: a
// half-made level on the field, the palette, MY LEVELS with the levels' pictures, the share page
// with its code. With BRICKLIGHT_SCREENSHOTS=DIR the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "editor/EditorSession.h"
#include "editor/LevelCode.h"
#include "editor/PlayerLevels.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapPoint.h"
#include "scenes/Managers.h"
#include "tests/support/PageRender.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

using namespace testing_support::colours;

bool Inked(Color c) { return std::max({c.r, c.g, c.b}) > 0.35f; }

class EditorRender : public testing_support::PageRender {
protected:
    testing_support::CapturedLog log;

    void SetUp() override {
        PageRender::SetUp();
        Open(1080, 1920);
        CreateManagers(engine);
        ASSERT_TRUE(engine.LoadSceneNow("Editor"));
        Frames(2);
    }
    void TearDown() override {
        for (const std::string& line : log.lines) EXPECT_EQ(line.find("resources:"), std::string::npos) << line;
        PageRender::TearDown();
    }
    /// Lets the pages settle (their opening fades end), then draws them.
    void Shoot(const std::string& name) {
        Frames(12);
        PageRender::Shoot(name);
    }
    LevelEditing& editing() { return Session()->editing; }
    /// Half of a level: a red row, a band of blue blocks of two hit points, bombs, unbreakable
    /// blocks, a hexagon, a mob; the other half to come by the mirror.
    void HalfALevel() {
        editing().SetColumns(15);
        editing().piece = {Piece::Kind::Block, 1, 3};
        editing().tool = LevelEditing::Tool::Row;
        editing().StrokeBegin({0, 1});
        editing().StrokeEnd();
        editing().tool = LevelEditing::Tool::Place;
        editing().piece = {Piece::Kind::Block, 2, 2};
        editing().StrokeBegin({0, 3});
        editing().StrokeMove({6, 3});
        editing().StrokeMove({6, 5});
        editing().StrokeEnd();
        for (auto [piece, column, row] : {std::tuple{Piece{Piece::Kind::Bomb}, 2, 4},
                                          {Piece{Piece::Kind::Unbreakable}, 3, 7},
                                          {Piece{Piece::Kind::Unbreakable}, 4, 7},
                                          {Piece{Piece::Kind::Hexagon}, 2, 9},
                                          {Piece{Piece::Kind::RocketAcross}, 4, 12}}) {
            editing().piece = piece;
            editing().StrokeBegin({column, row});
            editing().StrokeEnd();
        }
        Frames(2);
    }
    Rect Cell(int column, int row) { return ScreenRect("cell " + std::to_string(column) + " " + std::to_string(row)); }
};

TEST_F(EditorRender, AHalfMadeLevelShowsItsPiecesOnTheGrid) {
    HalfALevel();
    Shoot("editor_half_made");
    EXPECT_GT(Share(Cell(5, 1), Red), 0.15f) << "the red row";
    EXPECT_GT(Share(Cell(3, 3), Blue), 0.15f) << "the blue band";
    EXPECT_GT(Share(Cell(2, 4), Inked), 0.12f) << "a bomb";
    EXPECT_LT(Share(Cell(10, 3), Inked), 0.05f) << "the half still empty";
    EXPECT_GT(Share(Cell(14, 1), Red), 0.15f) << "a row spans every column";
    EXPECT_NE(engine.Find("kindLabel"), nullptr);
    EXPECT_GT(Count(ScreenRect("kindLabel"), White), 300) << "the kind of level is written";
}

TEST_F(EditorRender, ThePaletteShowsEveryPieceInItsPicture) {
    ASSERT_TRUE(TapButton(engine, "pieceButton"));
    Shoot("editor_palette");
    for (const Piece& piece : Palette()) {
        Rect tile = ScreenRect(FindByPath(engine, "palettePage/" + piece.Name() + "/picture"));
        EXPECT_GT(Share(tile, Inked), 0.1f) << piece.Name();
    }
    EXPECT_GT(Share(ScreenRect(FindByPath(engine, "palettePage/block kırmızı 2/picture")), Red), 0.3f);
}

TEST_F(EditorRender, MyLevelsShowTheirPicturesAndTheSharePageItsCode) {
    HalfALevel();
    editing().Mirror();
    ASSERT_TRUE(player_levels::Save(editing().draft().ToModel()));
    ASSERT_TRUE(player_levels::Save(*ReadLevelModel(150)));  // a boss level
    ASSERT_TRUE(TapButton(engine, "myLevelsButton"));
    Shoot("editor_my_levels");
    for (const char* row : {"MY LEVEL 1", "MY LEVEL 2"}) {
        Rect picture = ScreenRect(FindByPath(engine, std::string(row) + "/thumbnail"));
        EXPECT_GT(picture.width, 150);
        EXPECT_GT(Share(picture, Inked), 0.02f) << row;
    }
    ASSERT_TRUE(TapButton(engine, "MY LEVEL 1/shareButton"));
    Shoot("editor_share");
    Object* code = FindByPath(engine, "sharePage/codeText");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->GetComponent<Label>()->text, level_code::Encode(*player_levels::Read("/levels/1.json")).code);
    EXPECT_GT(Count(ScreenRect(code), White), 2000) << "the code is written out";
}

}  // namespace
