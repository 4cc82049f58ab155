#pragma once
#include <chrono>
#include <functional>

namespace platform {

/// The current UTC time, from the system clock unless a test replaced it.
std::chrono::system_clock::time_point UtcNow();

/// The current UTC calendar date.
std::chrono::year_month_day UtcToday();

/// Replaces the source of UtcNow (tests fix the time); an empty function restores the system clock.
void SetUtcNowSource(std::function<std::chrono::system_clock::time_point()> source);

}  // namespace platform
