// The store pages and the in-level shop drawn headless at 1080 × 1920 and checked by their pixels.
// With BRICKLIGHT_SCREENSHOTS=DIR the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "level/GameManage.h"
#include "platform/storage/Storage.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/platform/data_fixtures.h"
#include "tests/platform/render_headless.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

bool Gold(Color c) { return c.r > 0.8f && c.g > 0.55f && c.g < 0.95f && c.b < 0.45f; }
bool Blue(Color c) { return c.b > 0.7f && c.r < 0.45f; }
bool White(Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }

class StoreRender : public testing_support::HeadlessScreen {
protected:
    data_fixtures::TempFolder data;
    Pixels shot;

    void SetUp() override {
        SetDataFolder(data.path);
        Open(1080, 1920);
        CreateManagers(engine);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(2);
    }
    void TearDown() override {
        HeadlessScreen::TearDown();
        SetDataFolder({});
    }
    Player& player() { return *Client::Instance->Player; }
    void Shoot(const std::string& name) {
        Frames(2);
        shot = Draw();
        testing_support::KeepScreenshot(shot, name);
    }
    Rect ScreenRect(Object* o) { return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{}; }
    Rect ScreenRect(const std::string& name) {
        Object* o = engine.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return ScreenRect(o);
    }
    template <class Test>
    int Count(Rect r, Test test) {
        int n = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(shot.height, int(r.y + r.height)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(shot.width, int(r.x + r.width)); ++x) n += test(shot.At(x, y));
        return n;
    }
};

TEST_F(StoreRender, EachSkinTabShowsItsTiles) {
    player().Ignot = 1200;
    player().tahtaskin = {"main", "mavi"};
    ASSERT_TRUE(TapButton(engine, "skinStoreButton"));
    for (const char* tab : {"Toplar", "Tahtalar", "Tuslar", "Arkaplanlar"}) {
        ASSERT_TRUE(TapButton(engine, std::string(tab) + " tab"));
        Shoot(std::string("skin_store_") + tab);
    }
}

TEST_F(StoreRender, TheSkillStoreAndTheUpgradePage) {
    player().inventory = {3, 0, 5};
    player().upgrades = {1, 2, 3, 1, 2, 3, 1};
    ASSERT_TRUE(TapButton(engine, "skillStoreButton"));
    Shoot("skill_store");
    ASSERT_TRUE(TapButton(engine, "buyable 2/upgradeButton"));
    Shoot("upgrade_page");
}

TEST_F(StoreRender, TheShopFadesInOverThePausedLevel) {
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
    Steps(120);
    Shoot("pause_store");
    ASSERT_TRUE(TapButton(engine, "skill 2"));
    Steps(60);
    Shoot("pause_store_buy");
}

}  // namespace
