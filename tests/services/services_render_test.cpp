// The services' screens drawn headless at 1080 × 1920 and checked by their pixels: the daily bonus
// on a skin day and a coin day, the two ad overlays, the rating prompt, the cash page, the store's
// purchase sheet over it and the auto-play control counting down. With BRICKLIGHT_SCREENSHOTS=DIR the pictures are kept there.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "level/GameManage.h"
#include "platform/clock/Clock.h"
#include "platform/clock/ShortDate.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalReview.h"
#include "platform/sdk/LocalStore.h"
#include "platform/storage/Storage.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "profile/DailyBonus.h"
#include "scenes/Managers.h"
#include "services/Ads.h"
#include "services/ReviewController.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/LevelResources.h"
#include "tests/support/PageRender.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;
using namespace std::chrono;

namespace {

using namespace testing_support::colours;

// Opens a page or a level with the local ads, review and store services, takes its picture and
// counts pixels of given colours inside the rectangles of named elements. SetUp fixes the clock
// before it makes the managers, so the daily bonus always sees the same date. Each test then opens
// the menu or a level, lets enough frames pass for fades and loads, and calls Shoot before it
// counts. The bounds are well below what a correct picture holds, so they show that something is
// drawn but not its exact shape.
class ServicesRender : public testing_support::PageRender {
protected:
    // Declared first, so that it also catches what is logged while the services below are built.
    testing_support::CapturedLog log;
    testing_support::LevelResources resources;
    LocalAds ads{engine, {.loadSeconds = 0.1, .failLoads = 0, .showSeconds = 5}};
    LocalReview review{engine};
    LocalStore store{engine, {.purchaseSeconds = 0.5}};
    // Comes after the three services it points at, so that it is destroyed before them.
    testing_support::InstalledSdks installed{&ads, nullptr, nullptr, &review, &store};
    sys_days today = sys_days(year(2026) / 12 / 23);

    void SetUp() override {
        PageRender::SetUp();
        SetUtcNowSource([this] { return system_clock::time_point(today + hours(9)); });
        Open(1080, 1920);
        CreateManagers(engine);
    }
    void TearDown() override {
        PageRender::TearDown();
        // The clock's source refers to this fixture and has to be taken away before the fixture is
        // gone.
        SetUtcNowSource({});
        // A missing picture fails the test even if enough pixels of the right colour were found
        // without it.
        for (const std::string& line : log.lines) EXPECT_EQ(line.find("picture not found"), std::string::npos) << line;
    }
    /// The daily bonus page of the menu, with the state file as `dayCount` days reached by yesterday.
    void OpenMenuOnDay(int dayCount) {
        // With 0 no file is written, and one already there is left alone. The cash page tests rely
        // on this: they mark the bonus as taken first and then open the menu with 0.
        if (dayCount > 0) {
            // The last bonus is dated yesterday so that today continues the run: a count of 11
            // makes today day 12. The date is written in the current culture's short form.
            std::string yesterday = ShortDateText(year_month_day(today - days(1)), CurrentCulture());
            ASSERT_TRUE(WriteDataFile("/time.json",
                                      "{\"DailyTime\":\"" + yesterday + "\",\"DayCount\":" + std::to_string(dayCount) + "}"));
        }
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(12);  // the page's opening fade ends
    }
    /// A one-block level with the ads started and loaded.
    void OpenLevel() {
        // Stored under a number of its own and then made the active level, so the picture does not
        // depend on the game's own levels.
        resources.Put(905, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mavi"}], "scale": 11})");
        Client::Instance->activeLevel = 905;
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        // Twenty frames are a third of a second, and the ads load in 0.1 s.
        Frames(20);  // the ads service starts and both ads load
    }
};

TEST_F(ServicesRender, DailyBonusOnTheFirstDayOffersNineSkinsWithTodaysTileLit) {
    OpenMenuOnDay(0);
    Shoot("daily_bonus_day1");
    Rect first = ScreenRect("day 1"), second = ScreenRect("day 2");
    // The two tiles are compared with each other because both may hold some gold. The extra 300
    // pixels have to come from the rim.
    EXPECT_GT(Count(first, Gold), Count(second, Gold) + 300) << "today's tile has the gold rim";
    for (int day = 1; day <= 9; ++day) {
        Rect picture =
            engine.Find("day " + std::to_string(day))->FindChild("reward")->GetComponent<RectTransform>()->screenRect();
        // A tile without its skin would be almost entirely dark, so at least 15 percent must be
        // some other colour.
        EXPECT_LT(Share(picture, Dark), 0.85f) << "day " << day << " shows its skin";
    }
    EXPECT_GT(Share(ScreenRect("dailyTakeButton"), Gold), 0.15f);
    EXPECT_GT(Count(ScreenRect("dailyTakeButton"), White), 1500) << "TAKE IT";
    EXPECT_GT(Share(ScreenRect("levelMap"), Dark), 0.4f) << "the shade dims the map beneath";
}

TEST_F(ServicesRender, DailyBonusOnDayTwelveOffersCoinsForDaysTenToEighteen) {
    OpenMenuOnDay(11);
    Shoot("daily_bonus_day12");
    // The tiles now stand for days 10 to 18 but keep their names, so "day 3" is 10 + 2, day 12.
    EXPECT_EQ(engine.Find("day 3")->FindChild("amount")->GetComponent<Label>()->text, "4000");
    Rect today = ScreenRect("day 3"), other = ScreenRect("day 4");
    EXPECT_GT(Count(today, Gold), Count(other, Gold) + 300) << "day 12 is the lit tile";
    for (int k = 1; k <= 9; ++k) {
        Rect amount = engine.Find("day " + std::to_string(k))->FindChild("amount")->GetComponent<RectTransform>()->screenRect();
        EXPECT_GT(Count(amount, Gold), 150) << "tile " << k << " names its coins in gold";
    }
    // The button repeats the amount of today's tile.
    EXPECT_EQ(engine.Find("dailyTakeButton")->FindChild("caption")->GetComponent<Label>()->text, "4000");
}

TEST_F(ServicesRender, AnInterstitialCoversTheWholeScreenAndCountsDown) {
    OpenLevel();
    // 1500 steps are the 30 s that must pass before the first interstitial may be shown.
    Steps(1500);
    Ads::Instance->ShowInterstitialAd();
    ASSERT_TRUE(engine.covered());
    // 70 frames are about 1.17 s, which leaves 3.83 of the five seconds. The countdown rounds up
    // and shows 4.
    Frames(70);  // a second and a bit of its five
    Shoot("ad_interstitial");
    EXPECT_EQ(engine.Find("adCountdown")->GetComponent<Label>()->text, "4");
    EXPECT_EQ(engine.Find("adCloseButton"), nullptr) << "no close button during an interstitial's countdown";
    EXPECT_GT(Count(ScreenRect("adRing"), White), 800) << "the ring of time left";
    EXPECT_GT(Count(ScreenRect("adBadge"), Gold), 1500);
    Rect creative = ScreenRect("adCreative");
    // Strong red, some blue and little green, a mix that picks out the pink parts of the sample.
    EXPECT_GT(Count(creative, [](Color c) { return c.r > 0.6f && c.b > 0.3f && c.g < 0.5f; }), 100000) << "the sample ad";
    // Rectangles are measured from the bottom of the screen, so this is the strip of 120 pixels
    // along the top.
    EXPECT_EQ(Count({0, 1800, 1080, 120}, Cyan), 0) << "nothing of the level shows through";
}

TEST_F(ServicesRender, ARewardedAdCanBeClosedAtOnceAndPromisesItsReward) {
    OpenLevel();
    // No steps are needed first, as the spacing applies to interstitials and not to ads the player
    // asks for.
    Ads::Instance->ShowRewardedAd("coin", 10, nullptr);
    ASSERT_TRUE(engine.covered());
    // About 2.17 s of the five are gone, and the remaining 2.83 show as 3.
    Frames(130);
    Shoot("ad_rewarded");
    EXPECT_EQ(engine.Find("adCountdown")->GetComponent<Label>()->text, "3");
    EXPECT_GT(Count(ScreenRect("adCloseButton"), Red), 2000) << "the close button from the start";
    EXPECT_EQ(engine.Find("adCaption")->GetComponent<Label>()->text, "Rewarded ad");
    Rect creative = ScreenRect("adCreative");
    EXPECT_GT(Count(creative, Gold), 20000) << "the coins of the sample";
}

TEST_F(ServicesRender, TheRatingPromptShowsItsStarsOverTheLevel) {
    OpenLevel();
    engine.Find("resultPanel")->GetComponent<ReviewController>()->ShowReview();
    // The request and then the launch each take a later frame before the prompt is there to tap.
    Frames(3);
    ASSERT_TRUE(testing_support::TapButton(engine, "reviewStar4"));
    Frames(1);
    Shoot("review_prompt");
    // Choosing the fourth star lights the first four and leaves the fifth dark, so the share of
    // gold must be above a tenth for exactly those.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(Share(ScreenRect("reviewStar" + std::to_string(star)), Gold) > 0.1f, star <= 4) << "star " << star;
    EXPECT_GT(Count(ScreenRect("reviewTitle"), White), 3000);
    // The lit button has two shades, cyan and a deeper blue, and their shares are added.
    EXPECT_GT(Share(ScreenRect("reviewSubmitButton"), Cyan) +
                  Share(ScreenRect("reviewSubmitButton"), [](Color c) { return c.b > 0.7f && c.r < 0.4f; }),
              0.3f)
        << "submit wakes once a star is chosen";
}

TEST_F(ServicesRender, TheCashPageListsItsFourGrants) {
    // Has to come before the menu opens, or the bonus page would lie over the button tapped next.
    ASSERT_TRUE(testing_support::BonusTakenToday());
    OpenMenuOnDay(0);
    ASSERT_TRUE(testing_support::TapButton(engine, "cashStoreButton"));
    Frames(12);  // its opening fade ends
    Shoot("cash_page");
    for (const char* button : {"cashNoAdsButton", "cashLivesButton", "cashSkillsButton", "cashCoinsButton"}) {
        EXPECT_GT(Share(ScreenRect(button), Green), 0.35f) << button;
        EXPECT_GT(Count(ScreenRect(button), White), 500) << button << ": GET";
    }
    // The pictures are looked for in the whole row, as they lie outside the button itself.
    EXPECT_GT(Count(ScreenRect("cashLivesButtonRow"), Red), 2000) << "the heart";
    EXPECT_GT(Count(ScreenRect("cashCoinsButtonRow"), Gold), 5000) << "the coins";
    EXPECT_GT(Count(ScreenRect("cashCloseButton"), Red), 3000);
}

TEST_F(ServicesRender, ThePurchaseSheetRisesOverTheCashPageWithTheProductAndItsPrice) {
    ASSERT_TRUE(testing_support::BonusTakenToday());
    OpenMenuOnDay(0);
    ASSERT_TRUE(testing_support::TapButton(engine, "cashStoreButton"));
    ASSERT_TRUE(testing_support::TapButton(engine, "cashCoinsButton"));
    Frames(1);
    Shoot("purchase_sheet");
    auto light = [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.88f; };
    // Blue may go a little higher than red and green, because the dark letters can have a bluish
    // tone.
    auto ink = [](Color c) { return c.r < 0.35f && c.g < 0.35f && c.b < 0.45f; };
    Rect sheet = ScreenRect("purchasePanel");
    EXPECT_NEAR(sheet.y, 0, 1) << "it stands on the screen's bottom edge";
    EXPECT_NEAR(sheet.width, 1080, 1);
    EXPECT_GT(Share(sheet, light), 0.45f) << "a light sheet";
    for (const char* text : {"purchaseProduct", "purchasePrice", "purchaseHeading"})
        EXPECT_GT(Count(ScreenRect(text), ink), 400) << text << " in dark letters";
    EXPECT_GT(Share(ScreenRect("purchaseBuyButton"), Blue), 0.35f);
    EXPECT_GT(Count(ScreenRect("purchaseBuyButton"), White), 1500) << "BUY and the price";
    EXPECT_GT(Share(ScreenRect("purchaseCancelButton"), light), 0.5f);
    EXPECT_GT(Count(ScreenRect("purchaseCancelButton"), ink), 400) << "CANCEL";
    EXPECT_LT(Share(ScreenRect("purchaseIcon"), light), 0.5f) << "the game's icon";
    // Unshaded, the same button is more than 35 percent green, as the cash page test checks. The
    // shade has to bring that below 20.
    EXPECT_LT(Share(ScreenRect("cashCoinsButton"), Green), 0.2f) << "the page beneath is shaded";
}

TEST_F(ServicesRender, TheAutoPlayControlCountsDownUnderTheBar) {
    OpenLevel();
    Client::Instance->Auto->autoisActive = true;
    // Two steps take 0.04 s, which leaves 125.68 s. That is two minutes and five seconds with the
    // fraction dropped, so the label reads 2:05, and rounding up would give 2:06.
    Client::Instance->Auto->autotime = 125.72f;
    Steps(2);
    // A frame that lasts no time brings the label up to date without using up more of the
    // allowance.
    Frames(1, 0);
    Shoot("auto_play_countdown");
    EXPECT_EQ(engine.Find("autoCount")->GetComponent<Label>()->text, "2:05");
    Rect dial = ScreenRect("autoCount");
    EXPECT_GT(Count(dial, Cyan), 1000) << "the lit ring";
    EXPECT_GT(Count(dial, White), 300) << "the time in white";
    EXPECT_GT(Count(ScreenRect("autoAdButton"), Green), 800) << "the ad button beside it";
    EXPECT_EQ(engine.Find("autoImage"), nullptr) << "the picture hides while the time shows";
}

}  // namespace
