#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One analytics event: its name and its text parameters, in order.
struct AnalyticsEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    std::string name;
    Parameters parameters;
    bool hasParameters = false;
};

// The cloud analytics service as the game uses it.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Checks (and fixes) the service's dependencies; `done` hears whether they are available.
    // It may run on a worker thread of the service.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
