#pragma once
#include <cstddef>
#include <optional>

#include "platform/sdk/AnalyticsSdk.h"

namespace platform {

/// How the local analytics behave; the packaged settings give the values the game runs with.
struct LocalAnalyticsSettings {
    /// Events the queue holds at most, as a real client's upload queue is bounded.
    std::size_t maxEvents = 1000;

    /// "localAnalyticsMaxEvents" of the packaged settings, defaulting to the value above.
    static LocalAnalyticsSettings Packaged();
};

/// Analytics on this machine: every event becomes one JSON line in "analytics.jsonl" in the
/// data folder, its name, parameters (the game's events carry none) and UTC time:
/// `{"event":"LevelStart005","parameters":{},"time":"2026-12-23T10:15:00Z"}`. The file is the
/// queue a real client would upload from, and nothing drains it here, so it is bounded: once it
/// holds `maxEvents`, the oldest are trimmed first, down to three quarters of that. A last line
/// left torn (a crash while it was written) is dropped before the next event is added, so it
/// cannot swallow that event.
class LocalAnalytics final : public AnalyticsSdk {
public:
    explicit LocalAnalytics(LocalAnalyticsSettings settings = {});

    void CheckDependencies(std::function<void(bool available)> onDone) override { onDone(true); }
    void StartDefaultInstance() override {}
    std::string AppOpenEventName() const override { return "app_open"; }
    void LogEvent(const std::string& name) override;

private:
    /// Reads the queue as the file holds it now, drops a torn last line and, when it is full, its
    /// oldest events; rewrites it when that changed anything. False when it cannot be read.
    bool Tidy();

    LocalAnalyticsSettings settings_;
    /// Events in the queue, once this run has read it; none before.
    std::optional<std::size_t> events_;
    bool unreadable_ = false;
};

}  // namespace platform
