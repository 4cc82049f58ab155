// Every button a player can tap is at least 44 CSS pixels each way on a 390 × 844 phone at three
// device pixels per CSS pixel, and no two of them cover each other: the menu, every store page,
// the store's purchase sheet, the level's HUD, its shop, its result panel and its death screen,
// the editor and its pages, looked at in the UI tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorSession.h"
#include "editor/LevelCode.h"
#include "editor/PlayerLevels.h"
#include "level/GameManage.h"
#include "platform/sdk/LocalStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// The screen comes to 390 × 3 = 1170 by 844 × 3 = 2532 device pixels.
constexpr int kCssWidth = 390, kCssHeight = 844, kDeviceScale = 3;
// 44 × 3 = 132. Areas are measured in device pixels and divided by kDeviceScale only for the
// failure messages.
constexpr float kSmallestSide = 44 * kDeviceScale;  // device pixels

// Points into the live UI tree, so a list of targets is good only until the scene or page changes;
// CheckScreen gathers a fresh one for each screen.
struct Target {
    const Object* object;
    std::string path;
    Rect area;  // device pixels a finger can reach
};

// Climbs from the object to the canvas and leaves the canvas itself out. A closeButton in panel in
// upgradeStorePage gives "upgradeStorePage/panel/closeButton", whose tail tells it from the
// closeButton of another page.
std::string PathOf(const Object& o) {
    std::string path = o.name();
    for (const Object* p = o.parent(); p && !p->GetComponent<Canvas>(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// An object counts as within itself, which Targets needs when the hit test meets the button and
// not one of its children.
bool Within(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

/// The interactable buttons a finger can reach, each with its touch area: inside the screen, or
/// the whole of it inside a scroll view, which brings it into view. A button under a page is not
/// reachable: what the finger meets at its centre is something else.
std::vector<Target> Targets(const Engine& engine) {
    const Screen& screen = engine.screen();
    const Rect whole{0, 0, float(screen.width), float(screen.height)};
    std::vector<Target> targets;
    for (const Canvas* canvas : Canvas::InDrawOrder(engine))
        VisitUi(*canvas, [&](const UiNode& node) {
            const Button* button = node.object.GetComponent<Button>();
            // Nodes without a rectangle, buttons that are switched off and those faded out fully
            // take no taps, so no size is asked of them.
            if (!node.rect || !button || !button->enabled || !button->interactable || node.alpha <= 0) return;
            Rect face = node.rect->screenRect();
            const Object* met = HitTest(engine, {face.x + face.width / 2, face.y + face.height / 2});
            // A label or icon on the button may be what is met, so a descendant counts as the
            // button. Anything else there covers it, and the button is left out of the list.
            if (!met || !Within(*met, node.object)) return;
            // The face decides whether the button is reachable, but the size that is checked comes
            // from its touchSize.
            Rect area = node.rect->screenRect(button->touchSize);
            // A clip narrower or lower than the screen marks a scroll view. Outside one, whatever
            // hangs off the screen is cut away: an area 132 wide starting at x = -20 keeps 112,
            // about 37 CSS pixels, and fails.
            bool scrolled = node.clip.width < whole.width || node.clip.height < whole.height;
            targets.push_back({&node.object, PathOf(node.object), scrolled ? area : Intersect(area, whole)});
        });
    return targets;
}

class TouchTargets : public testing_support::ProfileFixture {
protected:
    // The screen gets its size before the managers and scenes are created, and Client::Instance is
    // used only after CreateManagers.
    void SetUp() override {
        engine.screen().Resize(kCssWidth * kDeviceScale, kCssHeight * kDeviceScale);
        CreateManagers(engine);
        Client::Instance->Player->Ignot = 100000;  // every price payable: every button takes taps
    }
    void OpenMenu() {
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(2);
    }
    /// Every reachable button on screen is a fingertip wide and high, and no two touch areas
    /// (but a button's inside another's) cover each other. `screen` names the screen.
    void CheckScreen(const std::string& screen, std::vector<std::string> expected) {
        Frames(2);
        std::vector<Target> targets = Targets(engine);
        for (const Target& t : targets) {
            EXPECT_GE(t.area.width, kSmallestSide)
                << screen << ": " << t.path << " is " << t.area.width / kDeviceScale << " CSS px wide";
            EXPECT_GE(t.area.height, kSmallestSide)
                << screen << ": " << t.path << " is " << t.area.height / kDeviceScale << " CSS px high";
            for (const Target& other : targets) {
                // Nested buttons are skipped whichever of the two is the outer one; a button is
                // not compared with itself either.
                if (&other == &t || Within(*t.object, *other.object) || Within(*other.object, *t.object)) continue;
                Rect both = Intersect(t.area, other.area);
                // Areas may share an edge or overlap by up to half a device pixel, which leaves
                // room for rounding. An overlap of 0.4 × 200 passes and one of 0.6 × 200 fails,
                // reported once from each side.
                EXPECT_FALSE(both.width > 0.5f && both.height > 0.5f)
                    << screen << ": " << t.path << " and " << other.path << " overlap";
            }
            std::erase_if(expected, [&](const std::string& name) { return t.path.ends_with(name); });
        }
        // Names still left belong to buttons that were absent, disabled or covered. Without this
        // check a screen that failed to open could pass with few or no targets.
        EXPECT_TRUE(expected.empty()) << screen << ": not reachable: " << testing::PrintToString(expected);
    }
};

// The bonus is not marked as taken here, so the daily bonus page is the first screen to measure,
// and taking the bonus uncovers the menu.
TEST_F(TouchTargets, TheMenuAndItsPages) {
    OpenMenu();
    CheckScreen("daily bonus", {"dailyTakeButton", "dailyCloseButton"});
    ASSERT_TRUE(TapButton(engine, "dailyTakeButton"));
    Frames(2);
    CheckScreen("menu", {"soundButton", "colourBlindButton", "musicButton", "motionButton", "signInButton", "adFreeButton",
                         "skinStoreButton", "skillStoreButton", "createButton", "cashStoreButton", "level 1"});
    ASSERT_TRUE(TapButton(engine, "skinStoreButton"));
    for (const char* tab : {"Toplar", "Tahtalar", "Tuslar", "Arkaplanlar"}) {
        ASSERT_TRUE(TapButton(engine, std::string(tab) + " tab"));
        CheckScreen(std::string("skins ") + tab, {"closeButton", "Toplar tab", "Arkaplanlar tab", "/action"});
    }
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    ASSERT_TRUE(TapButton(engine, "skillStoreButton"));
    CheckScreen("skills", {"closeButton", "buyable 1/upgradeButton", "buyable 1/buyButton", "buyable 1/adsButton",
                           "upgradeable 1/upgradeButton"});
    ASSERT_TRUE(TapButton(engine, "buyable 1/upgradeButton"));
    CheckScreen("upgrade", {"upgradeStorePage/panel/closeButton", "upgradeStorePage/panel/upgradeButton"});
    // Two pages are open, the upgrade page over the skill store; both must close before the menu's
    // cashStoreButton can be tapped.
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    ASSERT_TRUE(TapButton(engine, "cashStoreButton"));
    CheckScreen("cash", {"cashNoAdsButton", "cashCoinsButton", "cashCloseButton"});
    LocalStore store(engine, {});
    // With a store installed, the coins button leads to the purchase sheet. `installed` is
    // declared after `store` and so is destroyed first, while the store it points to still exists.
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, nullptr, &store};
    ASSERT_TRUE(TapButton(engine, "cashCoinsButton"));
    CheckScreen("purchase sheet", {"purchaseBuyButton", "purchaseCancelButton"});
}

TEST_F(TouchTargets, TheLevelItsShopAndItsEnds) {
    ASSERT_TRUE(testing_support::BonusTakenToday());
    // Set before the scene loads, so that the level starts as level 1.
    Client::Instance->activeLevel = 1;
    ASSERT_TRUE(engine.LoadSceneNow("Level"));
    Steps(10);
    CheckScreen("level", {"homeButton", "autoButton", "autoAdButton"});
    ASSERT_TRUE(TapButton(engine, "homeButton"));
    CheckScreen("leave card", {"stayButton", "leaveButton"});
    ASSERT_TRUE(TapButton(engine, "stayButton"));
    for (int round = 0; round < 2; ++round) {
        // x = 585 is the middle of the 1170-pixel width. Each round holds the touch for three
        // steps and leaves three more after the release.
        engine.input().Touch({585, 400});
        Steps(3);
        engine.input().Release();
        Steps(3);
    }
    Steps(120);
    CheckScreen("shop", {"skill 1", "skill 2", "skill 3", "homeButton"});

    GameManage& gm = *GameManage::Instance;
    gm.StartLevel();
    Steps(10);
    // Ends the level by its flag instead of playing it out. The loop then waits at most 40 steps
    // for the pause and stops as soon as it comes.
    gm.isFinish = true;
    for (int i = 0; i < 40 && !gm.pause; ++i) Steps(1);
    ASSERT_TRUE(gm.pause);
    Steps(120);
    CheckScreen("result", {"nextButton", "retryButton", "menuButton", "doubleCoinButton"});

    // Starts again from the result panel, so that Death is called on a running level.
    gm.StartLevel();
    Steps(10);
    gm.Death();
    Steps(60);
    CheckScreen("death", {"continueButton", "menuButton"});
}

TEST_F(TouchTargets, TheEditorAndItsPages) {
    // Saved before the editor opens, this copy of level 12 is the "MY LEVEL 1" row that the checks
    // below play, delete and share.
    ASSERT_TRUE(player_levels::Save(*ReadLevelModel(12)));
    ASSERT_TRUE(engine.LoadSceneNow("Editor"));
    Session()->Use({Piece::Kind::Bomb});
    Session()->Use({Piece::Kind::Boss1});
    CheckScreen("editor", {"homeButton", "myLevelsButton", "saveButton", "tryButton", "placeTool", "eraseTool", "rowTool",
                           "mirrorButton", "pieceButton", "recentPiece 1", "recentPiece 3", "fewerColumns", "moreColumns"});
    ASSERT_TRUE(TapButton(engine, "pieceButton"));
    CheckScreen("palette", {"closeButton", "block denizmavi 1", "boss3"});
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    ASSERT_TRUE(TapButton(engine, "myLevelsButton"));
    CheckScreen("my levels", {"closeButton", "newLevelButton", "importButton", "openLevelButton", "MY LEVEL 1/playButton",
                              "MY LEVEL 1/deleteButton"});
    ASSERT_TRUE(TapButton(engine, "MY LEVEL 1/deleteButton"));
    CheckScreen("delete card", {"noButton", "yesButton"});
    // Answering no keeps the level, and the share button on the same row is needed next.
    ASSERT_TRUE(TapButton(engine, "noButton"));
    ASSERT_TRUE(TapButton(engine, "MY LEVEL 1/shareButton"));
    CheckScreen("share", {"closeButton", "copyCodeButton"});
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    ASSERT_TRUE(TapButton(engine, "importButton"));
    CheckScreen("import", {"closeButton", "codeField", "pasteButton", "importCodeButton"});
    // The code is made from level 12 on the spot, so it follows the format if that changes. It is
    // entered as typed text, with a frame to take it in before the import button is tapped.
    engine.input().AddText(level_code::Encode(*ReadLevelModel(12)).code);
    Frames(1);
    ASSERT_TRUE(TapButton(engine, "importCodeButton"));
    CheckScreen("shared level", {"closeButton", "playSharedButton", "editSharedButton", "saveSharedButton"});
    // One close is enough to get back to the my levels page, where openLevelButton is.
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    ASSERT_TRUE(TapButton(engine, "openLevelButton"));
    CheckScreen("the game's levels", {"closeButton", "step −10", "step +10", "editCopyButton"});
}

}  // namespace
