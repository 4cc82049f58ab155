// The game's screens drawn from their changes frame after frame look, to the last bit, as they do
// drawn whole: the map while its last stand glows and it scrolls, the stores opening over it, and
// a level in play until its shop fades in over the field, the editor while strokes paint its field
// and its pages open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/EditorSession.h"
#include "editor/PlayerLevels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapPoint.h"
#include "platform/window/Window.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;

namespace {

class Redraw : public testing_support::ProfileFixture {
protected:
    std::unique_ptr<Window> shown = Window::Open({540, 960, true});
    std::unique_ptr<Window> whole = Window::Open({540, 960, true});
    int differing = 0, framesDrawn = 0, framesCompared = 0;

    void SetUp() override {
        ASSERT_TRUE(shown && whole);
        engine.screen().Resize(540, 960);
        ASSERT_TRUE(testing_support::BonusTakenToday());
        CreateManagers(engine);
        // Every frame drawn twice: from its changes, and whole; then compared.
        engine.drawHook = [this](Engine& e) {
            framesDrawn += shown->Draw(e);
            whole->RedrawAll();
            whole->Draw(e);
            ++framesCompared;
            if (shown->Capture().rgba != whole->Capture().rgba) ++differing;
        };
    }
    void TearDown() override { engine.drawHook = nullptr; }
    void Drag(Vec2 from, Vec2 to, int frames) {
        for (int i = 0; i <= frames; ++i) {
            engine.input().Touch(from + (to - from) * (float(i) / frames));
            Frames(1);
        }
        engine.input().Release();
        Frames(1);
    }
};

TEST_F(Redraw, TheMapAndTheStoresOverIt) {
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    Frames(30);
    Drag({270, 300}, {270, 600}, 12);  // the map scrolls, and glides on
    Frames(40);
    ASSERT_TRUE(testing_support::TapButton(engine, "skinStoreButton"));
    Frames(20);
    ASSERT_TRUE(testing_support::TapButton(engine, "Tahtalar tab"));
    Frames(5);
    Drag({270, 500}, {270, 250}, 10);  // the grid scrolls
    Frames(30);
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    ASSERT_TRUE(testing_support::TapButton(engine, "skillStoreButton"));
    ASSERT_TRUE(testing_support::TapButton(engine, "buyable 2/upgradeButton"));
    Frames(30);
    EXPECT_EQ(differing, 0) << "of " << framesCompared << " frames";
    EXPECT_GT(framesCompared - framesDrawn, 0) << "frames where nothing changed are not drawn";
}

TEST_F(Redraw, ALevelInPlayAndItsShop) {
    Client::Instance->activeLevel = 12;
    ASSERT_TRUE(engine.LoadSceneNow("Level"));
    Frames(10);
    // Touch, let go: the ball is thrown. Touch and let go once more: the game slows to a pause.
    for (int round = 0; round < 2; ++round) {
        engine.input().Touch({270, 200});
        Frames(4);
        engine.input().Release();
        Frames(60);
    }
    Frames(60);
    ASSERT_NE(engine.Find("resume"), nullptr) << "the shop is open";
    EXPECT_EQ(differing, 0) << "of " << framesCompared << " frames";
}

TEST_F(Redraw, TheEditorWhileStrokesPaintAndItsPages) {
    ASSERT_TRUE(player_levels::Save(*ReadLevelModel(57)));
    ASSERT_TRUE(engine.LoadSceneNow("Editor"));
    Frames(10);
    auto cell = [&](int column, int row) {
        Rect r = engine.Find("cell " + std::to_string(column) + " " + std::to_string(row))
                     ->GetComponent<RectTransform>()
                     ->screenRect();
        return Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    Drag(cell(0, 2), cell(9, 2), 9);  // a stroke paints a block a frame
    ASSERT_EQ(Session()->editing.draft().boxCount(), 10);
    ASSERT_TRUE(testing_support::TapButton(engine, "mirrorButton"));
    ASSERT_TRUE(testing_support::TapButton(engine, "moreColumns"));
    Frames(5);
    ASSERT_TRUE(testing_support::TapButton(engine, "undoButton"));
    ASSERT_TRUE(testing_support::TapButton(engine, "pieceButton"));
    Frames(20);
    ASSERT_TRUE(testing_support::TapButton(engine, "boss2"));
    Frames(5);
    engine.input().Touch(cell(6, 9));
    Frames(2);
    engine.input().Release();
    ASSERT_TRUE(testing_support::TapButton(engine, "myLevelsButton"));
    Frames(30);
    EXPECT_EQ(differing, 0) << "of " << framesCompared << " frames";
    EXPECT_GT(framesCompared - framesDrawn, 0) << "frames where nothing changed are not drawn";
}

}  // namespace
