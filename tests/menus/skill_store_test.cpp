// The skill store and the upgrade page opened from the menu and tapped by name.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "menus/BuyableSkill.h"
#include "menus/SkillStorePage.h"
#include "menus/UpgradePage.h"
#include "menus/UpgradeableSkill.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "services/Ads.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// Opens the skill store from the menu, taps its buttons by name and checks three things after each
// step: what the page shows, what the profile in memory holds and what was written to
// userData.json. Tests set the profile first and open a page afterwards, so the page is built from
// the values under test. The helpers look the page up again at each call, so they need it to be
// open; the one for the upgrade page gives null when it is closed, and tests use that to see it
// go. A second fixture puts a raw profile text on disk before the menu is made.
class SkillStoreTest : public testing_support::MenuFixture {
protected:
    void OpenStore() { ASSERT_TRUE(TapButton(engine, "skillStoreButton")); }
    SkillStorePage& page() { return *engine.Find("skillStorePage")->GetComponent<SkillStorePage>(); }
    // Counts from zero while the tapped names count from one: "buyable 3/buyButton" belongs to
    // Buyable(2).
    BuyableSkill& Buyable(int k) { return *page().buyableObject[std::size_t(k)]->GetComponent<BuyableSkill>(); }
    // The three upgradeable rows follow the three charge rows in the profile's list of levels, so
    // row k shows skill k + 3: Upgradeable(1) is driven by upgrades[4].
    UpgradeableSkill& Upgradeable(int k) { return *page().upgradeableObject[std::size_t(k)]->GetComponent<UpgradeableSkill>(); }
    UpgradePage* Upgrade() {
        Object* o = engine.Find("upgradeStorePage");
        return o ? o->GetComponent<UpgradePage>() : nullptr;
    }
    // Comparing paths tells which picture was chosen without looking at any pixels.
    static std::string PathOf(const Ref<Image>& image) { return image->sprite.path(); }
};

TEST_F(SkillStoreTest, AFreshProfileBuysTheFireBallPackAndTheDearerPacksGreyOut) {
    OpenStore();
    EXPECT_EQ(page().ignot->text, "3000");
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Buyable(k).buyButton->interactable) << k;
        EXPECT_EQ(Buyable(k).skillCount->text, "3");
        EXPECT_EQ(PathOf(Buyable(k).skillImage), "Skills/1/" + std::to_string(k + 1));
        // Index 1 of isAvailable is the mark for a skill with charges, index 0 the one for a skill
        // with none.
        EXPECT_EQ(Buyable(k).skillAvailable->sprite, Buyable(k).isAvailable[1]);
    }
    EXPECT_EQ(Buyable(0).price->text, "1000");
    EXPECT_EQ(Buyable(1).price->text, "1500");
    EXPECT_EQ(Buyable(2).price->text, "1800");
    ASSERT_TRUE(TapButton(engine, "buyable 3/buyButton"));
    // 3000 - 1800 = 1200, which is below the 1500 of the second pack but still covers the 1000 of
    // the first. That is why one button stays enabled below and two do not.
    EXPECT_EQ(page().ignot->text, "1200");
    EXPECT_EQ(Buyable(2).skillCount->text, "6");
    EXPECT_FALSE(Buyable(2).buyButton->interactable);
    EXPECT_FALSE(Buyable(1).buyButton->interactable);
    EXPECT_TRUE(Buyable(0).buyButton->interactable);
    // The comma closes the number, so a value such as 12000 would not match.
    EXPECT_NE(File("userData.json").find(R"("Ignot":1200,)"), std::string::npos);
    EXPECT_NE(File("userData.json").find(R"("inventory":[3,3,6])"), std::string::npos);
}

TEST_F(SkillStoreTest, TheExactPriceBuysAndOneCoinLessDoesNotEvenWrite) {
    struct Case {
        int coins;
        bool bought;
    };
    for (Case c : {Case{999, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.coins);
        // Each round starts without a file, so finding one at the end proves that this round's
        // purchase wrote it.
        std::filesystem::remove(folder.path / "userData.json");
        player().Ignot = c.coins;
        player().inventory[0] = 0;
        OpenStore();
        EXPECT_EQ(Buyable(0).buyButton->interactable, c.bought);
        EXPECT_EQ(Buyable(0).skillAvailable->sprite, Buyable(0).isAvailable[0]) << "no charge left";
        EXPECT_EQ(Buyable(0).skillCount->text, "0");
        Buyable(0).buyButton->Click();  // as a tap would, were it enabled
        EXPECT_EQ(player().Ignot, c.bought ? 0 : 999);
        EXPECT_EQ(player().inventory[0], c.bought ? 3 : 0);
        EXPECT_EQ(Exists("userData.json"), c.bought);
        // The next round opens the store from the menu again, with its own coins, so this page has
        // to be gone first.
        ASSERT_TRUE(TapButton(engine, "closeButton"));
    }
}

TEST_F(SkillStoreTest, ChargesHeldAtTheLargestCountStayThereWhenBought) {
    // Adding a pack of three to the largest int would overflow. The count is held at 2147483647
    // instead, and the pack is still paid for: 3000 - 1500 = 1500.
    player().inventory[1] = std::numeric_limits<int>::max();
    OpenStore();
    ASSERT_TRUE(TapButton(engine, "buyable 2/buyButton"));
    EXPECT_EQ(Buyable(1).skillCount->text, "2147483647");
    EXPECT_EQ(page().ignot->text, "1500");
}

TEST_F(SkillStoreTest, TheAdButtonAsksForThreeChargesOfItsSkill) {
    OpenStore();
    ASSERT_TRUE(TapButton(engine, "buyable 2/adsButton"));
    EXPECT_EQ(Ads::Instance->pendingReward(), "skill");
    EXPECT_EQ(Ads::Instance->pendingRewardCount(), 1);
    EXPECT_FALSE(Ads::Instance->pendingRewardAction());
}

TEST_F(SkillStoreTest, ASkillAtTheTopLevelShowsCompleteAndCannotBeUpgraded) {
    // One level for each of the seven skills, counted from zero. Skills 0 and 3 stand at level 3,
    // the top; they are the first charge row and the first upgradeable row.
    player().upgrades = {3, 1, 1, 3, 1, 1, 1};
    OpenStore();
    UpgradeableSkill& balls = Upgradeable(0);
    // The path is made of the level and the skill counted from one, so skill 3 at level 3 gives
    // Skills/3/4. At the top level the picture after the upgrade stays the same, while the ring
    // still moves on to 4.
    EXPECT_EQ(PathOf(balls.beforeImage), "Skills/3/4");
    EXPECT_EQ(PathOf(balls.afterImage), "Skills/3/4");
    EXPECT_EQ(PathOf(balls.beforeRing), "Image/Ring/3");
    EXPECT_EQ(PathOf(balls.afterRing), "Image/Ring/4");
    EXPECT_FALSE(balls.upgradeButton->interactable);
    EXPECT_EQ(balls.upgradeText->text, "MAX");
    EXPECT_FALSE(Buyable(0).upgradeButton->interactable);
    EXPECT_TRUE(Buyable(1).upgradeButton->interactable);
    EXPECT_EQ(Upgradeable(1).upgradeText->text, "UPGRADE");
    // Skill 4 is at level 1, so its next picture is the one of level 2.
    EXPECT_EQ(PathOf(Upgradeable(1).afterImage), "Skills/2/5");

    // Should the page be opened anyway, it offers nothing and shows no missing picture.
    player().Ignot = 100000;
    // Collects log lines from here on, so that a picture the page failed to load would be noticed.
    // With 100000 coins in hand, the level is the one reason left to refuse the upgrade.
    testing_support::CapturedLog log;
    Client::Instance->OpenUpdateStore(3);
    UpgradePage& top = *Upgrade();
    EXPECT_EQ(PathOf(top.afterImage), "Skills/3/4");
    EXPECT_EQ(PathOf(top.afterRing), "Image/Ring/4");
    EXPECT_EQ(top.beforeTime->text, "");
    EXPECT_EQ(top.upgradePrice->text, "MAX");
    EXPECT_FALSE(top.upgradeButton->interactable);
    top.upgradeButton->Click();
    EXPECT_EQ(player().upgrades[3], 3);
    EXPECT_EQ(player().Ignot, 100000);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // The object leaves the tree when a frame runs. Without that frame the next lookup by name
    // could still find the old page; `top` must not be used after it.
    top.Destroy();
    Frames(1);
    Client::Instance->OpenUpdateStore(0);
    EXPECT_EQ(Upgrade()->afterTime->text, "10s") << "the guard bar's last level both sides";
}

TEST_F(SkillStoreTest, TheUpgradePageShowsTheRunningTimesAndPrice) {
    struct Case {
        // Times and price belong to the step from `level` to the next one, and `skill` counts from
        // zero.
        int skill, level;
        const char *before, *after, *price;
        bool affordable;  // with 4000 coins
    };
    const Case cases[] = {
        {1, 1, "4s", "6s", "5000", false},   // the page's own bullet time at level 1
        {3, 1, "", "", "4000", true},        // extra balls run no time; the exact price
        {4, 2, "10s", "13s", "3000", true},  // the big paddle
    };
    player().Ignot = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        player().upgrades[std::size_t(c.skill)] = c.level;
        Client::Instance->OpenUpdateStore(c.skill);
        UpgradePage& up = *Upgrade();
        EXPECT_EQ(up.beforeTime->text, c.before);
        EXPECT_EQ(up.afterTime->text, c.after);
        EXPECT_EQ(up.upgradePrice->text, c.price);
        // For the last case, skill 4 at level 2, this gives Skills/2/5, and the ring after the
        // upgrade is Image/Ring/3.
        EXPECT_EQ(PathOf(up.beforeImage), "Skills/" + std::to_string(c.level) + "/" + std::to_string(c.skill + 1));
        EXPECT_EQ(PathOf(up.afterRing), "Image/Ring/" + std::to_string(c.level + 1));
        EXPECT_EQ(up.upgradeButton->interactable, c.affordable);
        // The page is removed within the round, so Upgrade() finds the new page in the next one.
        up.Destroy();
        Frames(1);
    }
}

TEST_F(SkillStoreTest, UpgradingFromItsPageClosesItAndTheStoreBelowFollows) {
    // The upgrade costs 3000, so 3000 coins remain for the store below to show.
    player().Ignot = 6000;
    OpenStore();
    ASSERT_TRUE(TapButton(engine, "upgradeable 2/upgradeButton"));
    ASSERT_NE(Upgrade(), nullptr);
    EXPECT_EQ(engine.Find("upgradeStorePage")->siblingIndex(), engine.Find("skillStorePage")->siblingIndex() + 1) << "on top";
    EXPECT_EQ(Upgrade()->skillName->text, "BIG PADDLE");
    // The page's name in front is needed because the store underneath has buttons of the same
    // name.
    ASSERT_TRUE(TapButton(engine, "upgradeStorePage/upgradeButton"));
    EXPECT_EQ(Upgrade(), nullptr);
    EXPECT_EQ(player().upgrades[4], 2);
    EXPECT_EQ(page().ignot->text, "3000");
    // The store was not reopened: its row moved from level 1 to 2 because it follows the profile.
    EXPECT_EQ(PathOf(Upgradeable(1).beforeImage), "Skills/2/5");
    EXPECT_EQ(PathOf(Upgradeable(1).afterRing), "Image/Ring/3");

    // A charge row's upgrade button opens its skill's page; short of coins it cannot buy.
    player().Ignot = 4499;
    ASSERT_TRUE(TapButton(engine, "buyable 1/upgradeButton"));
    EXPECT_EQ(Upgrade()->skillName->text, "GUARD BAR");
    EXPECT_FALSE(Upgrade()->upgradeButton->interactable);
    ASSERT_TRUE(TapButton(engine, "upgradeStorePage/closeButton"));
    EXPECT_EQ(Upgrade(), nullptr);
    EXPECT_EQ(player().upgrades[0], 1);
}

/// The menu opened on a profile file edited by hand.
class HandEditedProfileTest : public testing_support::ProfileFixture {
protected:
    // The text is on disk before the managers and the menu are made, so they start from the edited
    // values and not from a fresh profile.
    void Open(const std::string& profile) {
        engine.screen().Resize(1080, 1920);
        ASSERT_TRUE(testing_support::BonusTakenToday());
        testing_support::PutFile(folder.path / "userData.json", profile);
        CreateManagers(engine);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(1);
    }
};

TEST_F(HandEditedProfileTest, CountsBelowZeroShowAsTheNoneTheGameTakesThemFor) {
    // -2147483648 is the smallest int, the extreme case of a count below zero.
    Open(R"({"Ignot":-40,"inventory":[-2,5,-2147483648]})");
    EXPECT_EQ(engine.Find("coinLabel")->GetComponent<Label>()->text, "0");
    Client::Instance->Player->Ignot = 1000;  // enough for a pack
    ASSERT_TRUE(TapButton(engine, "skillStoreButton"));
    auto& page = *engine.Find("skillStorePage")->GetComponent<SkillStorePage>();
    auto tile = [&](int k) -> BuyableSkill& { return *page.buyableObject[std::size_t(k)]->GetComponent<BuyableSkill>(); };
    const char* shown[] = {"0", "5", "0"};
    // Only the middle skill has a count above zero, so it alone carries the mark for charges.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(tile(k).skillCount->text, shown[k]) << "skill " << k + 1;
        EXPECT_EQ(tile(k).skillAvailable->sprite, tile(k).isAvailable[k == 1 ? 1 : 0]) << "skill " << k + 1;
    }
    // A plain sum would give -2 + 3 = 1. The count below zero is taken as none first, so the pack
    // brings it to 3.
    ASSERT_TRUE(TapButton(engine, "buyable 1/buyButton"));
    EXPECT_EQ(tile(0).skillCount->text, "3") << "a pack of three adds to none";
}

}  // namespace
