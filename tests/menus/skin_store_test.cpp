// The skin store opened from the menu and tapped by name: its tabs, tiles, buying and selecting,
// its catalogue against the price table and the art set, and a hand-edited profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "menus/SkinBox.h"
#include "menus/SkinStorePage.h"
#include "platform/resources/Resources.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "profile/Client.h"
#include "profile/ProfileFiles.h"
#include "scenes/Managers.h"
#include "scenes/menu/StorePages.h"
#include "services/Ads.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// Opens the skin store from the menu, goes through its tabs and checks the tiles, the purchases
// and the selections against the profile and its file. A tab is redrawn by making new tiles, while
// the old ones stay among the children until a frame runs; the helpers therefore skip tiles that
// are being destroyed and look a tile up by its skin's name each time. They see the tab on show
// and nothing else. The last test leaves the menu aside and compares the page's lists with its
// price table and the picture folders.
class SkinStoreTest : public testing_support::MenuFixture {
protected:
    void OpenStore() { ASSERT_TRUE(TapButton(engine, "skinStoreButton")); }
    SkinStorePage& page() { return *engine.Find("skinStorePage")->GetComponent<SkinStorePage>(); }
    /// The tile of `skin` on the tab on show.
    SkinBox* Tile(const std::string& skin) {
        // Right after a redraw an old and a new tile of the same name stand side by side; the
        // check for destruction picks the new one.
        for (auto& child : page().contentArea->children())
            if (child->name() == skin && !child->isDestroying()) return child->GetComponent<SkinBox>();
        // Text and Face use the result without a check, so they may be asked only for skins of the
        // tab on show.
        return nullptr;
    }
    std::string Text(const std::string& skin) { return Tile(skin)->buttonText->text; }
    // The face is the picture on the action button's own object: a coin for a price, an ad sign
    // for a free skin.
    const Picture& Face(const std::string& skin) { return Tile(skin)->button->object().GetComponent<Image>()->sprite; }
    /// The tiles on show, in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (auto& child : page().contentArea->children())
            if (!child->isDestroying()) names.push_back(child->name());
        return names;
    }
};

TEST_F(SkinStoreTest, ANewProfileSeesItsBallSelectedTwoPricesAndTheRestFree) {
    OpenStore();
    EXPECT_EQ(page().type(), "Toplar");
    EXPECT_EQ(page().ignot->text, "3000");
    // An assertion that stops the test, because the loop below uses each tile without checking
    // that it exists.
    ASSERT_EQ(Shown(), page().ballList);
    for (const std::string& ball : page().ballList) {
        SCOPED_TRACE(ball);
        SkinBox& tile = *Tile(ball);
        EXPECT_EQ(tile.isSelected->activeSelf(), ball == "main0");
        if (ball == "main0") {
            EXPECT_EQ(Text(ball), "SELECTED");
            EXPECT_EQ(tile.button->clickHandlerCount() + tile.bigButton->clickHandlerCount(), 0u)
                << "a selected tile does nothing";
        } else if (ball == "main7" || ball == "NewFolder") {
            // The new profile's 3000 coins cover the price of 500, so the button is enabled.
            EXPECT_EQ(Text(ball), "500");
            EXPECT_EQ(Face(ball), tile.coin);
            EXPECT_TRUE(tile.button->interactable);
        } else {
            EXPECT_EQ(Text(ball), "Free");
            EXPECT_EQ(Face(ball), tile.adSprite);
        }
    }
    // The last tile lies below the fold: a tap scrolls it into view and asks for its ad.
    ASSERT_TRUE(TapButton(engine, "nm14/action"));
    // The pending reward names both the skin and its category, joined by hyphens.
    EXPECT_EQ(Ads::Instance->pendingReward(), "skin-nm14-Toplar");
    EXPECT_LT(page().scroll->normalizedPosition(), 0.5f);
}

TEST_F(SkinStoreTest, APaddleAtItsExactPriceIsBoughtAndOneCoinShortIsNot) {
    // One coin short of the price of 1000 that both paddles carry.
    player().Ignot = 999;
    OpenStore();
    ASSERT_TRUE(TapButton(engine, "Tahtalar tab"));
    for (const char* paddle : {"mor", "ymor"}) {
        EXPECT_EQ(Text(paddle), "1000");
        EXPECT_FALSE(Tile(paddle)->button->interactable) << paddle;
    }
    ASSERT_TRUE(TapButton(engine, "mor")) << "the tile itself still takes the tap";
    EXPECT_EQ(player().Ignot, 999);
    EXPECT_FALSE(Exists("userData.json")) << "nothing bought, nothing written";

    player().Ignot = 1000;
    player().Update();  // any save redraws the store
    // Looked up again, since the redraw may have replaced the tile seen before.
    EXPECT_TRUE(Tile("mor")->button->interactable);
    ASSERT_TRUE(TapButton(engine, "mor/action"));
    EXPECT_EQ(player().Ignot, 0);
    // The bought skin goes to the end of the list. The selection is kept as an index into that
    // list, so adding at the end leaves the selected skin where it was.
    EXPECT_EQ(player().tahtaskin, (std::vector<std::string>{"main", "mor"}));
    EXPECT_EQ(Text("mor"), "SELECT");
    EXPECT_EQ(Text("main"), "SELECTED") << "a bought skin is not selected";
    EXPECT_EQ(page().ignot->text, "0");
    EXPECT_EQ(engine.Find("coinLabel")->GetComponent<Label>()->text, "0") << "the menu's counter follows too";
    EXPECT_NE(File("userData.json").find(R"("tahtaskin":["main","mor"])"), std::string::npos);
}

TEST_F(SkinStoreTest, SelectingAnOwnedBackgroundSetsItsSlotAndRedraws) {
    OpenStore();
    ASSERT_TRUE(TapButton(engine, "Arkaplanlar tab"));
    EXPECT_EQ(Text("Arkamain"), "SELECTED");
    EXPECT_EQ(Text("Arkamavi"), "SELECT");
    ASSERT_TRUE(TapButton(engine, "Arkamavi/action"));
    // Slots run balls, paddles, controls, backgrounds, so backgrounds are slot 3. The value 1 is
    // the place of Arkamavi among the owned backgrounds, after Arkamain at 0.
    EXPECT_EQ(player().selectedobject[3], 1);
    EXPECT_NE(File("userData.json").find(R"("selectedobject":[0,0,0,1])"), std::string::npos);
    EXPECT_EQ(Text("Arkamavi"), "SELECTED");
    EXPECT_TRUE(Tile("Arkamavi")->isSelected->activeSelf());
    EXPECT_EQ(Text("Arkamain"), "SELECT");
    EXPECT_FALSE(Tile("Arkamain")->isSelected->activeSelf());
}

TEST_F(SkinStoreTest, EveryTabShowsItsCatalogueAndAnUnknownWordRedrawsTheTabOnShow) {
    OpenStore();
    // Members are named by pointer so that the list is read from the page itself. Toplar comes
    // last because the store opens on it; placed there, each tap really changes the tab.
    const std::pair<const char*, std::vector<std::string> SkinStorePage::*> tabs[] = {
        {"Tahtalar", &SkinStorePage::platformList},
        {"Tuslar", &SkinStorePage::buttonList},
        {"Arkaplanlar", &SkinStorePage::backgroundList},
        {"Toplar", &SkinStorePage::ballList}};
    for (auto [category, list] : tabs) {
        ASSERT_TRUE(TapButton(engine, std::string(category) + " tab"));
        EXPECT_EQ(page().type(), category);
        EXPECT_EQ(Shown(), page().*list) << category;
        EXPECT_EQ(page().tabFaces[category]->sprite, page().activeTab);
        // Checks one fixed tab in every round, so a tab face that stayed lit after leaving it
        // would be caught.
        EXPECT_EQ(page().tabFaces["Tuslar"]->sprite == page().activeTab, std::string(category) == "Tuslar");
    }
    ASSERT_TRUE(TapButton(engine, "Tuslar tab"));
    // Kept for comparing addresses. No frame runs between here and the redraws, so the old tiles
    // still exist and a new one cannot land on the same address.
    SkinBox* before = Tile("amain");
    // Neither word names a tab, so the page keeps its type and draws the same list again.
    for (const char* word : {"Kutular", ""}) {
        page().Change(word);
        EXPECT_EQ(page().type(), "Tuslar");
        EXPECT_NE(Tile("amain"), before) << "new tiles";
        EXPECT_EQ(Shown(), page().buttonList);
        before = Tile("amain");
    }
    // childCount includes tiles that are being destroyed, unlike Shown, so a frame has to clear
    // them first.
    Frames(1);
    EXPECT_EQ(page().contentArea->childCount(), page().buttonList.size()) << "the old tiles are gone";
}

TEST_F(SkinStoreTest, TheTilesThatDoNotFitScrollAndTheCloseButtonRemovesThePage) {
    OpenStore();
    Frames(1);
    auto& content = *page().contentArea->GetComponent<RectTransform>();
    auto& view = *page().scroll->object().GetComponent<RectTransform>();
    const GridLayout& grid = *page().contentArea->GetComponent<GridLayout>();
    // Rounds up to whole rows of three: 6 balls give 8 / 3 = 2 rows, 7 give 9 / 3 = 3.
    int rows = int(page().ballList.size() + 2) / 3;
    // Padding above and below, the rows, and one gap fewer than there are rows.
    EXPECT_FLOAT_EQ(content.size().y, 2 * grid.padding + rows * grid.cellSize.y + (rows - 1) * grid.spacing.y);
    EXPECT_GT(content.size().y, view.size().y);
    ASSERT_TRUE(TapButton(engine, "Tuslar tab"));
    Frames(1);
    EXPECT_LT(content.size().y, view.size().y) << "three controls fit";
    ASSERT_TRUE(TapButton(engine, "closeButton"));
    EXPECT_EQ(engine.Find("skinStorePage"), nullptr);
    Client::Instance->Player->Update();  // the page's subscription went with it
}

TEST_F(SkinStoreTest, AHandEditedProfileOpensTheStoreAndEachFaultIsLoggedOnce) {
    // Selected ball 2 is the second nm3, counted from zero. Selected paddle 7 lies outside a list
    // of one. The unknown name stands last, so it does not shift the place of the balls before it.
    testing_support::PutFile(folder.path / "userData.json",
                             R"({"Ignot":500,"ballskin":["main0","nm3","nm3","nosuchball"],"tahtaskin":["main"],)"
                             R"("selectedobject":[2,7,0,0]})");
    // Capturing starts before the profile is read, because some of the faults are logged at that
    // moment.
    testing_support::CapturedLog log;
    // The fixture has already loaded a profile, so the edited file must be read again and put in
    // its place before the store opens.
    Client::Instance->Player = std::make_shared<Player>(LoadPlayer());
    OpenStore();
    auto lines = [&](const char* part) {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(lines("\"nm3\" more than once"), 1);
    EXPECT_EQ(lines("\"nosuchball\""), 1) << "logged as the profile is read, and not shown";
    EXPECT_EQ(lines("selected skin of slot 1"), 1) << "taken as the first paddle as the profile is read";
    EXPECT_EQ(Text("nm3"), "SELECTED") << "the duplicate at the selected index is the selected ball";
    EXPECT_EQ(Text("main0"), "SELECT");
    std::vector<std::string> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "nosuchball"), 0);

    // A selection that leaves its list later (nothing in the game does so) is logged by the store.
    player().selectedobject[2] = -1;
    ASSERT_TRUE(TapButton(engine, "closeButton"));
    OpenStore();
    ASSERT_TRUE(TapButton(engine, "Tuslar tab"));
    EXPECT_EQ(lines("selected Tuslar skin -1"), 1);
    EXPECT_EQ(Text("amain"), "SELECT") << "an index outside the list selects none";
    ASSERT_TRUE(TapButton(engine, "amain/action"));
    // amain is the first owned control, so selecting it replaces the -1 with 0.
    EXPECT_EQ(player().selectedobject[2], 0);
    EXPECT_EQ(Text("amain"), "SELECTED");
    // One line for each of the two openings. The tab change and the selection redrew the tiles in
    // between without adding another.
    EXPECT_EQ(lines("\"nm3\" more than once"), 2) << "once for each opening, never for a redraw";
    EXPECT_EQ(lines("selected Tuslar skin -1"), 1);
}

// The catalogue is data of our own: every list holds priced skins with pictures, every skin of
// the art set and of the price table is sold on exactly one tab, and the skins that other parts of
// the game place in a category are on that category's tab.
TEST_F(SkinStoreTest, TheCatalogueMatchesThePriceTableAndTheArtSet) {
    // A page made from its template in an engine of its own, with no parent and apart from the
    // menu of the fixture.
    Engine built;
    SkinStorePage& store = *built.Instantiate(SkinStorePageTemplate(), nullptr).GetComponent<SkinStorePage>();
    // Ties the size of the table to this test, so adding or dropping a priced skin means changing
    // the number here.
    EXPECT_EQ(store.prices().size(), 46u);
    const std::map<std::string, std::vector<std::string>*> lists{{"Toplar", &store.ballList},
                                                                 {"Tahtalar", &store.platformList},
                                                                 {"Tuslar", &store.buttonList},
                                                                 {"Arkaplanlar", &store.backgroundList}};
    // Maps each skin to the tab that sells it. emplace reports false for a name already present,
    // which is how a skin listed on two tabs is found.
    std::map<std::string, std::string> tabOf;
    for (const auto& [category, list] : lists)
        for (const std::string& name : *list) {
            SCOPED_TRACE(category + "/" + name);
            EXPECT_TRUE(store.prices().count(name)) << "priced";
            EXPECT_TRUE(Pictures::TryLoad(category + "/" + name + "/store")) << "has its store picture";
            EXPECT_TRUE(tabOf.emplace(name, category).second) << "on one tab only";
        }
    for (const auto& [name, price] : store.prices()) EXPECT_TRUE(tabOf.count(name)) << name << " is sold";
    // The other direction: each entry in a category's picture folder must be sold on that tab. A
    // name that is not in the map yields an empty category and fails the comparison.
    for (const auto& [category, list] : lists)
        for (const auto& entry : std::filesystem::directory_iterator(ResourceRoot() / category))
            EXPECT_EQ(tabOf[entry.path().filename().string()], category) << entry.path();
    const std::pair<const char*, std::vector<const char*>> fixed[] = {
        {"Toplar", {"main0", "main3", "NewFolder", "main001", "main0001", "main01"}},
        {"Tuslar", {"amain", "az"}},
        {"Tahtalar", {"main", "mavi", "mor", "turuncu", "yeşil", "ykırmızı", "ymavi", "ymor", "yturuncu", "yyeşil"}},
        {"Arkaplanlar", {"Arkamain", "Arkamavi"}}};
    for (const auto& [category, names] : fixed)
        for (const char* name : names) EXPECT_EQ(tabOf[name], category) << name;
}

}  // namespace
