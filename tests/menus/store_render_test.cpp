// The store pages and the in-level shop drawn headless at 1080 × 1920 and checked by their pixels.
// With BRICKLIGHT_SCREENSHOTS=DIR the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "level/GameManage.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapPoint.h"
#include "platform/ui/UiTree.h"
#include "playfield/JoysticklButton.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/PageRender.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

using namespace testing_support::colours;

// Draws the store pages and the in-level shop without a window, then judges each picture by
// counting pixels of a colour inside an object's rectangle. A test sets the profile, opens a page
// by tapping, lets it settle and draws it; the counts that follow read that latest picture, so
// each change on screen needs a new shot. Most limits are shares of the rectangle's area, which
// allows for differences in drawing. The later tests repeat this on other screen shapes and
// compare rectangles as well.
class StoreRender : public testing_support::PageRender {
protected:
    // The screen gets its size before the managers and the menu are made, so the menu is laid out
    // for 1080 by 1920 from the start.
    void SetUp() override {
        PageRender::SetUp();
        ASSERT_TRUE(testing_support::BonusTakenToday());
        Open(1080, 1920);
        CreateManagers(engine);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(2);
    }
    Player& player() { return *Client::Instance->Player; }
    /// Lets the pages settle (their opening fades end), then draws them.
    void Shoot(const std::string& name) {
        // Drawn earlier, a page could still be half transparent, and its colours would miss the
        // limits.
        Frames(12);
        PageRender::Shoot(name);
    }
};

/// The rectangle of the object at a path of names ("mor/action"), as taps find it.
Rect At(Engine& engine, const std::string& path) {
    // The check below does not stop the test, so a missing object gives an empty rectangle. Its
    // area is zero, and the comparisons then fail without a null pointer being followed.
    Object* o = FindByPath(engine, path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
}

float Area(Rect r) { return r.width * r.height; }
// Judges by the brightest channel: (0.1, 0.4, 0.1) counts as drawn, an even grey of 0.3 does not.
bool Inked(Color c) { return std::max({c.r, c.g, c.b}) > 0.35f; }
// Mean brightness from every fourth pixel each way, one in sixteen. The weights add up to 1, so
// pure white gives 1. A rectangle with no samples gives 0, which avoids a division by zero. The
// field of 1080 by 220 used below takes 270 * 55 = 14850 samples.
float Luminance(const Pixels& p, Rect r) {
    double sum = 0;
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); y += 4)
        for (int x = int(r.x); x < int(r.x + r.width); x += 4, ++n) {
            Color c = p.At(x, y);
            sum += 0.3 * c.r + 0.6 * c.g + 0.1 * c.b;
        }
    return n ? float(sum / n) : 0;
}

TEST_F(StoreRender, EachSkinTabLightsItsTabAndShowsItsSkins) {
    // Enough for a paddle of 1000, so its price is drawn bright.
    player().Ignot = 1200;
    player().tahtaskin = {"main", "mavi"};
    ASSERT_TRUE(TapButton(engine, "skinStoreButton"));
    const std::pair<const char*, const char*> tabs[] = {
        {"Toplar", "main0"}, {"Tahtalar", "mavi"}, {"Tuslar", "amain"}, {"Arkaplanlar", "ArkaEski"}};
    for (auto [tab, skin] : tabs) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(TapButton(engine, std::string(tab) + " tab"));
        Shoot(std::string("skin_store_") + tab);
        // Looks at all four tabs in each picture, so a tab left lit beside the right one fails
        // too.
        for (auto [other, unused] : tabs) {
            Rect face = ScreenRect(std::string(other) + " tab");
            int lit = Count(face, Blue);
            if (other == std::string(tab))
                EXPECT_GT(lit, Area(face) * 0.3f) << "the tab on show is lit";
            else
                EXPECT_LT(lit, Area(face) * 0.05f) << other;
        }
        Rect picture = At(engine, std::string(skin) + "/picture");
        EXPECT_GT(Count(picture, Inked), Area(picture) * 0.05f) << skin << "'s store picture shows";
    }
    // The loop ended on the backgrounds, so the paddles have to be shown and drawn again before
    // their buttons are measured.
    ASSERT_TRUE(TapButton(engine, "Tahtalar tab"));
    Shoot("skin_store_Tahtalar");
    Rect price = At(engine, "mor/action");
    EXPECT_GT(Count(price, Gold), Area(price) * 0.15f) << "1000 of 1200 coins: a bright coin face";
    // mavi is owned but not selected, so its button offers selecting and has a blue face, not a
    // gold price.
    Rect select = At(engine, "mavi/action");
    EXPECT_GT(Count(select, Blue), Area(select) * 0.15f);
    Rect marker = At(engine, "main/isSelected");
    EXPECT_GT(Count(marker, Green), Area(marker) * 0.3f) << "the selected paddle's check";
    EXPECT_GT(Count(At(engine, "skinStorePage/coinCounter"), Gold), 500);
}

TEST_F(StoreRender, TheSkillStoreMarksChargesAndTheUpgradePageDimsWhatCostsTooMuch) {
    player().inventory = {3, 0, 5};
    // The rows tapped as "upgradeable 1" and "upgradeable 3" are skills 3 and 5 counted from zero,
    // here at levels 1 and 3: one open, one complete.
    player().upgrades = {1, 2, 3, 1, 2, 3, 1};
    ASSERT_TRUE(TapButton(engine, "skillStoreButton"));
    Shoot("skill_store");
    Rect held = At(engine, "buyable 1/skillAvailable"), none = At(engine, "buyable 2/skillAvailable");
    EXPECT_GT(Count(held, Green), Area(held) * 0.3f);
    EXPECT_GT(Count(none, Red), Area(none) * 0.2f);
    for (int k = 1; k <= 3; ++k) {
        // The new profile's 3000 coins cover each of the three packs, so no price is dimmed, not
        // even for the skill without charges.
        Rect buy = At(engine, "buyable " + std::to_string(k) + "/buyButton");
        EXPECT_GT(Count(buy, Gold), Area(buy) * 0.15f) << k;
    }
    Rect open = At(engine, "upgradeable 1/upgradeButton"), complete = At(engine, "upgradeable 3/upgradeButton");
    EXPECT_GT(Count(open, Blue), Area(open) * 0.15f);
    EXPECT_LT(Count(complete, Blue), Area(complete) * 0.05f) << "a complete skill's button is dimmed";

    ASSERT_TRUE(TapButton(engine, "buyable 2/upgradeButton"));
    Shoot("upgrade_page");
    for (const char* time : {"NOWTime", "NEXTTime"}) EXPECT_GT(Count(ScreenRect(time), Gold), 300) << time;
    Rect upgrade = At(engine, "upgradeStorePage/upgradeButton");
    EXPECT_LT(Count(upgrade, Gold), Area(upgrade) * 0.05f) << "5000 of 3000 coins: dimmed";
    // Closes the upgrade page alone. It is opened again with 6000 coins for the same skill, 1
    // counted from zero, which now covers the price of 5000.
    ASSERT_TRUE(Client::Instance->CloseTopPage());
    player().Ignot = 6000;
    Client::Instance->OpenUpdateStore(1);
    Shoot("upgrade_page_affordable");
    EXPECT_GT(Count(At(engine, "upgradeStorePage/upgradeButton"), Gold), Area(upgrade) * 0.15f);
}

TEST_F(StoreRender, TheShopFadesInOverTheDarkenedLevel) {
    player().inventory = {3, 0, 5};
    Client::Instance->activeLevel = 12;
    ASSERT_TRUE(engine.LoadSceneNow("Level"));
    Steps(10);
    // Touch, let go: the ball is thrown. Touch and let go once more: the game slows to a pause.
    for (int round = 0; round < 2; ++round) {
        engine.input().Touch({540, 400});
        Steps(3);
        engine.input().Release();
        Steps(3);
    }
    Shoot("level_running");
    const Rect field{0, 1250, 1080, 220};  // the upper field, clear of the shop
    // Measured while the ball is in play, as the base for the comparison once the shop is open.
    float running = Luminance(shot, field);
    // Gives the game time to slow to its pause and the shop time to fade in.
    Steps(120);
    Shoot("pause_store");
    EXPECT_LT(Luminance(shot, field), running * 0.6f) << "the field darkens behind the shop";
    // Skill 1 has three charges and skill 2 none, so one picture shows both kinds of rim.
    // Comparing two colours by ratio allows a little of the other colour inside a tile.
    Rect uses = ScreenRect("skill 1"), buys = ScreenRect("skill 2");
    EXPECT_GT(Count(uses, Cyan), Count(uses, Gold) * 2) << "a tile with charges has a cyan rim";
    EXPECT_GT(Count(buys, Gold), Count(buys, Cyan) * 2) << "a tile without has a gold one";
    EXPECT_GT(Count(ScreenRect("resume"), Gold), 1000);
    // Tapping a tile without charges leads to buying: the buy and ad buttons are measured once
    // they have had time to appear.
    ASSERT_TRUE(TapButton(engine, "skill 2"));
    Steps(60);
    Shoot("pause_store_buy");
    Rect buy = ScreenRect("buyButton");
    EXPECT_GT(Count(buy, Gold), Area(buy) * 0.15f);
    EXPECT_GT(Count(ScreenRect("adsButton"), Green), Area(buy) * 0.15f);
}

/// The screen rectangle around every picture drawn in the subtree of the first object (among the
/// roots' trees) that carries a `T`.
template <class T>
Rect DrawnAround(Engine& engine) {
    Object* found = nullptr;
    // Takes the first match and ignores later roots. A root's own component is tried before those
    // of its children.
    for (const auto& root : engine.roots())
        if (!found)
            found = root->GetComponent<T>()             ? root.get()
                    : root->GetComponentInChildren<T>() ? &root->GetComponentInChildren<T>()->object()
                                                        : nullptr;
    EXPECT_NE(found, nullptr);
    Camera* camera = Camera::Main(engine);
    // The bounds start inside out, so the first corner sets them all. If nothing is drawn, the
    // width stays at -2e9, below zero.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // Held in a std::function so that it can call itself. An inactive object ends its branch,
    // since nothing beneath it is drawn.
    std::function<void(Object&)> visit = [&](Object& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* sprite = o.GetComponent<SpriteRenderer>(); sprite && sprite->sprite) {
            // Half the drawn size times the scale gives the distance from the centre to the edges:
            // 0.5 at scale 2 around x = 3 spans 2 to 4. Two opposite corners suffice for a picture
            // that is not turned.
            Vec2 half = sprite->drawnSize() * 0.5f, scale = o.lossyScale(), at = o.position();
            for (Vec2 corner : {Vec2{-half.x * scale.x, -half.y * scale.y}, Vec2{half.x * scale.x, half.y * scale.y}}) {
                Vec2 p = camera->WorldToScreenPoint({at.x + corner.x, at.y + corner.y});
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        }
        for (auto& child : o.children()) visit(*child);
    };
    if (found) visit(*found);
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(StoreRender, TheShopsDragHintStaysClearOfThePaddleAndTheControlOnEveryShape) {
    // A phone, the 3:4 column of a wide window, and two tablets.
    for (auto [w, h] : {std::pair{1170, 2532}, {1536, 2048}, {1200, 1600}, {1600, 2560}}) {
        std::string shape = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(shape);
        // The level is loaded again after each change of size, so its layout is made for that
        // shape.
        Open(w, h);
        Client::Instance->activeLevel = 12;
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        Steps(10);
        for (int round = 0; round < 2; ++round) {
            // Given as a share of the screen, so the touch falls in the same relative place on
            // each shape: (585, 506.4) on the first.
            engine.input().Touch({w / 2.f, h * 0.2f});
            Steps(3);
            engine.input().Release();
            Steps(3);
        }
        Steps(120);
        // Stops here if the game is not paused, because the hint measured below belongs to the
        // paused shop.
        ASSERT_TRUE(GameManage::Instance->pause);
        Shoot("pause_store_" + shape);
        Rect hint = ScreenRect("resume");
        EXPECT_GT(Count(hint, Gold), 1000) << "the hint is drawn";
        for (Rect part : {DrawnAround<Tahta>(engine), DrawnAround<JoysticklButton>(engine)}) {
            Rect both = Intersect(hint, part);
            // Rectangles overlap when they share both width and height. Two that merely touch
            // along an edge share none in one direction and pass.
            EXPECT_FALSE(both.width > 0 && both.height > 0)
                << "the hint (y " << hint.y << " to " << hint.y + hint.height << ") covers a picture from y " << part.y << " to "
                << part.y + part.height;
        }
    }
}

TEST_F(StoreRender, ThePagesStayWholeOnSquarerAndTallerScreens) {
    for (auto [w, h] : {std::pair{1536, 2048}, {1080, 2340}}) {
        SCOPED_TRACE(w);
        Open(w, h);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(2);
        ASSERT_TRUE(TapButton(engine, "skillStoreButton"));
        ASSERT_TRUE(TapButton(engine, "buyable 1/upgradeButton"));
        Shoot("upgrade_" + std::to_string(w));
        Rect panel = At(engine, "upgradeStorePage/panel"), ribbon = At(engine, "upgradeStorePage/ribbon");
        // y grows upwards, so these two lines check the panel's lower edge and the ribbon's upper
        // edge.
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(ribbon.y + ribbon.height, float(h));
        // Two pages are open, the upgrade page over the skill store, and each call closes one.
        // Both must go before the menu's skin button is tapped.
        ASSERT_TRUE(Client::Instance->CloseTopPage());
        ASSERT_TRUE(Client::Instance->CloseTopPage());
        ASSERT_TRUE(TapButton(engine, "skinStoreButton"));
        Shoot("skin_store_" + std::to_string(w));
        for (const char* part : {"closeButton", "Toplar tab", "Arkaplanlar tab", "ribbon"}) {
            Rect r = ScreenRect(part);
            EXPECT_GE(r.x, 0) << part;
            EXPECT_LE(r.x + r.width, float(w)) << part;
            EXPECT_LE(r.y + r.height, float(h)) << part;
        }
        EXPECT_GT(ScreenRect("scrollView").height, 800) << "room for two rows of tiles";
        ASSERT_TRUE(Client::Instance->CloseTopPage());
        // Lets the closed page go before the next shape loads the menu again.
        Frames(1);
    }
}

}  // namespace
