/*
 * Checks the replaceable clock, the choice of a culture from the locale variables, and short dates
 * written and read in that culture. A locale name leads to a culture, whose pattern steers both
 * ShortDateText and ParseShortDate, so a text reads back as the same day only under a culture with
 * a matching pattern. The source of the current time and the environment belong to the whole
 * process; tests that change them put them back for those that follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/Culture.h"
#include "platform/clock/ShortDate.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Holds the time still for as long as it lives. The destructor installs an empty source, which
// brings back the system clock and not an earlier fixed time, so two of these should not be
// nested.
class FixedClock {
public:
    explicit FixedClock(system_clock::time_point now) {
        platform::SetUtcNowSource([now] { return now; });
    }
    ~FixedClock() { platform::SetUtcNowSource({}); }
};

TEST(Clock, UtcNowCanBeFixedAndRestored) {
    // One second before midnight: adding 1s in the second block must move the date from the 23rd
    // to the 24th.
    const auto lastSecond = sys_days{2026y / December / 23} + 23h + 59min + 59s;
    {
        FixedClock clock(lastSecond);
        EXPECT_EQ(platform::UtcNow(), lastSecond);
        EXPECT_EQ(platform::UtcToday(), 2026y / December / 23);
    }
    {
        FixedClock clock(lastSecond + 1s);
        EXPECT_EQ(platform::UtcToday(), 2026y / December / 24);
    }
    auto drift = platform::UtcNow() - system_clock::now();
    // The two clocks are read one after the other, so they may differ a little; a source still
    // fixed in 2026 would normally be far outside 5 seconds.
    EXPECT_LT(std::chrono::abs(drift), 5s);
}

TEST(Culture, FirstUsableVariableNamesIt) {
    struct Case {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* culture;
    };
    // LC_ALL goes before LC_TIME, and that before LANG. Unset, empty, "C" and "POSIX" values are
    // passed over, with or without an encoding: {"POSIX", "C.UTF-8", "fr_FR"} ends at fr-FR.
    // Suffixes such as ".UTF-8" and "@euro" are dropped, and a language that is not known gives
    // the culture with the empty name.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, ""},
        {"en_GB.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "en-GB"},
        {"", "de_DE.UTF-8", "en_US.UTF-8", "de-DE"},
        {"C", nullptr, "tr_TR.UTF-8", "tr-TR"},
        {"POSIX", "C.UTF-8", "fr_FR", "fr-FR"},
        {nullptr, nullptr, "de_DE@euro", "de-DE"},
        {nullptr, nullptr, "en-us", "en-US"},
        {nullptr, nullptr, "xx_YY.UTF-8", ""},
        {"C", "POSIX", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::CultureOfVariables(c.lcAll, c.lcTime, c.lang).name, c.culture)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcTime ? c.lcTime : "-") << " " << (c.lang ? c.lang : "-");
    }
    EXPECT_EQ(platform::CultureOfLocale("xx").shortDatePattern, "MM/dd/yyyy");
}

TEST(Culture, CurrentCultureReadsTheEnvironment) {
    const char* names[] = {"LC_ALL", "LC_TIME", "LANG"};
    // The optional tells a variable that was unset from one that was empty. The values are copied
    // into strings because setenv may invalidate what getenv returned.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const char* value = std::getenv(names[i])) saved[i] = value;
    }
    // With LC_ALL empty, LC_TIME has to win over LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_TIME", "tr_TR.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    // EXPECT and not ASSERT: a failure must not skip the loop that restores the variables.
    EXPECT_EQ(platform::CurrentCulture().name, "tr-TR");
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

// The early date has a one-digit day and month and shows the padding; the late one, with day 23,
// shows the order. Turkish pads only the month: 5.01.2026.
struct DateCase {
    const char* culture;
    const char* early;
    const char* late;
};

const DateCase kDateCases[] = {
    {"en-US", "1/5/2026", "12/23/2026"},   {"en-GB", "05/01/2026", "23/12/2026"}, {"de-DE", "05.01.2026", "23.12.2026"},
    {"fr-FR", "05/01/2026", "23/12/2026"}, {"tr-TR", "5.01.2026", "23.12.2026"},  {"", "01/05/2026", "12/23/2026"},
};

TEST(ShortDate, TextFollowsTheCulturePattern) {
    for (const DateCase& c : kDateCases) {
        platform::Culture culture = platform::CultureOfLocale(c.culture);
        EXPECT_EQ(culture.name, c.culture);
        EXPECT_EQ(platform::ShortDateText(2026y / January / 5, culture), c.early) << c.culture;
        EXPECT_EQ(platform::ShortDateText(2026y / December / 23, culture), c.late) << c.culture;
    }
}

TEST(ShortDate, ParsingReadsBackEveryDayItWrote) {
    for (const char* name : {"en-US", "en-GB", "de-DE", "fr-FR", "tr-TR", "ja-JP", "nl-NL", ""}) {
        platform::Culture culture = platform::CultureOfLocale(name);
        int mismatches = 0;
        // The range takes in 29 February 2000 and the year 2100, which has no such day. Mismatches
        // are counted so that a broken culture gives one failure and not tens of thousands.
        for (sys_days day = sys_days{1999y / December / 25}; day <= sys_days{2101y / January / 5}; day += days{1}) {
            platform::ShortDateParse parsed = platform::ParseShortDate(platform::ShortDateText(day, culture), culture);
            if (!parsed || sys_days{*parsed.date} != day) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << name;
    }
}

// Reading is looser than writing: zeros the pattern lacks, zeros left out and blanks around the
// date are accepted.
TEST(ShortDate, ParsingAcceptsLeadingZerosAndBlanks) {
    struct Case {
        const char* culture;
        const char* text;
        year_month_day date;
    };
    const Case cases[] = {
        {"en-US", "01/05/2026", 2026y / January / 5},  {"en-US", " 1/5/2026\n", 2026y / January / 5},
        {"tr-TR", "05.01.2026", 2026y / January / 5},  {"de-DE", "5.1.2026", 2026y / January / 5},
        {"en-US", "2/29/2028", 2028y / February / 29}, {"", "1/5/2026", 2026y / January / 5},
    };
    for (const Case& c : cases) {
        platform::ShortDateParse parsed = platform::ParseShortDate(c.text, platform::CultureOfLocale(c.culture));
        ASSERT_TRUE(parsed) << c.culture << " " << c.text << ": " << parsed.error;
        EXPECT_EQ(*parsed.date, c.date) << c.culture << " " << c.text;
    }
}

TEST(ShortDate, TextThatIsNoDateOfTheCultureFailsAsAValue) {
    struct Case {
        const char* culture;
        const char* text;
    };
    // Covers days and months out of range, 29 February in a common year, years without four
    // digits, wrong separators and trailing text. "12/23/2026" fails for de-DE by its separator,
    // and for en-GB because 23 would be the month.
    const Case cases[] = {
        {"en-US", "13/1/2026"},  {"en-US", "2/30/2026"},  {"en-US", "2/29/2027"},  {"en-US", "0/5/2026"},
        {"en-US", "1/5/26"},     {"en-US", "1-5-2026"},   {"en-US", ""},           {"en-US", "1/5/2026x"},
        {"en-US", "abc"},        {"en-US", "1/5/20266"},  {"en-US", "123/5/2026"}, {"en-US", "1/5/"},
        {"de-DE", "12/23/2026"}, {"en-GB", "12/23/2026"}, {"tr-TR", "23/12/2026"}, {"en-US", "23.12.2026"},
    };
    for (const Case& c : cases) {
        platform::ShortDateParse parsed = platform::ParseShortDate(c.text, platform::CultureOfLocale(c.culture));
        EXPECT_FALSE(parsed) << c.culture << " " << c.text;
        EXPECT_NE(parsed.error.find(c.text), std::string::npos) << parsed.error;
    }
}

// The en-US text for 2 January is "1/2/2026", which en-GB reads as day 1 of month 2. No error
// shows the mix-up, so a stored date has to be read with the culture that wrote it.
TEST(ShortDate, TextOfAnotherCultureThatFitsNamesAnotherDay) {
    std::string written = platform::ShortDateText(2026y / January / 2, platform::CultureOfLocale("en-US"));
    platform::ShortDateParse parsed = platform::ParseShortDate(written, platform::CultureOfLocale("en-GB"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed.date, 2026y / February / 1);
}

}  // namespace
