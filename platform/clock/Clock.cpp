/*
 * Supplies UTC time and date from one replaceable source, so a fixed time also fixes the date.
 */
#include "platform/clock/Clock.h"

namespace platform {
namespace {
std::function<std::chrono::system_clock::time_point()>& Source() {
    static std::function<std::chrono::system_clock::time_point()> source;
    return source;
}
}  // namespace

std::chrono::system_clock::time_point UtcNow() { return Source() ? Source()() : std::chrono::system_clock::now(); }

// Rounding down to whole days gives the right date before 1970 too.
std::chrono::year_month_day UtcToday() { return std::chrono::floor<std::chrono::days>(UtcNow()); }

void SetUtcNowSource(std::function<std::chrono::system_clock::time_point()> source) { Source() = std::move(source); }

}  // namespace platform
