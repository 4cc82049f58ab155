/*
 * Writes and reads dates by walking a culture's pattern from left to right. Both directions split
 * it into runs of d, M or y and single literal characters, so they agree on where fields begin.
 * Reading is looser about leading zeros than writing, and checks the calendar only once all fields
 * are in.
 */
#include "platform/clock/ShortDate.h"

#include <cstdio>

namespace platform {
namespace {

// Length of the run of `c` starting at `pattern[at]`.
std::size_t RunLength(std::string_view pattern, std::size_t at) {
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
    return end - at;
}

bool IsField(char c) { return c == 'd' || c == 'M' || c == 'y'; }

std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Reads between `fewest` and `most` digits at `text[at]`, advancing `at`.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t fewest, std::size_t most) {
    int value = 0;
    std::size_t count = 0;
    // Stopping at `most` digits bounds the value, at four digits for the callers here, so it
    // cannot overflow. Further digits stay in the text for the caller to deal with.
    while (count < most && at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    if (count < fewest) return std::nullopt;
    return value;
}

}  // namespace

std::string ShortDateText(std::chrono::year_month_day date, const Culture& culture) {
    std::string_view pattern = culture.shortDatePattern;
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        std::size_t run = IsField(pattern[at]) ? RunLength(pattern, at) : 1;
        // A separator also falls into the year branch, but its value is not used.
        int value = pattern[at] == 'd'   ? int(unsigned(date.day()))
                    : pattern[at] == 'M' ? int(unsigned(date.month()))
                                         : int(date.year());
        if (IsField(pattern[at])) {
            char digits[16];
            // The run length is the minimum width, padded with zeros: day 5 gives "5" for "d" and
            // "05" for "dd", while 23 stays "23" for both.
            std::snprintf(digits, sizeof digits, "%0*d", int(run), value);
            text += digits;
        } else {
            text += pattern[at];
        }
        at += run;
    }
    return text;
}

ShortDateParse ParseShortDate(std::string_view text, const Culture& culture) {
    std::string_view pattern = culture.shortDatePattern;
    std::string_view input = Trimmed(text);
    // Zero is no valid day or month, so a pattern that lacks either field ends in "no such day".
    int day = 0, month = 0, year = 0;
    std::size_t in = 0;
    auto failure = [&](const std::string& why) {
        return ShortDateParse{std::nullopt,
                              "\"" + std::string(text) + "\" is not a date in the pattern " + std::string(pattern) + ": " + why};
    };
    for (std::size_t at = 0; at < pattern.size();) {
        char c = pattern[at];
        if (!IsField(c)) {
            // Separators must match exactly; "23.12.2026" against "dd/MM/yyyy" fails at the first
            // dot.
            if (in >= input.size() || input[in] != c) return failure(std::string("expected '") + c + "'");
            ++in;
            ++at;
            continue;
        }
        std::size_t run = RunLength(pattern, at);
        // The run length does not limit day and month, so "dd" accepts "5" as well as "05".
        std::optional<int> value = c == 'y' ? Digits(input, in, 4, 4) : Digits(input, in, 1, 2);
        if (!value) return failure(c == 'y' ? "expected a four-digit year" : "expected a number");
        (c == 'd' ? day : c == 'M' ? month : year) = *value;
        at += run;
    }
    // Catches what the digit limits left behind, such as the last 5 of "3/14/20265".
    if (in != input.size()) return failure("unexpected text after the date");
    std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                     std::chrono::day(unsigned(day))};
    // Ranges are checked here and not per field: "12/23/2026" read as "dd/MM/yyyy" gives month 23
    // and fails, and so does 29 February outside a leap year.
    if (!date.ok()) return failure("no such day");
    return {date, ""};
}

}  // namespace platform
