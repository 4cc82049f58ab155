// The daily bonus page of the menu with a set UTC clock: the first launch, a reopening on the same
// day, the nine skin days and the coin days after them, the pulse, and state files it cannot use.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/clock/ShortDate.h"
#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "profile/Client.h"
#include "profile/DailyBonus.h"
#include "scenes/Managers.h"
#include "scenes/menu/DailyBonusPage.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using namespace std::chrono;

namespace {

// A fixed culture makes the dates on file the same on any machine, such as 12/23/2026.
const Culture usDates = CultureOfLocale("en-US");

// Sets the clock and the state on file, then visits the page. State and `today` have to be set
// before Visit, because the page decides in its first frame whether a bonus is due. The folder and
// the profile carry over from one Visit to the next, which lets a test play several launches in a
// row.
class DailyBonusTest : public testing_support::ProfileFixture {
protected:
    sys_days today = sys_days(year(2026) / 12 / 23);

    DailyBonusTest() {
        // The source reads `today` at each call, so a test moves the clock by assigning to it.
        // Fifteen hours keep the time well inside the UTC day.
        SetUtcNowSource([this] { return system_clock::time_point(today + hours(15)); });
    }
    // The installed source captures this fixture, so it has to be taken out before the fixture
    // goes; a later clock read would otherwise use a dead object.
    ~DailyBonusTest() override { SetUtcNowSource({}); }

    /// Opens the menu's page as a visit of the menu would; the page starts with the first frame.
    void Visit() {
        Load([](Engine& e) {
            CreateManagers(e);
            Object& canvas = Canvas::Create(e).object();
            BuildDailyBonusPage(CreateStretchedUi(canvas, "SafeArea").object());
        });
        // Has to happen between loading and the first frame, since the page starts in that frame
        // and needs the culture to read and write its dates.
        if (DailyBonus* b = bonus()) b->culture = usDates;
        Frames(1);
    }
    DailyBonus* bonus() {
        // A page that has removed itself is no longer found, so the null returned here is how
        // tests see that it is gone.
        Object* page = engine.Find("dailyBonus");
        return page ? page->GetComponent<DailyBonus>() : nullptr;
    }
    // False both for a page that is gone and for one whose content is still hidden.
    bool Shown() { return bonus() && bonus()->content->activeSelf(); }
    std::string Date(sys_days day) { return ShortDateText(year_month_day(day), usDates); }
    // The assertion leaves this helper alone, not the calling test; the failure is still recorded.
    void State(const std::string& date, int dayCount) {
        ASSERT_TRUE(WriteDataFile("/time.json", WriteRecord(Reward(date, dayCount))));
    }
    Reward Saved() {
        Reward r;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(ReadRecord(File("time.json"), r));
        return r;
    }
    Object& Tile(int k) { return bonus()->list->child(std::size_t(k)); }
    // Child 0 of a tile is the coin text, 1 the picture and 2 the day text.
    std::string TileText(int k, int child) { return Tile(k).child(std::size_t(child)).GetComponent<Label>()->text; }
    std::string ButtonText() { return bonus()->button->object().child(0).GetComponent<Label>()->text; }
    Player& player() { return *Client::Instance->Player; }
};

TEST_F(DailyBonusTest, TheFirstLaunchOpensDayOneAtOnceAndTakingItGrantsItsBall) {
    Visit();
    ASSERT_TRUE(Shown());
    // Day and date are on file before the button is tapped: opening the page uses up the day,
    // taking the bonus does not.
    EXPECT_EQ(Saved().DayCount, 1);
    EXPECT_EQ(Saved().DailyTime, "12/23/2026");
    EXPECT_EQ(ButtonText(), "TAKE IT");
    EXPECT_EQ(bonus()->button->sprite, Pictures::Load("Image/Daily/button"));
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(TileText(k, 2), "DAY " + std::to_string(k + 1));
        // Days one to nine give skins, so their coin text stays blank.
        EXPECT_EQ(TileText(k, 0), "");
        EXPECT_EQ(Tile(k).child(1).localPosition(), (Vec2{0, 0}));
    }
    EXPECT_EQ(Tile(0).child(1).GetComponent<Image>()->sprite.path(), "Toplar/main0001/store");
    EXPECT_EQ(Tile(2).child(1).GetComponent<Image>()->sprite.path(), "Tahtalar/mor/store");
    EXPECT_EQ(Tile(2).child(1).GetComponent<RectTransform>()->sizeDelta(), (Vec2{185, 50})) << "paddles lie flat";
    EXPECT_EQ(bonus()->selectedTile(), &Tile(0));
    EXPECT_EQ(Tile(0).GetComponent<Image>()->sprite, Pictures::Load("Image/Daily/selected"));

    ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
    EXPECT_EQ(bonus(), nullptr) << "the page goes";
    EXPECT_EQ(player().ballskin, (std::vector<std::string>{"main0", "main0001"}));
    EXPECT_NE(File("userData.json").find("main0001"), std::string::npos);
}

TEST_F(DailyBonusTest, ReopeningOnTheSameDayRemovesThePageUnseen) {
    Visit();
    ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
    // The whole text is compared later, so the second visit may change neither the date nor the
    // count.
    std::string state = File("time.json");
    Visit();
    EXPECT_EQ(bonus(), nullptr);
    EXPECT_EQ(File("time.json"), state);
    today += days(1);
    Visit();
    EXPECT_TRUE(Shown()) << "the next UTC day brings the next bonus";
    EXPECT_EQ(Saved().DayCount, 2);
}

TEST_F(DailyBonusTest, EachOfTheNineSkinDaysGrantsItsSkin) {
    // The member pointer names the list of the profile that the day's skin goes into.
    struct Day {
        const char* skin;
        std::vector<std::string> Player::*list;
    };
    const Day days9[] = {{"main0001", &Player::ballskin},  {"main001", &Player::ballskin}, {"mor", &Player::tahtaskin},
                         {"main3", &Player::ballskin},     {"yyeşil", &Player::tahtaskin}, {"yturuncu", &Player::tahtaskin},
                         {"NewFolder", &Player::ballskin}, {"main01", &Player::ballskin},  {"az", &Player::tusskin}};
    // The file says day - 1, dated three days back. The visit moves on by one and not by the days
    // passed, so the calendar waits for a player who stays away.
    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(day);
        State(Date(today - days(3)), day - 1);  // a missed day or two do not matter
        Visit();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(bonus()->selectedTile(), &Tile(day - 1));
        ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
        // A granted skin is appended, so the newest is at the back although the profile keeps
        // those of the earlier rounds.
        EXPECT_EQ((player().*days9[day - 1].list).back(), days9[day - 1].skin);
    }
    EXPECT_EQ(player().tusskin, (std::vector<std::string>{"amain", "az"}));
}

TEST_F(DailyBonusTest, CoinDaysShowTheirBlockOfNineAndPayWithoutSaving) {
    struct Case {
        int dayCount;  ///< after the visit
        int firstTile, selected;
    };
    // Blocks start at days 1, 10 and 19. Day 12 therefore shows 10 to 18 and selects tile 12 - 10
    // = 2, while day 19 opens a new block at tile 0.
    for (Case c : {Case{10, 10, 0}, Case{12, 10, 2}, Case{19, 19, 0}}) {
        SCOPED_TRACE(c.dayCount);
        std::filesystem::remove(folder.path / "userData.json");
        State(Date(today - days(1)), c.dayCount - 1);
        Visit();
        ASSERT_TRUE(Shown());
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(TileText(k, 2), "DAY " + std::to_string(c.firstTile + k));
            // Each tile shows the pay of its own day: day 12 gives 12 * 250 + 1000 = 4000.
            EXPECT_EQ(TileText(k, 0), std::to_string((c.firstTile + k) * 250 + 1000));
        }
        EXPECT_EQ(bonus()->selectedTile(), &Tile(c.selected));
        EXPECT_EQ(ButtonText(), std::to_string(c.dayCount * 250 + 1000));
        // The coins of earlier rounds stay in the profile, so the pay is measured from here.
        int coins = player().Ignot;
        ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
        EXPECT_EQ(player().Ignot, coins + c.dayCount * 250 + 1000);
        EXPECT_FALSE(Exists("userData.json")) << "the coins reach the file with the next save";
    }
    // Day 10 once more with the amounts written out, independent of the formula repeated above: 10
    // * 250 + 1000 = 3500, and 18 * 250 + 1000 = 5500 on the last tile.
    State(Date(today - days(1)), 9);
    Visit();
    EXPECT_EQ(TileText(0, 0), "3500");
    EXPECT_EQ(TileText(8, 0), "5500");
}

// Opening moves the count from 4 to 5 and closing does not undo it. Day five would have added
// "yyeşil" to this list, which keeps its one entry, and the second visit of the day finds nothing
// due.
TEST_F(DailyBonusTest, ClosingThePageForfeitsTheDay) {
    State(Date(today - days(1)), 4);
    Visit();
    ASSERT_TRUE(testing_support::TapButton(engine, "dailyCloseButton"));
    EXPECT_EQ(bonus(), nullptr);
    EXPECT_EQ(Saved().DayCount, 5);
    EXPECT_EQ(player().tahtaskin, (std::vector<std::string>{"main"}));
    Visit();
    EXPECT_EQ(bonus(), nullptr);
}

// The scale is the reciprocal of a value that runs between 1 and 0.9, so it peaks near 1 / 0.9 =
// 1.11. Half a pulse takes about 34 steps: the peak is near sample 33, the low near 67, the next
// low near 135, and 140 samples end just as it grows again.
TEST_F(DailyBonusTest, TodaysTileAndTheButtonPulseBetweenOneAndAboutOnePointOneOne) {
    Visit();
    std::vector<float> scales;
    for (int i = 0; i < 140; ++i) {
        Steps(1);
        scales.push_back(bonus()->selectedTile()->localScale().x);
    }
    auto top = std::max_element(scales.begin(), scales.end());
    EXPECT_NEAR(*top, 1 / 0.9f, 0.005f);
    EXPECT_NEAR(top - scales.begin(), 33, 2) << "it turns back below 0.9";
    // Searched from the peak on, so the first samples, also close to 1, cannot be taken for the
    // low.
    auto low = std::min_element(top, scales.end());
    EXPECT_NEAR(*low, 1, 0.004f);
    EXPECT_NEAR(low - top, 34, 2) << "and again at 1";
    EXPECT_GT(scales.back(), scales[scales.size() - 3]) << "growing once more";
    EXPECT_FLOAT_EQ(bonus()->button->object().localScale().x, scales.back());
}

TEST_F(DailyBonusTest, StateFilesItCannotUseNeverGiveTwoBonusesInADay) {
    struct Case {
        const char* what;
        std::string file;
        bool shownToday;
        int dayCountTomorrow;  ///< after a visit on the next day
        // Set for files that cannot be read as a record; the page keeps them under a name that
        // starts with "time.json.".
        bool keptAside = false;
    };
    // Writes the text directly, so a case can hold dates and counts that the page itself would not
    // write.
    auto state = [](const std::string& date, long long dayCount) {
        return "{\"DailyTime\":\"" + date + "\",\"DayCount\":" + std::to_string(dayCount) + "}";
    };
    // Without a usable date no bonus is given today, but the calendar goes on tomorrow: from 1 if
    // the count is lost too, or from 4 to 5 if it could be read. With a good date a bad count is
    // brought into range: -7 becomes 1 today and 2 tomorrow, and INT_MAX stays at lastDay on both
    // days.
    const std::vector<Case> cases{
        {"not JSON", "{\"DailyTime\":", false, 1, true},
        {"another culture's date", state("22.12.2026", 4), false, 5},
        {"a date of the wrong type", "{\"DailyTime\":20261222,\"DayCount\":4}", false, 5, true},
        {"a negative day count", state(Date(today - days(1)), -7), true, 2},
        {"a huge day count", state(Date(today - days(1)), INT_MAX), true, DailyBonus::lastDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        today = sys_days(year(2026) / 12 / 23);
        // Clears the files set aside as well, or the next case would find those of the one before.
        for (auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry.path());
        ASSERT_TRUE(WriteDataFile("/time.json", c.file));
        Visit();
        EXPECT_EQ(Shown(), c.shownToday);
        bool keptAside = false;
        for (auto& entry : std::filesystem::directory_iterator(folder.path))
            keptAside |= entry.path().filename().string().starts_with("time.json.");
        EXPECT_EQ(keptAside, c.keptAside);
        if (Shown()) {
            ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
        }
        Visit();
        EXPECT_FALSE(Shown()) << "never twice in a day";
        today += days(1);
        Visit();
        EXPECT_TRUE(Shown()) << "the calendar goes on the next day";
        EXPECT_EQ(Saved().DayCount, c.dayCountTomorrow);
        // At the largest count the button is checked and tapped once more, so the highest pay is
        // also carried out.
        if (c.dayCountTomorrow == DailyBonus::lastDay) {
            EXPECT_EQ(ButtonText(), std::to_string(DailyBonus::Coins(DailyBonus::lastDay)));
            ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
        }
    }
}

TEST_F(DailyBonusTest, AClockSetBackPaysNothingUntilTheNewestDayOnFileHasPassed) {
    struct Story {
        const char* what;
        std::vector<int> visits;  ///< the clock's day at each launch, from the 23rd
        std::vector<bool> shown;
    };
    // A bonus is due once the clock passes the newest day already used. In the first story days 0
    // and 1 pay, the returns to either do not, and day 2 pays again. After a visit a year ahead,
    // nothing is due until day 366.
    const std::vector<Story> stories{
        {"the clock set back and forth between two days", {0, 1, 0, 1, 0, 1, 2}, {true, true, false, false, false, false, true}},
        {"a year ahead, then back", {365, 0, 1, 365, 366}, {true, false, false, false, true}},
        {"a day on, back, and on again as days pass", {1, 0, 1, 2}, {true, false, false, true}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.what);
        const sys_days first = sys_days(year(2026) / 12 / 23);
        // Written once for each story, so each launch after the first meets the file the one
        // before it left.
        State(Date(first - days(1)), 4);
        int bonuses = 0;
        for (std::size_t i = 0; i < story.visits.size(); ++i) {
            SCOPED_TRACE("launch " + std::to_string(i + 1));
            today = first + days(story.visits[i]);
            Visit();
            EXPECT_EQ(Shown(), story.shown[i]);
            if (Shown()) {
                ++bonuses;
                ASSERT_TRUE(testing_support::TapButton(engine, "dailyTakeButton"));
            }
            // The count grows with bonuses shown, not with launches: the seven launches of the
            // first story show three and end at 4 + 3 = 7.
            EXPECT_EQ(Saved().DayCount, 4 + bonuses);
        }
    }
}

}  // namespace
