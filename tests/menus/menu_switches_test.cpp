// The menu's top bar and dock, tapped by name: the coin label, the sound and colour-blind
// switches and the store buttons; and the navigator's handlers outside a level.
#include <gtest/gtest.h>

#include <string>

#include "menus/Navigator.h"
#include "menus/SoundButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "profile/GameSettings.h"
#include "services/Ads.h"
#include "services/SoundManager.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// Works the open menu as a player would, by tapping buttons by name, or calls the Navigator's
// handlers directly, then checks the labels, tints, saved files, pages and scene that result.
// Switches and saves act at once, while a closed page or a requested scene needs a further frame,
// which is why Frames(1) stands before those checks. Profile, sound and ads are reached through
// their shared instances, so a test sets them up there and reads the outcome from the same place.
class MenuSwitchesTest : public testing_support::MenuFixture {
protected:
    // The tests read the red channel alone: 1 for a switch that is on, 0.5 for one that is off.
    Color Tint(const char* button) { return engine.Find(button)->GetComponent<Image>()->color; }
    // Looked up on each call, since loading a scene replaces its objects and a kept reference
    // would outlive its Navigator.
    Navigator& navigator() { return *engine.Find("Navigator")->GetComponent<Navigator>(); }
};

TEST_F(MenuSwitchesTest, TheCoinLabelFollowsEverySaveOfTheProfile) {
    Label& label = *engine.Find("coinLabel")->GetComponent<Label>();
    EXPECT_EQ(label.text, "3000");
    Client::Instance->Player->Ignot = 1234567;
    EXPECT_EQ(label.text, "3000") << "only a save redraws it";
    // The label changes within this call; no frame is run before the next check.
    Client::Instance->Player->Update();
    EXPECT_EQ(label.text, "1234567");
}

TEST_F(MenuSwitchesTest, TheSoundButtonFlipsTheSwitchAndItsTintFollows) {
    SoundManager& sound = *SoundManager::Instance;
    EXPECT_TRUE(sound.Sound);
    EXPECT_EQ(Tint("soundButton").r, 1);
    ASSERT_TRUE(TapButton(engine, "soundButton"));
    EXPECT_FALSE(sound.Sound);
    EXPECT_FLOAT_EQ(Tint("soundButton").r, 0.5f);
    ASSERT_TRUE(TapButton(engine, "soundButton"));
    EXPECT_TRUE(sound.Sound);
    EXPECT_EQ(Tint("soundButton").r, 1);
}

TEST_F(MenuSwitchesTest, CloseSoundTwiceReturnsTheSwitchAndTheTintWaitsForCheck) {
    SoundManager& sound = *SoundManager::Instance;
    // Despite its name the handler flips the switch, so a second call turns the sound on again. It
    // does not go through the button, whose tint therefore stays as it was.
    navigator().CloseSound();
    EXPECT_FALSE(sound.Sound);
    EXPECT_EQ(Tint("soundButton").r, 1) << "the tint follows only when the button checks";
    navigator().CloseSound();
    EXPECT_TRUE(sound.Sound);
    sound.Sound = false;
    engine.Find("soundButton")->GetComponent<SoundButton>()->Check();
    EXPECT_FLOAT_EQ(Tint("soundButton").r, 0.5f);
    // Puts the switch back as the test found it.
    sound.Sound = true;
}

TEST_F(MenuSwitchesTest, TheColourBlindSwitchIsKeptInTheSettingsFileOnly) {
    EXPECT_FALSE(ColourBlindMode());
    EXPECT_FLOAT_EQ(Tint("colourBlindButton").r, 0.5f);
    ASSERT_TRUE(TapButton(engine, "colourBlindButton"));
    EXPECT_TRUE(ColourBlindMode());
    EXPECT_EQ(Tint("colourBlindButton").r, 1);
    // Compares the whole text, so any other key written along with this one would fail.
    EXPECT_EQ(File("settings.json"), R"({"colourBlind":true})");
    // The first letter is left out so that both "colour" and "Colour" would be found.
    for (const char* profileFile : {"userData.json", "levelData.json", "auto.json"})
        EXPECT_EQ(File(profileFile).find("olour"), std::string::npos) << profileFile;
    // A new menu, as after a restart, shows it on.
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    Frames(1);
    EXPECT_EQ(Tint("colourBlindButton").r, 1);
}

TEST_F(MenuSwitchesTest, StoreButtonsOpenTheirPagesInTheSafeArea) {
    for (auto [button, page] : {std::pair{"skinStoreButton", "skinStorePage"},
                                {"skillStoreButton", "skillStorePage"},
                                {"cashStoreButton", "cashPage"}}) {
        ASSERT_TRUE(TapButton(engine, button));
        Object* opened = engine.Find(page);
        ASSERT_NE(opened, nullptr) << page;
        EXPECT_EQ(opened->parent(), engine.Find("SafeArea"));
        // Closing reports success at once, but the page can be found by name until the next frame
        // has run.
        EXPECT_TRUE(Client::Instance->CloseTopPage());
        Frames(1);
        EXPECT_EQ(engine.Find(page), nullptr);
    }
    EXPECT_FALSE(Client::Instance->CloseTopPage()) << "no page is open";
}

TEST_F(MenuSwitchesTest, PagesOpenInTheSafeAreaAndTheBackKeyClosesTheNewestFirst) {
    Client& client = *Client::Instance;
    client.skinStorePage = {"skinPage", [](Object& o) { o.AddComponent<RectTransform>(); }};
    client.cashStorePage = {"cashPage", [](Object& o) { o.AddComponent<RectTransform>(); }};
    client.OpenSkinStore();
    client.OpenCashStore();
    Object* safeArea = engine.Find("SafeArea");
    ASSERT_NE(engine.Find("cashPage"), nullptr);
    EXPECT_EQ(engine.Find("cashPage")->parent(), safeArea);
    EXPECT_TRUE(client.CloseTopPage());
    // The cash page is still in the scene here, since no frame has run. The second call must skip
    // it and close the skin page, which leaves nothing for the third.
    EXPECT_TRUE(client.CloseTopPage()) << "a page closing this frame is passed over";
    EXPECT_FALSE(client.CloseTopPage());
    Frames(1);
    EXPECT_EQ(engine.Find("cashPage"), nullptr);
    EXPECT_EQ(engine.Find("skinPage"), nullptr);
    EXPECT_NE(engine.Find("levelMap"), nullptr) << "the map is no page";
}

TEST_F(MenuSwitchesTest, OutsideALevelNextAndRetryLoadTheLevelScene) {
    Client::Instance->activeLevel = 4;
    // The level number moves from 4 to 5 at once, while the scene changes with the next frame.
    navigator().NextLevel();
    EXPECT_EQ(Client::Instance->activeLevel, 5);
    Frames(1);
    EXPECT_EQ(engine.sceneName(), "Level");
    navigator().MainMenu();
    Frames(1);
    EXPECT_EQ(engine.sceneName(), "Menu");
    // Retry loads the level scene too but keeps the number, so it is still 5 at the end.
    navigator().Retry();
    Frames(1);
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(Client::Instance->activeLevel, 5);
}

TEST_F(MenuSwitchesTest, AutoModeWithNoTimeLeftAsksForTheAdAndOtherwiseFlipsAndSaves) {
    AutoClass& autoPlay = *Client::Instance->Auto;
    // With no time left the handler must ask for an ad and change nothing itself: the mode stays
    // off and no file is written.
    autoPlay.autotime = 0;
    navigator().ChangeAutoMode();
    EXPECT_EQ(Ads::Instance->pendingReward(), "auto");
    EXPECT_EQ(Ads::Instance->pendingRewardCount(), 300);
    EXPECT_FALSE(autoPlay.autoisActive);
    EXPECT_FALSE(Exists("auto.json"));
    // The first pair of parentheses fetches the stored callback and the second runs it, as if the
    // ad had been watched to its end.
    Ads::Instance->pendingRewardAction()();
    EXPECT_TRUE(autoPlay.autoisActive) << "the callback switches auto-play on";
    // Any time above zero is enough for a plain flip, here from on to off, and this flip is saved.
    autoPlay.autotime = 0.5f;
    navigator().ChangeAutoMode();
    EXPECT_FALSE(autoPlay.autoisActive);
    EXPECT_EQ(File("auto.json"), R"({"autoisActive":false,"autotime":0.5})");
}

}  // namespace
