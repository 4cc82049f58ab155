#pragma once
#include "platform/sdk/AnalyticsSdk.h"

namespace platform {

/// Analytics on this machine: every event becomes one JSON line in "analytics.jsonl" in the
/// data folder, its name, parameters (the game's events carry none) and UTC time:
/// `{"event":"LevelStart005","parameters":{},"time":"2026-12-23T10:15:00Z"}`.
class LocalAnalytics final : public AnalyticsSdk {
public:
    void CheckDependencies(std::function<void(bool available)> onDone) override { onDone(true); }
    void StartDefaultInstance() override {}
    std::string AppOpenEventName() const override { return "app_open"; }
    void LogEvent(const std::string& name) override;
};

}  // namespace platform
