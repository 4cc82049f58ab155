/*
 * Checks the JSON text that records are written to and how such text is read back over a record's
 * existing values. Each record type lists its members in a RecordMembers overload, which gives
 * both directions the names and their order. Many tests read into a default Sample, write it again
 * and compare the text, so a change in any member shows. Bad input is handled at three levels:
 * text that does not parse as an object fails as a whole, a misfit member keeps its value, and a
 * misfit element of a growing list is dropped alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "tests/support/DataFixtures.h"

namespace {

using platform::Member;
using platform::ReadRecord;
using platform::WriteRecord;

// The defaults are neither zero nor empty, so a member left at its default can be told from one
// that was cleared.
struct Inner {
    int n = 7;
    std::string s = "x";
};
// The unnamed pointer only selects the overload by type; its value is not used.
auto RecordMembers(const Inner*) { return std::tuple{Member{"n", &Inner::n}, Member{"s", &Inner::s}}; }

// Members declared out of alphabetical order, so the written order shows where it comes from.
struct Sample {
    bool zeta = true;
    int count = 5;
    float speed = 1.5f;
    // It starts with a value, so reading null has something to clear.
    std::optional<std::string> name = "a";
    std::string tag = "t";
    std::vector<int> numbers{1, 2};
    std::vector<std::string> words{"w"};
    // The length is fixed, so unlike the vectors it cannot drop an element: one misfit leaves the
    // whole array as it was.
    std::array<int, 3> slots{1, 2, 3};
    Inner inner;
    std::vector<Inner> inners;
    std::optional<std::vector<Inner>> maybe;
    std::optional<Inner> maybeInner;
};
// The order of this tuple is the order of the written text, so moving an entry also changes
// kDefaultSample.
auto RecordMembers(const Sample*) {
    return std::tuple{
        Member{"zeta", &Sample::zeta},     Member{"count", &Sample::count}, Member{"speed", &Sample::speed},
        Member{"name", &Sample::name},     Member{"tag", &Sample::tag},     Member{"numbers", &Sample::numbers},
        Member{"words", &Sample::words},   Member{"slots", &Sample::slots}, Member{"inner", &Sample::inner},
        Member{"inners", &Sample::inners}, Member{"maybe", &Sample::maybe}, Member{"maybeInner", &Sample::maybeInner}};
}

struct Speed {
    float speed = 0;
};
auto RecordMembers(const Speed*) { return std::tuple{Member{"speed", &Speed::speed}}; }

// Must follow the defaults of Sample and Inner exactly. The adjacent literals join into one line
// without a break.
const char* const kDefaultSample =
    R"({"zeta":true,"count":5,"speed":1.5,"name":"a","tag":"t","numbers":[1,2],"words":["w"],"slots":[1,2,3],)"
    R"("inner":{"n":7,"s":"x"},"inners":[],"maybe":null,"maybeInner":null})";

// A failed read is reported but the sample is still returned, so the caller's checks run as well.
// The result itself is dropped; tests that need its error or completeness call ReadRecord
// themselves.
Sample Read(const std::string& text) {
    Sample sample;
    EXPECT_TRUE(ReadRecord(text, sample)) << text;
    return sample;
}

TEST(RecordsWrite, OneLineInDeclarationOrder) { EXPECT_EQ(WriteRecord(Sample{}), kDefaultSample); }

TEST(RecordsWrite, NestedListsAndPresentOptionals) {
    Sample sample;
    sample.inners = {Inner{1, "p"}, Inner{2, "q"}};
    // Present but empty, which is written as [] where an absent list gives null.
    sample.maybe = std::vector<Inner>{};
    sample.maybeInner = Inner{3, "r"};
    sample.name.reset();
    std::string text = WriteRecord(sample);
    EXPECT_NE(text.find(R"("name":null,)"), std::string::npos) << text;
    // The final two braces close the nested record and then the Sample, so nothing may follow
    // maybeInner.
    EXPECT_NE(text.find(R"("inners":[{"n":1,"s":"p"},{"n":2,"s":"q"}],"maybe":[],"maybeInner":{"n":3,"s":"r"}})"),
              std::string::npos)
        << text;
}

TEST(RecordsWrite, FloatTextIsShortestWithDecimalPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that still read back as the same float: a third needs 0.33333334,
    // while one digit is enough for FLT_TRUE_MIN. A decimal point is kept even in whole numbers
    // and before an exponent, as in 1.0e+10.
    const Case cases[] = {
        {300.0f, "300.0"},         {0.1f, "0.1"},      {287.46f, "287.46"},         {0.0f, "0.0"},
        {-0.0f, "-0.0"},           {-2.5f, "-2.5"},    {1.0f / 3.0f, "0.33333334"}, {16777216.0f, "16777216.0"},
        {123456.0f, "123456.0"},   {1e10f, "1.0e+10"}, {1.5e-7f, "1.5e-07"},        {FLT_MAX, "3.4028235e+38"},
        {FLT_TRUE_MIN, "1.0e-45"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::FloatText(c.value), c.text) << c.text;
}

// JSON has no notation for NaN or infinity, so null stands in, with one log line for each value.
TEST(RecordsWrite, FloatThatIsNotFiniteIsNullAndLogged) {
    testing_support::CapturedLog log;
    EXPECT_EQ(WriteRecord(Speed{std::nanf("")}), R"({"speed":null})");
    EXPECT_EQ(WriteRecord(Speed{INFINITY}), R"({"speed":null})");
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(RecordsWrite, StringsAreEscapedAndKeepUtf8) {
    Sample sample;
    sample.tag = "kırmızı \"yeşil\"\\\n\t";
    std::string text = WriteRecord(sample);
    EXPECT_NE(text.find(R"("tag":"kırmızı \"yeşil\"\\\n\t")"), std::string::npos) << text;
    EXPECT_EQ(Read(text).tag, sample.tag);
}

TEST(RecordsRoundTrip, EveryKindOfMember) {
    Sample sample;
    sample.zeta = false;
    // The literal 2147483648 does not fit an int even with a minus before it, so the lowest int is
    // built from two values that do.
    sample.count = -2147483647 - 1;
    sample.speed = 287.46f;
    sample.name.reset();
    sample.tag = "";
    sample.numbers = {};
    sample.words = {"kırmızı", "yeşil"};
    sample.slots = {9, 8, 7};
    sample.inner = {2147483647, "i"};
    sample.inners = {Inner{1, "p"}};
    sample.maybe = std::vector<Inner>{Inner{4, "m"}};
    sample.maybeInner = Inner{5, "o"};
    std::string text = WriteRecord(sample);
    // Sample has no equality operator, so the two texts are compared in place of the records.
    EXPECT_EQ(WriteRecord(Read(text)), text);
}

TEST(RecordsRoundTrip, FloatsReadBackBitForBit) {
    std::mt19937 bits(12345);
    std::vector<float> values = {FLT_MIN, FLT_MAX, FLT_TRUE_MIN, -FLT_TRUE_MIN, 0.1f, 287.46f, 1e-38f, 3e38f};
    while (values.size() < 300000) {
        // Random bit patterns spread over all exponents, including subnormals, where a uniform
        // range would give mostly large values. NaN and infinity are left out because they are
        // written as null.
        float value = std::bit_cast<float>(std::uint32_t(bits()));
        if (std::isfinite(value)) values.push_back(value);
    }
    int mismatches = 0;
    for (float value : values) {
        Speed read;
        ASSERT_TRUE(ReadRecord(WriteRecord(Speed{value}), read));
        // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
        if (std::bit_cast<std::uint32_t>(read.speed) != std::bit_cast<std::uint32_t>(value)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(RecordsRead, MissingMembersKeepTheirValues) {
    testing_support::CapturedLog log;
    EXPECT_EQ(WriteRecord(Read("{}")), kDefaultSample);
    // An absent list is not emptied either.
    EXPECT_EQ(Read(R"({"count":9})").numbers, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.lines.empty());
}

TEST(RecordsRead, UnknownMembersAreIgnoredSilently) {
    testing_support::CapturedLog log;
    Sample sample = Read(R"({"bogus":{"deep":[1,2,{"x":null}]},"count":3,"other":"z"})");
    EXPECT_EQ(sample.count, 3);
    EXPECT_TRUE(log.lines.empty());
}

TEST(RecordsRead, NamesMatchExactlyFirstThenIgnoringCase) {
    struct Case {
        const char* text;
        int count;
    };
    // An exact name wins whether it comes first or last. Between "cOUNT" and "Count" the second is
    // taken, giving 1, since 'C' sorts before 'c' in bytes. "counts" differs by more than case, so
    // count stays at 5.
    const Case cases[] = {
        {R"({"COUNT":1,"count":2})", 2},
        {R"({"count":2,"COUNT":1})", 2},
        {R"({"Count":1})", 1},
        // No exact match among case variants: the first in byte order of the names.
        {R"({"Count":1,"COUNT":2})", 2},
        {R"({"cOUNT":3,"Count":1})", 1},
        {R"({"cOuNt":4,"other":0})", 4},
        {R"({"counts":4})", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.text).count, c.count) << c.text;
    EXPECT_FALSE(Read(R"({"ZETA":false})").zeta);
}

TEST(RecordsRead, NullsAndIntegerLimits) {
    // Null is a proper value for the optionals, and a number without a decimal point is accepted
    // for a float.
    Sample sample = Read(R"({"name":null,"maybe":null,"maybeInner":null,"count":2147483647,"speed":300})");
    EXPECT_FALSE(sample.name.has_value());
    EXPECT_FALSE(sample.maybe.has_value());
    EXPECT_EQ(sample.count, 2147483647);
    EXPECT_EQ(sample.speed, 300.0f);
    EXPECT_EQ(Read(R"({"count":-2147483648})").count, -2147483647 - 1);
    EXPECT_EQ(Read(R"({"speed":0.1})").speed, 0.1f);
    EXPECT_EQ(Read(R"({"speed":287.46})").speed, 287.46f);
}

TEST(RecordsRead, ListElementsAndNestedRecordsStartFromTheirDefaults) {
    // An empty element still adds an Inner, with n 7 and s "x". The existing inner record is
    // updated in place, so s survives when only n is given.
    Sample sample = Read(R"({"inners":[{},{"s":"q"}],"maybe":[{"n":1}],"maybeInner":{"s":"o"},"inner":{"n":3}})");
    ASSERT_EQ(sample.inners.size(), 2u);
    EXPECT_EQ(sample.inners[0].n, 7);
    EXPECT_EQ(sample.inners[0].s, "x");
    EXPECT_EQ(sample.inners[1].s, "q");
    ASSERT_TRUE(sample.maybe.has_value());
    EXPECT_EQ((*sample.maybe)[0].s, "x");
    ASSERT_TRUE(sample.maybeInner.has_value());
    EXPECT_EQ(sample.maybeInner->n, 7);
    EXPECT_EQ(sample.inner.n, 3);
    EXPECT_EQ(sample.inner.s, "x");
}

TEST(RecordsRead, WrongTypedMemberKeepsItsValueAndIsLogged) {
    struct Case {
        std::string text;
        const char* member;
    };
    // Each row has exactly one misfit. The integers lie one past either end of int or far beyond
    // it, and 1e39 exceeds FLT_MAX. In the words row the second string is too long and is skipped,
    // which leaves ["w"], the same as the default, so this row also passes the comparison below.
    const Case cases[] = {
        {R"({"zeta":1})", "zeta"},
        {R"({"count":1.5})", "count"},
        {R"({"count":"3"})", "count"},
        {R"({"count":2147483648})", "count"},
        {R"({"count":-2147483649})", "count"},
        {R"({"count":99999999999999999999})", "count"},
        {R"({"count":null})", "count"},
        {R"({"speed":"1"})", "speed"},
        {R"({"speed":1e39})", "speed"},
        {R"({"name":5})", "name"},
        {R"({"tag":null})", "tag"},
        {R"({"numbers":{}})", "numbers"},
        {R"({"numbers":null})", "numbers"},
        {R"({"slots":[1,2]})", "slots"},
        {R"({"slots":[1,2,3,4]})", "slots"},
        {R"({"slots":[1,null,3]})", "slots[1]"},
        {R"({"words":["w","long)" + std::string(300, 'x') + R"("]})", "words[1]"},
        {R"({"inner":[]})", "inner"},
        {R"({"maybe":{}})", "maybe"},
    };
    for (const Case& c : cases) {
        testing_support::CapturedLog log;
        Sample sample = Read(c.text);
        // Comparing the full text also shows that no other member was disturbed.
        EXPECT_EQ(WriteRecord(sample), kDefaultSample) << c.text;
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_EQ(log.levels[0], platform::LogLevel::Warning);
        EXPECT_NE(log.lines[0].find(std::string("\"") + c.member + "\""), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("record"), std::string::npos) << log.lines[0];
    }
}

TEST(RecordsRead, ListElementThatDoesNotFitIsSkippedAlone) {
    struct Case {
        std::string text;
        std::string written;  // the list as read, written back
        const char* logged;
    };
    // These lengths sit on either side of the string limit: 256 characters are kept, 257 are not.
    const std::string name256(256, 'n'), name257(257, 'n');
    // Later elements move up to fill the gap, so [1,"2",3] becomes [1,3]. The logged index is the
    // position in the input, not in the resulting list.
    const Case cases[] = {
        {R"({"inners":[{"n":1},{"n":2},null]})", R"([{"n":1,"s":"x"},{"n":2,"s":"x"}])", "inners[2]"},
        {R"({"inners":[1,{"n":2}]})", R"([{"n":2,"s":"x"}])", "inners[0]"},
        {R"({"numbers":[1,"2",3]})", "[1,3]", "numbers[1]"},
        {R"({"words":[null,"a"]})", R"(["a"])", "words[0]"},
        {R"({"words":[")" + name256 + R"(",")" + name257 + R"("]})", R"([")" + name256 + R"("])", "words[1]"},
    };
    for (const Case& c : cases) {
        testing_support::CapturedLog log;
        Sample sample;
        platform::ReadResult result = ReadRecord(c.text, sample);
        ASSERT_TRUE(result);
        // The read counts as a success although something was dropped; only this flag tells the
        // caller that data was lost.
        EXPECT_FALSE(result.complete) << c.text;
        std::string written = WriteRecord(sample);
        EXPECT_NE(written.find(c.written), std::string::npos) << written;
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_NE(log.lines[0].find(std::string("\"") + c.logged + "\""), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("skipping it"), std::string::npos) << log.lines[0];
    }
    // ReadRecord needs an object it can write to. The temporary pointer keeps this one alive until
    // the end of the full expression.
    EXPECT_TRUE(ReadRecord(kDefaultSample, *std::make_unique<Sample>()).complete);
}

TEST(RecordsRead, ManyMisfitsAreLoggedAsAFew) {
    std::string text = R"({"numbers":[)";
    // One operand must be a std::string, as two literals cannot be joined with +.
    for (int i = 0; i < 1000; ++i) text += (i ? "," : "") + std::string("null");
    testing_support::CapturedLog log;
    Sample sample;
    ASSERT_TRUE(ReadRecord(text + "]}", sample));
    EXPECT_TRUE(sample.numbers.empty());
    // A thousand misfits give just 21 lines, so a damaged file cannot flood the log.
    EXPECT_EQ(log.lines.size(), 21u);
}

TEST(RecordsRead, WrongTypedMemberDoesNotStopTheOthers) {
    testing_support::CapturedLog log;
    Sample sample;
    // The element {"n":"bad"} is itself a record, so it is kept and only its n falls back to 7.
    // The list therefore still has two elements, unlike one that holds a bare number.
    ASSERT_TRUE(ReadRecord(R"({"zeta":false,"count":"x","inners":[{"n":"bad"},{"n":4}],"tag":"ok"})", sample, "/userData.json"));
    EXPECT_FALSE(sample.zeta);
    EXPECT_EQ(sample.count, 5);
    EXPECT_EQ(sample.tag, "ok");
    ASSERT_EQ(sample.inners.size(), 2u);
    EXPECT_EQ(sample.inners[0].n, 7);
    EXPECT_EQ(sample.inners[1].n, 4);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("/userData.json: member \"count\""), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("\"inners[0].n\""), std::string::npos) << log.lines[1];
}

TEST(RecordsRead, TextThatIsNotAnObjectFailsAndChangesNothing) {
    // Nesting this deep could exhaust the stack of a parser that recursed without a bound.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Several rows hold a valid count before the error, so a reader that stored members while
    // still parsing would be caught.
    const std::string cases[] = {
        "",
        "   ",
        "not json",
        "{",
        R"({"count":3)",
        R"({"count":3}x)",
        R"({"count":3} {})",
        "[1,2]",
        "3",
        "null",
        R"("text")",
        "{\"tag\":\"\xff\"}",
        R"({"count":3,})",
        "{'count':3}",
        deep,
        "{\"a\":" + deep + "}",
        "\x9a\x8f\x01garbage",
    };
    for (const std::string& text : cases) {
        Sample sample;
        // 42 is neither the default nor a value in the texts, so both a partial read and a reset
        // would show.
        sample.count = 42;
        platform::ReadResult result = ReadRecord(text, sample, "/levelData.json");
        EXPECT_FALSE(result) << text.substr(0, 20);
        EXPECT_NE(result.error.find("/levelData.json"), std::string::npos) << result.error;
        // Bytes from 0x80 up fail this test whether char is signed or not: they are either
        // negative or above the upper bound.
        EXPECT_TRUE(std::all_of(result.error.begin(), result.error.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
            << "the log gets no raw byte of the file: " << result.error;
        EXPECT_EQ(sample.count, 42);
    }
}

TEST(RecordsRead, NestingUpToTheLimitAndByteOrderMarkAreRead) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The enclosing object counts as a level, so 255 arrays reach the limit of 256 and one more
    // exceeds it.
    EXPECT_EQ(Read(R"({"unknown":)" + nested(255) + R"(,"count":8})").count, 8);
    Sample sample;
    platform::ReadResult tooDeep = ReadRecord(R"({"unknown":)" + nested(256) + R"(,"count":8})", sample);
    EXPECT_FALSE(tooDeep);
    EXPECT_NE(tooDeep.error.find("nested deeper than 256"), std::string::npos) << tooDeep.error;
    EXPECT_EQ(sample.count, 5);
    // The first three bytes are the UTF-8 byte order mark, which is skipped before parsing.
    EXPECT_EQ(Read("\xEF\xBB\xBF{\"count\":4}").count, 4);
}

}  // namespace
