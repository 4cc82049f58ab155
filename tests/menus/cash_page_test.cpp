// The cash page opened from the menu's shop button, and the menu's sign-in and ad-free buttons,
// tapped by name against a scripted game-services account.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/ui/Label.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

class CashPageTest : public testing_support::MenuFixture {
protected:
    testing_support::ScriptedGameServices account;
    testing_support::InstalledSdks installed{nullptr, nullptr, &account, nullptr};
    int saves = 0;

    void SetUp() override {
        MenuFixture::SetUp();
        Frames(1);
        Client::Instance->Player->OnUpdate.Subscribe([this] { ++saves; });
    }
    std::string CoinLabel() { return engine.Find("coinLabel")->GetComponent<Label>()->text; }
};

TEST_F(CashPageTest, TheShopButtonOpensThePageAndEachGrantTakesEffectAndSaves) {
    ASSERT_TRUE(TapButton(engine, "cashStoreButton"));
    ASSERT_NE(engine.Find("cashPage"), nullptr);
    ASSERT_TRUE(TapButton(engine, "cashCoinsButton"));
    ASSERT_TRUE(TapButton(engine, "cashCoinsButton"));
    EXPECT_EQ(player().Ignot, 23000) << "two taps add 20,000";
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(CoinLabel(), "23000") << "the coin label follows the saves";
    EXPECT_EQ(player().uniqueId, "") << "the profile stays as untied as it was";

    ASSERT_TRUE(TapButton(engine, "cashLivesButton"));
    EXPECT_EQ(player().can, INT_MAX);
    ASSERT_TRUE(TapButton(engine, "cashSkillsButton"));
    EXPECT_EQ(player().inventory, (std::array<int, 3>{INT_MAX, INT_MAX, INT_MAX}));
    ASSERT_TRUE(TapButton(engine, "cashNoAdsButton"));
    ASSERT_TRUE(TapButton(engine, "cashNoAdsButton"));
    EXPECT_TRUE(player().noAds);
    EXPECT_EQ(saves, 6);
    EXPECT_NE(File("userData.json").find("\"noAds\":true"), std::string::npos);
    EXPECT_NE(engine.Find("cashPage"), nullptr) << "the page stays open after its grants";
    EXPECT_EQ(account.commits, 0) << "nobody is signed in";

    ASSERT_TRUE(TapButton(engine, "cashCloseButton"));
    EXPECT_EQ(engine.Find("cashPage"), nullptr);
}

TEST_F(CashPageTest, SignedInTheGrantsCopyTheProfileToTheCloud) {
    ASSERT_TRUE(TapButton(engine, "signInButton"));
    Frames(8);
    ASSERT_TRUE(account.signedIn);
    int commits = account.commits;
    ASSERT_TRUE(TapButton(engine, "cashStoreButton"));
    ASSERT_TRUE(TapButton(engine, "cashLivesButton"));
    Frames(4);
    EXPECT_EQ(account.commits, commits + 1);
    EXPECT_NE(account.cloud.value_or("").find("\"can\":2147483647"), std::string::npos);
}

TEST_F(CashPageTest, TheMenusAdFreeButtonSwitchesAdsOffWithoutTheCloud) {
    ASSERT_TRUE(TapButton(engine, "signInButton"));
    Frames(8);
    int commits = account.commits;
    ASSERT_TRUE(TapButton(engine, "adFreeButton"));
    Frames(4);
    EXPECT_TRUE(player().noAds);
    EXPECT_NE(File("userData.json").find("\"noAds\":true"), std::string::npos);
    EXPECT_EQ(account.commits, commits);
}

}  // namespace
