#include "platform/sdk/LocalAnalytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/clock/Clock.h"
#include "platform/storage/Storage.h"

namespace platform {

void LocalAnalytics::LogEvent(const std::string& name) {
    auto path = DataFilePath("/analytics.jsonl");
    if (!path) return;
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    std::ofstream out(*path, std::ios::app);
    out << nlohmann::json{{"event", name}, {"parameters", nlohmann::json::object()}, {"time", stamp}}.dump() << '\n';
    if (!out) LogWarning("analytics: cannot append to " + path->string());
}

}  // namespace platform
