#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/Culture.h"

namespace platform {

/// The date as the culture's short date text ("12/23/2026" in en-US, "23.12.2026" in de-DE).
std::string ShortDateText(std::chrono::year_month_day date, const Culture& culture);

/// A parsed short date, or why the text is not one.
struct ShortDateParse {
    std::optional<std::chrono::year_month_day> date;
    std::string error;
    explicit operator bool() const { return date.has_value(); }
};

/// Reads a short date written in the culture's pattern: days and months with one or two digits,
/// a four-digit year, the pattern's separators, blanks around ignored. Text written in another
/// culture's pattern fails unless it happens to fit this one's (then it names another date).
ShortDateParse ParseShortDate(std::string_view text, const Culture& culture);

}  // namespace platform
