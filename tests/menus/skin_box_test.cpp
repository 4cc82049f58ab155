// One skin tile, as the skin store and the result panel show it, tapped by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menus/SkinBox.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "scenes/menu/SkinBoxTile.h"
#include "services/Ads.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// The tile stands alone on a canvas, with just the two services its buttons call on, so no menu or
// store takes part. Tests put the profile into the state they need, call Initialize on the box to
// dress it and then tap it. The engine owns the box; the pointer here is only borrowed.
class SkinBoxTest : public testing_support::ProfileFixture {
protected:
    SkinBox* box = nullptr;

    void SetUp() override {
        engine.screen().Resize(1080, 1920);
        Load([&](Engine& e) {
            // The client and the ads exist before the tile, whose handlers work through their
            // static instances.
            e.CreateObject("client").AddComponent<Client>();
            e.CreateObject("ads").AddComponent<Ads>();
            Object& canvas = Canvas::Create(e).object();
            box = e.Instantiate(SkinBoxTemplate(), &canvas).GetComponent<SkinBox>();
        });
        Frames(1);
    }
    Player& player() { return *Client::Instance->Player; }
    std::string Text() { return box->buttonText->text; }
    Vec2 TextAt() { return box->buttonText->object().GetComponent<RectTransform>()->anchoredPosition(); }
    // This is the picture on the action button, not box->image, which shows the skin itself.
    const Picture& Face() { return box->button->object().GetComponent<Image>()->sprite; }
    bool Marked() { return box->isSelected->activeSelf(); }
};

TEST_F(SkinBoxTest, EachStateShowsItsActionFace) {
    struct Case {
        const char* what;
        std::string skin;
        int price;
        bool owned, selected;
        const char* text;
        Vec2 at;
        // A pointer to member lets the table name the sprite to expect, while the sprite itself is
        // read from the box later.
        Picture SkinBox::*face;
    };
    // A price of 0 on a skin that is not owned means it is to be had for an ad. Its text moves 90
    // left and a coin price moves 20 right, beside their icons, while the texts without an icon
    // stay centred.
    const Case cases[] = {
        {"owned and selected", "main0", 0, true, true, "SELECTED", {0, 0}, &SkinBox::normalSprite},
        {"owned", "main0", 0, true, false, "SELECT", {0, 0}, &SkinBox::normalSprite},
        {"free for an ad", "nm3", 0, false, false, "Free", {-90, 0}, &SkinBox::adSprite},
        {"for coins", "main7", 500, false, false, "500", {20, 0}, &SkinBox::coin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One box goes through the four cases in turn, so Initialize has to replace whatever the
        // case before it left: text, position, face and mark.
        box->Initialize(c.skin, c.price, c.owned, c.selected, "Toplar", false);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(TextAt(), c.at);
        EXPECT_EQ(Face(), box->*(c.face));
        EXPECT_EQ(Marked(), c.selected);
        EXPECT_EQ(box->image->sprite.path(), "Toplar/" + c.skin + "/store");
        EXPECT_EQ(box->image->object().GetComponent<RectTransform>()->sizeDelta(), Vec2(180, 180)) << "the picture's own size";
    }
}

TEST_F(SkinBoxTest, TheSelectedSkinsTileGetsNoHandlers) {
    box->Initialize("main0", 0, true, true, "Toplar", false);
    EXPECT_EQ(box->button->clickHandlerCount(), 0u);
    EXPECT_EQ(box->bigButton->clickHandlerCount(), 0u);
}

TEST_F(SkinBoxTest, AnOwnedSkinIsSelectedByEitherButtonAndSaved) {
    // The skin is second in the list, so selecting it must store index 1 in slot 0, the slot of
    // the balls.
    player().ballskin = {"main0", "nm3"};
    box->Initialize("nm3", 0, true, false, "Toplar", false);
    ASSERT_TRUE(TapButton(engine, "action"));
    EXPECT_EQ(player().selectedobject[0], 1);
    EXPECT_NE(File("userData.json").find("\"selectedobject\":[1,0,0,0]"), std::string::npos);
    // The selection is put back so that the second tap, on the tile itself, has something to
    // change.
    player().selectedobject[0] = 0;
    ASSERT_TRUE(TapButton(engine, "skinBox"));
    EXPECT_EQ(player().selectedobject[0], 1);
}

TEST_F(SkinBoxTest, AFreeSkinAsksForTheRewardedAdOfItsNameOnTheActionButtonOnly) {
    box->Initialize("nm3", 0, false, false, "Toplar", false);
    EXPECT_EQ(box->bigButton->clickHandlerCount(), 0u);
    ASSERT_TRUE(TapButton(engine, "action"));
    // The request names both the skin and its category, joined by dashes, which is enough to say
    // what to hand over.
    EXPECT_EQ(Ads::Instance->pendingReward(), "skin-nm3-Toplar");
    EXPECT_EQ(Ads::Instance->pendingRewardCount(), 0);
}

TEST_F(SkinBoxTest, APriceBuysWithEnoughCoinsAndIsGreyedWithout) {
    player().Ignot = 800;
    box->Initialize("mor", 1000, false, false, "Tahtalar", false);
    // 800 coins do not cover the price of 1000.
    EXPECT_FALSE(box->button->interactable);
    ASSERT_TRUE(TapButton(engine, "skinBox"));  // the tile itself still takes the tap, and buys nothing
    EXPECT_EQ(player().Ignot, 800);
    EXPECT_EQ(player().tahtaskin, std::vector<std::string>{"main"});

    player().Ignot = 1000;
    box->button->interactable = true;  // a new tile, as the store builds after a save
    box->Initialize("mor", 1000, false, false, "Tahtalar", false);
    EXPECT_TRUE(box->button->interactable);
    ASSERT_TRUE(TapButton(engine, "action"));
    EXPECT_EQ(player().Ignot, 0);
    EXPECT_EQ(player().tahtaskin, (std::vector<std::string>{"main", "mor"}));
    // Buying adds the skin to the end of the list and leaves the selected index where it was.
    EXPECT_EQ(player().selectedobject[1], 0) << "a bought skin is not selected";
    EXPECT_NE(File("userData.json").find("\"tahtaskin\":[\"main\",\"mor\"]"), std::string::npos);
}

TEST_F(SkinBoxTest, ASelfRefreshingTileFollowsItsBallIntoSelectAndSelected) {
    player().Ignot = 2000;
    // The last argument makes the tile follow saves by itself, without a store around it to build
    // new tiles.
    box->Initialize("main7", 500, false, false, "Toplar", true);
    EXPECT_TRUE(box->isSoloUpdate);
    player().Update();
    EXPECT_EQ(Text(), "500") << "still not owned: unchanged";
    // Buying saves the profile, and the save moves the tile on: 2000 less 500 leaves 1500, and the
    // price gives way to SELECT.
    ASSERT_TRUE(TapButton(engine, "action"));
    EXPECT_EQ(Text(), "SELECT");
    EXPECT_EQ(player().Ignot, 1500);
    ASSERT_TRUE(TapButton(engine, "action"));
    EXPECT_EQ(Text(), "SELECTED");
    EXPECT_TRUE(Marked());
    // The index is looked up in the list of owned balls, so the check does not depend on where the
    // new ball was put.
    EXPECT_EQ(player().ballskin[std::size_t(player().selectedobject[0])], "main7");
    // Its select handlers stay: tapping selects it again and saves.
    std::filesystem::remove(folder.path / "userData.json");
    // With the file deleted just before, its return can come only from this tap.
    ASSERT_TRUE(TapButton(engine, "action"));
    EXPECT_TRUE(Exists("userData.json"));
}

TEST_F(SkinBoxTest, SelectingASkinThatIsNotOwnedLeavesTheSelectionAlone) {
    player().selectedobject[0] = 0;
    // The profile does not own this ball, so there is no index to store and slot 0 keeps its 0.
    box->SelectSkin("nm9", "Toplar");
    EXPECT_EQ(player().selectedobject[0], 0);
    EXPECT_TRUE(Exists("userData.json")) << "it still saves";
}

}  // namespace
