// The portable float text (the browser's standard library has no floating-point <charconv>)
// against the standard library's own, which defines the shortest round trip.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/records/FloatChars.h"

using namespace platform;

namespace {

// Given no format or precision, to_chars picks the shortest digits that read back to the same
// float. It writes no terminating zero, so the string is cut where end points.
std::string StandardText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Copies the raw bits, so infinities and NaNs can come out as well and the caller has to filter
// them.
float FromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

TEST(FloatChars, PortableTextIsTheStandardShortestText) {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 0.1f,
                                 300.0f,
                                 1e10f,
                                 1e-5f,
                                 123456.0f,
                                 1234567.0f,
                                 12345678.0f,
                                 1e7f,
                                 0.001f,
                                 1.0f / 3,
                                 16777216.0f,
                                 3.4028235e38f,
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 9.999999e-5f,
                                 0.3f,
                                 2.5f,
                                 -7.75f};
    // Powers of two (lopsided rounding intervals) and powers of ten (ties between plain and exponent form).
    for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));
    // Each power goes in with the floats just below and above it, because a short text such as
    // 1e+10 sits next to values that need many more digits.
    for (int e = -45; e <= 38; ++e) {
        float p = std::pow(10.0f, float(e));
        values.insert(values.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, INFINITY)});
    }
    // The fixed seed gives the same values on every run. NaNs are dropped below since their exact
    // bits cannot survive a trip through text.
    std::mt19937 bits(20261224);
    while (values.size() < 300000) {
        float v = FromBits(bits());
        if (std::isfinite(v)) values.push_back(v);
    }
    int mismatches = 0;
    for (float v : values) {
        std::string expected = StandardText(v);
        std::string text = detail::ShortestFloatCharsPortable(v);
        float back = 0;
        bool parsed = detail::ParseFloatCharsPortable(text, back);
        // Compares bits, not values: -0.0f == 0.0f holds, so a lost sign would pass an ordinary
        // comparison.
        if (text != expected || !parsed || std::memcmp(&back, &v, sizeof v) != 0) {
            if (++mismatches <= 5) ADD_FAILURE() << "for " << expected << ": \"" << text << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FloatChars, PortableReadingTakesWhatTheStandardTakes) {
    struct Case {
        const char* text;
        bool taken;
    };
    // 1e39 lies above the largest float and 1e-46 rounds to zero, so both are out of range. 0x10
    // is refused because reading stops after its 0.
    const Case cases[] = {{"0.1", true},   {"-2.5", true}, {"1e+10", true}, {"3.e2", true}, {"1e-46", false},
                          {"1e39", false}, {"", false},    {"+1", false},   {" 1", false},  {"1 ", false},
                          {"0x10", false}, {"-", false},   {"1.5x", false}, {"--1", false}, {"300", true}};
    for (const Case& c : cases) {
        // No case spells 42, so a changed value shows that a refused text was written to the
        // result anyway.
        float portable = 42, standard = 42;
        bool took = detail::ParseFloatCharsPortable(c.text, portable);
        auto [end, error] = std::from_chars(c.text, c.text + std::strlen(c.text), standard);
        // from_chars also succeeds on a prefix: for 1.5x it reads 1.5 and stops at the x. The text
        // counts as taken only if end reaches the end of the string.
        bool standardTook = error == std::errc{} && end == c.text + std::strlen(c.text);
        EXPECT_EQ(took, c.taken) << c.text;
        EXPECT_EQ(standardTook, c.taken) << c.text;
        if (took)
            EXPECT_EQ(portable, standard) << c.text;
        else
            EXPECT_EQ(portable, 42) << "left untouched: " << c.text;
    }
}
