/*
 * Keeps the latest reported events in the current world's own list, and ignores new ones while
 * reporting is off.
 */
#include "engine/host/Analytics.h"

#include "engine/base/WorldLocal.h"

#include <vector>

namespace engine {

namespace {

constexpr std::size_t MAX_KEPT_EVENTS = 256;

WorldLocal<bool> isSwitchedOff;
WorldLocal<std::vector<AnalyticsEvent>> events;

} // namespace

bool Analytics::IsEnabled() {
    return !*isSwitchedOff;
}

void Analytics::SetEnabled(bool isEnabled) {
    *isSwitchedOff = !isEnabled;
}

void Analytics::CustomEvent(std::string name, std::map<std::string, std::string> parameters) {
    if (!IsEnabled())
        return;
    // With 256 kept, the oldest makes room first, so the list stays within its limit and in order.
    if (events->size() == MAX_KEPT_EVENTS)
        events->erase(events->begin());
    events->push_back({std::move(name), std::move(parameters)});
}

std::span<const AnalyticsEvent> Analytics::RecentEvents() {
    return *events;
}

} // namespace engine
