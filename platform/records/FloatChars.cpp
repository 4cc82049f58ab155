#include "platform/records/FloatChars.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

#if defined(__cpp_lib_to_chars)
std::string ShortestFloatChars(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

bool ParseFloatChars(std::string_view text, float& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}
#else
std::string ShortestFloatChars(float value) { return detail::ShortestFloatCharsPortable(value); }
bool ParseFloatChars(std::string_view text, float& out) { return detail::ParseFloatCharsPortable(text, out); }
#endif

namespace detail {
namespace {

/// Significant digits without trailing zeros, and the power of ten of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string Text(const Decimal& d) { return d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent); }

/// `mantissa` (an integer of `count` digits, maybe one more after a carry) times 10^(exponent - count + 1).
Decimal MakeDecimal(long long mantissa, int count, int exponent) {
    std::string digits = std::to_string(mantissa);
    exponent += int(digits.size()) - count;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

std::string Plain(const Decimal& d) {
    int n = int(d.digits.size()), e = d.exponent;
    if (e >= n - 1) return d.digits + std::string(std::size_t(e - n + 1), '0');
    if (e >= 0) return d.digits.substr(0, std::size_t(e + 1)) + "." + d.digits.substr(std::size_t(e + 1));
    return "0." + std::string(std::size_t(-e - 1), '0') + d.digits;
}

std::string Scientific(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    int e = std::abs(d.exponent);
    return text + (d.exponent < 0 ? "e-" : "e+") + (e < 10 ? "0" : "") + std::to_string(e);
}

}  // namespace

std::string ShortestFloatCharsPortable(float value) {
    std::string sign = std::signbit(value) ? "-" : "";
    float magnitude = std::fabs(value);
    if (magnitude == 0) return sign + "0";
    // The fewest digits that read back: the correctly rounded decimal or, where the float's rounding
    // interval is lopsided (next to a power of two), a neighbour one unit away; the closest wins.
    for (int count = 1; count <= 9; ++count) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, double(magnitude));
        std::string text = buffer;
        std::size_t e = text.find('e');
        std::string mantissaDigits = text.substr(0, 1) + (count > 1 ? text.substr(2, std::size_t(count - 1)) : "");
        long long mantissa = std::stoll(mantissaDigits);
        int exponent = std::stoi(text.substr(e + 1));
        bool found = false;
        Decimal best;
        double bestDistance = 0;
        for (long long candidate : {mantissa, mantissa - 1, mantissa + 1}) {
            if (candidate <= 0) continue;
            Decimal d = MakeDecimal(candidate, count, exponent);
            std::string scientific = Text(d);
            if (std::strtof(scientific.c_str(), nullptr) != magnitude) continue;
            double distance = std::fabs(std::strtod(scientific.c_str(), nullptr) - double(magnitude));
            if (!found || distance < bestDistance) best = d, bestDistance = distance, found = true;
        }
        if (!found) continue;
        std::string plain = Plain(best), scientific = Scientific(best);
        return sign + (plain.size() <= scientific.size() ? plain : scientific);
    }
    return sign + Scientific(MakeDecimal(0, 1, 0));  // not reached: nine digits always read back
}

bool ParseFloatCharsPortable(std::string_view text, float& out) {
    // from_chars takes no leading space or '+', and no hexadecimal in its general form; strtof does.
    std::string_view unsigned_ = text.starts_with('-') ? text.substr(1) : text;
    if (unsigned_.empty() || unsigned_.front() == '+' || unsigned_.front() == '-' ||
        std::isspace(static_cast<unsigned char>(unsigned_.front())) || unsigned_.starts_with("0x") ||
        unsigned_.starts_with("0X"))
        return false;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    // Out of range: beyond the largest float, or below the smallest but not zero.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    out = value;
    return true;
}

}  // namespace detail
}  // namespace platform
