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
    // Every float is a finite decimal: its exact digits (at most 105 significant) and the power of ten
    // of the first one.
    char exact[160];
    std::snprintf(exact, sizeof exact, "%.120e", double(magnitude));
    std::string all = exact;
    std::size_t e = all.find('e');
    std::string digits = all.substr(0, 1) + all.substr(2, e - 2);
    int exponent = std::stoi(all.substr(e + 1));
    // The fewest digits that read back. The value lies between the truncated digits and the next
    // number up; the closer one that reads back wins, a tie going to the even last digit.
    for (int count = 1; count <= 9; ++count) {
        long long down = std::stoll(digits.substr(0, std::size_t(count)));
        std::string rest = digits.substr(std::size_t(count));
        std::size_t firstNonZero = rest.find_first_not_of('0', 1);
        int order = rest[0] < '5' ? -1 : rest[0] > '5' || firstNonZero != std::string::npos ? 1 : 0;
        bool upCloser = order > 0 || (order == 0 && down % 2 == 1);
        const long long tries[2] = {upCloser ? down + 1 : down, upCloser ? down : down + 1};
        for (long long candidate : tries) {
            Decimal d = MakeDecimal(candidate, count, exponent);
            if (std::strtof(Text(d).c_str(), nullptr) != magnitude) continue;
            std::string plain = Plain(d), scientific = Scientific(d);
            if (plain.size() > scientific.size()) return sign + scientific;
            // A whole number padded with zeros has as many characters as its exact digits, which are closer.
            if (d.exponent >= int(d.digits.size()) - 1) {
                std::snprintf(exact, sizeof exact, "%.0f", double(magnitude));
                return sign + exact;
            }
            return sign + plain;
        }
    }
    return sign + all;  // not reached: nine digits always read back
}

bool ParseFloatCharsPortable(std::string_view text, float& out) {
    // from_chars takes no leading space or '+', and no hexadecimal in its general form; strtof does.
    std::string_view unsigned_ = text.starts_with('-') ? text.substr(1) : text;
    if (unsigned_.empty() || unsigned_.front() == '+' || unsigned_.front() == '-' ||
        std::isspace(static_cast<unsigned char>(unsigned_.front())) || unsigned_.starts_with("0x") || unsigned_.starts_with("0X"))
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
