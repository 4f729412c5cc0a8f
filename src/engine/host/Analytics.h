#pragma once

#include <map>
#include <span>
#include <string>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

// Where reports of what the player does end up. They go no further: the latest are kept in memory, for tests to read.
class Analytics {
public:
    // On when the world begins. While it is off, events are dropped.
    static bool IsEnabled();
    static void SetEnabled(bool isEnabled);

    static void CustomEvent(std::string name, std::map<std::string, std::string> parameters = {});
    // Oldest first.
    static std::span<const AnalyticsEvent> RecentEvents();
};

} // namespace engine
