#include "platform/sdk/LocalAnalytics.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/clock/Clock.h"
#include "platform/storage/Storage.h"

namespace platform {

void LocalAnalytics::LogEvent(const std::string& name) {
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // Through storage, so that the browser copies the line to its database like any save.
    AppendDataFile("/analytics.jsonl",
                   nlohmann::json{{"event", name}, {"parameters", nlohmann::json::object()}, {"time", stamp}}.dump() + '\n');
}

}  // namespace platform
