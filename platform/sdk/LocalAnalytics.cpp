#include "platform/sdk/LocalAnalytics.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/clock/Clock.h"
#include "platform/resources/PackagedSettings.h"
#include "platform/storage/Storage.h"

namespace platform {

namespace {
constexpr std::string_view queueFile = "/analytics.jsonl";

std::string EventLine(const std::string& name) {
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return nlohmann::json{{"event", name}, {"parameters", nlohmann::json::object()}, {"time", stamp}}.dump() + '\n';
}

/// The whole lines of `text`, each with its newline; a last line without one is left out.
std::vector<std::string_view> WholeLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end + 1 - start));
    return lines;
}
}  // namespace

LocalAnalyticsSettings LocalAnalyticsSettings::Packaged() {
    LocalAnalyticsSettings s;
    if (std::optional<int> max = PackagedSettings::GetInt("localAnalyticsMaxEvents"); max && *max > 0)
        s.maxEvents = std::size_t(*max);
    return s;
}

LocalAnalytics::LocalAnalytics(LocalAnalyticsSettings settings) : settings_(settings) {
    settings_.maxEvents = std::max<std::size_t>(settings_.maxEvents, 1);
}

bool LocalAnalytics::Tidy() {
    DataFileContent content = LoadDataFile(queueFile);
    if (content.status == DataFileStatus::Missing) {
        events_ = 0;
        return true;
    }
    if (content.status == DataFileStatus::Failed) return false;
    std::vector<std::string_view> lines = WholeLines(content.text);
    bool torn = content.status == DataFileStatus::Read && !content.text.empty() && content.text.back() != '\n';
    if (torn) LogWarning("analytics: the queue's last line was torn; it is dropped");
    if (content.status == DataFileStatus::TooLarge) LogWarning("analytics: the queue is too large to read; it starts anew");
    const std::size_t keep = settings_.maxEvents * 3 / 4;
    std::size_t drop = lines.size() >= settings_.maxEvents ? lines.size() - keep : 0;
    if (drop > 0) LogInfo("analytics: the queue is full; its " + std::to_string(drop) + " oldest events are dropped");
    if (torn || drop > 0 || content.status == DataFileStatus::TooLarge) {
        std::string kept;
        for (std::size_t i = drop; i < lines.size(); ++i) kept += lines[i];
        if (!WriteDataFile(queueFile, kept)) return false;
    }
    events_ = lines.size() - drop;
    return true;
}

void LocalAnalytics::LogEvent(const std::string& name) {
    if (unreadable_) return;
    // The first event of a run looks at the queue as it was left; a full one is trimmed.
    if (!events_ || *events_ >= settings_.maxEvents) {
        if (!Tidy()) {
            LogError("analytics: the queue " + std::string(queueFile) + " cannot be read; events of this run are not kept");
            unreadable_ = true;
            return;
        }
    }
    // Through storage, so that the browser copies the line to its database like any save.
    if (AppendDataFile(queueFile, EventLine(name)))
        ++*events_;
    else
        events_.reset();  // a failed append may leave a torn line: look again at the next event
}

}  // namespace platform
