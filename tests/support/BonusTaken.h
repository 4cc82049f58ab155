#pragma once
#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/ShortDate.h"
#include "platform/storage/Storage.h"

namespace testing_support {

/// Writes a daily bonus state of today's date into the data folder, so that the menu opens on its
/// map, as it does after the day's bonus was taken.
inline bool BonusTakenToday() {
    std::string today = platform::ShortDateText(platform::UtcToday(), platform::CurrentCulture());
    return platform::WriteDataFile("/time.json", "{\"DailyTime\":\"" + today + "\",\"DayCount\":3}");
}

}  // namespace testing_support
