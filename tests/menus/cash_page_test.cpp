// The cash page opened from the menu's shop button, and the menu's sign-in and ad-free buttons,
// tapped by name: each product is bought through the local store's purchase sheet, against a
// scripted game-services account.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/sdk/LocalStore.h"
#include "platform/ui/Label.h"
#include "profile/Client.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

class CashPageTest : public testing_support::MenuFixture {
protected:
    testing_support::ScriptedGameServices account;
    // Half a second for each purchase. The 40 frames that the tests wait must last longer than
    // this; at 60 frames a second they take about 0.67 seconds.
    LocalStore store{engine, {.purchaseSeconds = 0.5}};
    // Points at the account and the store, so it is declared after both and is destroyed first.
    testing_support::InstalledSdks installed{nullptr, nullptr, &account, nullptr, &store};
    int saves = 0;

    void SetUp() override {
        MenuFixture::SetUp();
        Frames(1);
        // Counts the profile's update events, which the tests take as its saves. It must be
        // subscribed after the fixture's own SetUp, which prepares the profile.
        Client::Instance->Player->OnUpdate.Subscribe([this] { ++saves; });
    }
    std::string Text(const char* name) { return engine.Find(name)->GetComponent<Label>()->text; }
    /// Taps `button`, checks the sheet that rises for it, and confirms or cancels it; the store
    /// then takes its time.
    void Purchase(const char* button, bool confirm, const std::string& product = {}, const std::string& price = {}) {
        // An empty product or price skips that check, for tests that only care about what the
        // purchase grants. A failed assertion ends only this helper, and the calling test goes on.
        ASSERT_TRUE(TapButton(engine, button));
        ASSERT_TRUE(engine.covered()) << "the sheet covers the game";
        if (!product.empty()) {
            EXPECT_EQ(Text("purchaseProduct"), product);
        }
        if (!price.empty()) {
            EXPECT_EQ(Text("purchasePrice"), price);
        }
        ASSERT_TRUE(TapButton(engine, confirm ? "purchaseBuyButton" : "purchaseCancelButton"));
        // Waits out the store after a cancel as well, so a grant that wrongly followed a cancelled
        // sheet would have time to show.
        Frames(40);
        EXPECT_FALSE(engine.covered());
    }
};

TEST_F(CashPageTest, EachProductShowsItsSheetAndGrantsOnlyWhenBought) {
    struct Case {
        const char* button;
        std::string product, price;
        std::function<bool(const Player&)> granted;
    };
    // Unlimited is stored as INT_MAX. The coins come last on purpose of the checks after the loop,
    // which expect 3000 + 10,000 = 13,000 in the file and on the label.
    const std::vector<Case> cases{
        {"cashNoAdsButton", "No Ads", "$2.99", [](const Player& p) { return p.noAds; }},
        {"cashLivesButton", "Unlimited Lives", "$4.99", [](const Player& p) { return p.can == INT_MAX; }},
        {"cashSkillsButton", "Unlimited Skills", "$4.99",
         [](const Player& p) {
             return p.inventory == std::array<int, 3>{INT_MAX, INT_MAX, INT_MAX};
         }},
        {"cashCoinsButton", "10,000 Coins", "$1.99", [](const Player& p) { return p.Ignot == 13000; }},
    };
    ASSERT_TRUE(TapButton(engine, "cashStoreButton"));
    ASSERT_NE(engine.Find("cashPage"), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Starts each product from the same profile, so that one grant cannot pass for the next.
        // The subscription made in SetUp has to survive this assignment, as the count of one save
        // below depends on it.
        player() = Player("Player", 3000);
        saves = 0;
        Purchase(c.button, false, c.product, c.price);
        EXPECT_FALSE(c.granted(player())) << "cancelled: nothing granted";
        EXPECT_EQ(saves, 0);
        Purchase(c.button, true, c.product, c.price);
        EXPECT_TRUE(c.granted(player()));
        // One save for the whole purchase, even where several values change, as with the three
        // skills.
        EXPECT_EQ(saves, 1);
    }
    EXPECT_NE(File("userData.json").find("\"Ignot\":13000"), std::string::npos);
    EXPECT_EQ(Text("coinLabel"), "13000") << "the coin label follows the save";
    // Bought on top of the 13,000 from the loop without a reset, which shows that coins are added
    // and not set.
    Purchase("cashCoinsButton", true);
    EXPECT_EQ(player().Ignot, 23000) << "two purchases add 20,000";
    EXPECT_EQ(player().uniqueId, "") << "the profile stays as untied as it was";
    EXPECT_NE(engine.Find("cashPage"), nullptr) << "the page stays open after its purchases";
    EXPECT_EQ(account.commits, 0) << "nobody is signed in";
    ASSERT_TRUE(TapButton(engine, "cashCloseButton"));
    EXPECT_EQ(engine.Find("cashPage"), nullptr);
}

TEST_F(CashPageTest, TheBackKeyCancelsAndAPurchaseStillGrantsOnceThePageIsClosed) {
    ASSERT_TRUE(TapButton(engine, "cashStoreButton"));
    ASSERT_TRUE(TapButton(engine, "cashLivesButton"));
    engine.input().PressKey(Key::Escape);
    // Longer than the store takes, so a purchase that the key had failed to stop would have been
    // granted by now.
    Frames(40);
    EXPECT_FALSE(engine.covered());
    EXPECT_NE(engine.Find("cashPage"), nullptr) << "the back key closed the sheet only";
    EXPECT_EQ(player().can, 3);

    ASSERT_TRUE(TapButton(engine, "cashLivesButton"));
    ASSERT_TRUE(TapButton(engine, "purchaseBuyButton"));
    // The tap has to come within the store's half second. The lives are still 3 right after it,
    // which shows that the purchase was pending when the page closed.
    ASSERT_TRUE(TapButton(engine, "cashCloseButton")) << "closed while the store completes the purchase";
    EXPECT_EQ(player().can, 3);
    Frames(40);
    EXPECT_EQ(player().can, INT_MAX) << "what was bought is granted all the same";
}

TEST_F(CashPageTest, SignedInAPurchaseCopiesTheProfileToTheCloud) {
    ASSERT_TRUE(TapButton(engine, "signInButton"));
    Frames(8);
    ASSERT_TRUE(account.signedIn);
    // Signing in may itself have written to the cloud, so the purchase is measured against the
    // count at this point.
    int commits = account.commits;
    ASSERT_TRUE(TapButton(engine, "cashStoreButton"));
    Purchase("cashLivesButton", true);
    EXPECT_EQ(account.commits, commits + 1);
    // 2147483647 is INT_MAX, the unlimited lives. With nothing in the cloud the empty text fails
    // the check instead of reading a missing value.
    EXPECT_NE(account.cloud.value_or("").find("\"can\":2147483647"), std::string::npos);
}

// Signed in, as in the test before, but a purchase from this button is saved on the device only
// and the number of commits stays the same.
TEST_F(CashPageTest, TheMenusAdFreeButtonBuysThroughTheSheetWithoutTheCloud) {
    ASSERT_TRUE(TapButton(engine, "signInButton"));
    Frames(8);
    int commits = account.commits;
    Purchase("adFreeButton", false, "No Ads", "$2.99");
    EXPECT_FALSE(player().noAds);
    Purchase("adFreeButton", true);
    EXPECT_TRUE(player().noAds);
    EXPECT_NE(File("userData.json").find("\"noAds\":true"), std::string::npos);
    EXPECT_EQ(account.commits, commits);
}

}  // namespace
