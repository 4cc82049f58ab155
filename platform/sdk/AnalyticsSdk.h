#pragma once
#include <functional>
#include <string>

namespace platform {

/// The analytics service: bare events by name.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    /// Checks (and fixes) the service's dependencies; the callback may run on another thread.
    virtual void CheckDependencies(std::function<void(bool available)> onDone) = 0;
    /// Obtains the default app instance, which starts the service.
    virtual void StartDefaultInstance() = 0;
    /// The service's standard app-open event name.
    virtual std::string AppOpenEventName() const = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace platform
