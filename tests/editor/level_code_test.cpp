// Level codes: every packaged level comes back from its code unchanged, and a code that is not
// whole, of another version, too large or over a level's caps gives nothing but a clear refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "editor/LevelCode.h"
#include "level/LevelGrid.h"
#include "platform/codec/Base64Url.h"
#include "platform/codec/Deflate.h"
#include "platform/codec/FloatBits.h"
#include "tests/support/LevelChecks.h"

namespace {

using testing_support::Difference;

/// A code around `body` as the game frames one: version, compressed body, checksum.
std::string Pack(const std::vector<std::uint8_t>& body, std::uint8_t version = level_code::kVersion) {
    std::vector<std::uint8_t> packed{version};
    std::vector<std::uint8_t> compressed = platform::Deflate(body);
    packed.insert(packed.end(), compressed.begin(), compressed.end());
    // The sum covers the version byte as well as the compressed body. A test that passes another
    // version still gets a matching checksum, so the version is the only thing left to refuse.
    std::uint32_t sum = platform::Crc32(packed);
    // Lowest byte first: a sum of 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i) packed.push_back(std::uint8_t(sum >> (8 * i)));
    return platform::Base64UrlEncode(packed);
}

// Mixes boxes in the two outermost of 13 columns with boxes placed by plain coordinates, one of
// them at negative zero, and adds two mobs, so one round trip goes through both lists.
LevelModel SmallLevel() {
    std::vector<Box> boxes{Box(level_grid::ColumnX(13, 0), level_grid::RowY(13, 0), 2, "mavi"),
                           Box(level_grid::ColumnX(13, 12), level_grid::RowY(13, 0), 2, "mavi"), Box(0, 4.25f, 1, "bomba"),
                           Box(1.5f, 3, 99, "mor"), Box(-0.f, 2, 1, "kırılmaz")};
    std::vector<Mob> mobs{Mob("Roketli", -1, 0.5f, 1.25f), Mob("boss2", 0, 0, 2.875f)};
    return LevelModel(boxes, 180, mobs, 13);
}

TEST(LevelCode, EveryPackagedLevelComesBackUnchanged) {
    std::vector<std::size_t> lengths;
    for (int level = 1; level <= 200; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::optional<LevelModel> model = ReadLevelModel(level);
        ASSERT_TRUE(model);
        level_code::Encoded code = level_code::Encode(*model);
        ASSERT_TRUE(code) << code.refusal;
        lengths.push_back(code.code.size());
        level_code::Decoded back = level_code::Decode(code.code);
        ASSERT_TRUE(back) << back.refusal;
        EXPECT_EQ(Difference(*model, *back.level), "");
        // The written text must match too, so a level that went through a code would be saved as
        // the same file.
        EXPECT_EQ(WriteLevelText(*back.level), WriteLevelText(*model));
    }
    // Short enough to pass on in a message: the grid lines the levels stand on take a byte each.
    std::sort(lengths.begin(), lengths.end());
    // With 200 sorted lengths, index 100 is the upper middle one, so this bounds the typical code
    // and the next line the longest.
    EXPECT_LT(lengths[lengths.size() / 2], 300u);
    EXPECT_LT(lengths.back(), 500u);
}

TEST(LevelCode, KeepsWhatTheFileHoldsEvenOffTheGrid) {
    LevelModel odd = SmallLevel();
    // The smallest positive float would turn into zero under any rounding. The -1000 here and the
    // mob's 1000 below are still accepted, while 1000.5 is refused in the caps test. Negative hit
    // points and a missing colour must survive as they are.
    odd.kutulars->push_back(Box(std::numeric_limits<float>::denorm_min(), -1000, -7, std::nullopt));
    odd.kutulars->push_back(Box(999.5f, 6.5f, 3, "no such colour"));
    odd.Mobs->push_back(Mob(std::nullopt, -123456, 1000, -0.f));
    for (const LevelModel& level : {SmallLevel(), odd, LevelModel(std::vector<Box>{}), LevelModel(), LevelModel({}, -5, {}, 0)}) {
        level_code::Encoded code = level_code::Encode(level);
        ASSERT_TRUE(code) << code.refusal;
        level_code::Decoded back = level_code::Decode(code.code);
        ASSERT_TRUE(back) << back.refusal;
        EXPECT_EQ(Difference(level, *back.level), "");
    }
}

TEST(LevelCode, IsReadFromALinkOrAmongBlanks) {
    std::string code = level_code::Encode(SmallLevel()).code;
    // The code is found as the first parameter of a link and also between two others, where it has
    // to end at the next ampersand.
    for (std::string text : {"  " + code + "\n", "https://example.org/game/?level-code=" + code,
                             "http://localhost:8080/?seed=3&level-code=" + code + "&mute"}) {
        level_code::Decoded back = level_code::Decode(text);
        ASSERT_TRUE(back) << text << ": " << back.refusal;
        EXPECT_EQ(Difference(SmallLevel(), *back.level), "");
    }
}

TEST(LevelCode, RefusesWhatIsNotAWholeCodeOfThisVersion) {
    std::string code = level_code::Encode(SmallLevel()).code;
    std::string flipped = code;
    // Choosing between A and B guarantees that the character really changes, whatever stood there.
    flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
    // A run of zeros compresses to very little, so its code passes the length limit and has to be
    // stopped by the size it unpacks to.
    std::vector<std::uint8_t> zeros(level_code::kMaxLevelBytes + 1, 0);
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // Each text is meant to get as far as the check it names. Cutting to 4 * (size / 4) - 3
    // characters leaves one over a multiple of four, for example 97 out of 102, and a single
    // base64 character carries too few bits for a byte. The half code is cut to whole groups of
    // four instead, so its characters decode and the damage shows only afterwards.
    const Case cases[] = {
        {"nothing", "   ", "no level code"},
        {"other characters", code.substr(0, 10) + "+/=" + code.substr(13), "not a level code"},
        {"a length no code has", code.substr(0, 4 * (code.size() / 4) - 3), "cut short or changed"},
        {"cut short", platform::Base64UrlEncode(std::vector<std::uint8_t>{1, 2, 3, 4}), "cut short"},
        {"half of it", code.substr(0, 4 * (code.size() / 8)), "damaged"},
        {"one character changed", flipped, "checksum"},
        {"a newer version", Pack({0, 0, 0, 0, 0, 0}, 2), "newer version"},
        {"version 0", Pack({0, 0, 0, 0, 0, 0}, 0), "unknown version"},
        {"too long", std::string(level_code::kMaxCodeLength + 1, 'A'), "too long"},
        {"unpacking to too much", Pack(zeros), "too large"},
        {"a level that does not read", Pack({1, 2, 3}), "does not read"},
        {"bytes after the level", Pack({0, 0, 0, 0, 0, 0, 0, 0, 0, 7}), "does not read"},
    };
    for (const Case& c : cases) {
        level_code::Decoded read = level_code::Decode(c.text);
        EXPECT_FALSE(read.level) << c.what;
        EXPECT_NE(read.refusal.find(c.says), std::string::npos) << c.what << ": " << read.refusal;
    }
}

// Bodies written by hand, for levels Encode itself refuses to make.
std::vector<std::uint8_t> BodyOf(int scale, int boxes, float x, const std::string& colour) {
    // Signed numbers are stored doubled, so scale 11 becomes 22 and the one hit point below
    // becomes 2. The scale and the colour's length each get a single byte here, so both have to
    // stay small.
    std::vector<std::uint8_t> body{std::uint8_t(scale * 2), 0, 1};  // scale, time 0, boxes only
    body.push_back(1);                                              // one string
    body.push_back(std::uint8_t(colour.size()));
    body.insert(body.end(), colour.begin(), colour.end());
    body.insert(body.end(), {1, 2, 1});  // one type: 1 hit point, string 1
    // A marker of 0 announces four raw float bytes, while the y below uses 1 for grid row 0.
    // Writing x raw lets a caller pass positions that no column has, NaN included.
    body.insert(body.end(), {1, 0});     // one x, a float
    std::uint32_t bits = platform::FloatBits(x);
    for (int i = 0; i < 4; ++i) body.push_back(std::uint8_t(bits >> (8 * i)));
    body.insert(body.end(), {1, 1});  // one y, row 0
    // The count goes out seven bits at a time, low bits first, with the top bit set while more
    // follow: 3 is the single byte 03, and 2001 is D1 0F.
    for (std::uint32_t n = std::uint32_t(boxes);; n >>= 7) {
        body.push_back(std::uint8_t((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80) break;
    }
    // Every box points at the first type, x and y, so all of them stand on the same spot.
    for (int i = 0; i < boxes; ++i) body.insert(body.end(), {0, 0, 0});
    body.push_back(0);  // no mobs
    return body;
}

TEST(LevelCode, RefusesALevelOverTheCaps) {
    // A body within the caps has to be accepted first; otherwise the refusals below could come
    // from a mistake in BodyOf rather than from the cap each case names.
    ASSERT_TRUE(level_code::Decode(Pack(BodyOf(11, 3, 0.5f, "mor"))));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
        const char* says;
    };
    // NaN needs a case of its own because every ordered comparison with it is false, so a plain
    // test for being greater than the limit would let it through. The byte C3 opens a two-byte
    // UTF-8 character that never gets its second byte.
    const Case cases[] = {
        {"too many boxes", BodyOf(11, kMaxLevelBoxes + 1, 0, "mor"), "2001 boxes"},
        {"too many columns", BodyOf(21, 1, 0, "mor"), "21 columns"},
        {"far out", BodyOf(11, 1, 1000.5f, "mor"), "beyond"},
        {"not a number", BodyOf(11, 1, std::nanf(""), "mor"), "beyond"},
        {"not UTF-8", BodyOf(11, 1, 0, "m\xC3"), "UTF-8"},
    };
    for (const Case& c : cases) {
        level_code::Decoded read = level_code::Decode(Pack(c.body));
        EXPECT_FALSE(read.level) << c.what;
        EXPECT_NE(read.refusal.find(c.says), std::string::npos) << c.what << ": " << read.refusal;
    }
    // Encode applies the same cap by itself, so a level too crowded to be read back is never given
    // a code.
    LevelModel crowded(std::vector<Box>(kMaxLevelBoxes + 1, Box(0, 6.5f, 1, "mor")));
    level_code::Encoded refused = level_code::Encode(crowded);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.refusal.find("2001 boxes"), std::string::npos) << refused.refusal;
}

TEST(Base64Url, RoundTripsEveryLengthAndRefusesStrayBits) {
    std::vector<std::uint8_t> bytes;
    // Starts with no bytes and adds one each round, so lengths 0 to 39 pass through all three
    // remainders of a three-byte group.
    for (int n = 0; n < 40; ++n) {
        std::string text = platform::Base64UrlEncode(bytes);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
        EXPECT_EQ(platform::Base64UrlDecode(text), bytes) << n;
        bytes.push_back(std::uint8_t(n * 37 + 255));
    }
    // Two characters carry 12 bits for one byte, so the last four must be zero. Refusing others
    // keeps a single spelling for each byte string.
    EXPECT_FALSE(platform::Base64UrlDecode("AB"));  // "B" leaves bits a one-byte group never sets
    EXPECT_TRUE(platform::Base64UrlDecode("AA"));
}

}  // namespace
