/*
 * Passes named events to the analytics services and user properties to Firebase. The event methods
 * all come to CanSend before anything leaves, while SetUserProperty goes past it. Nothing is
 * remembered between calls, so a repeated call sends again.
 */
#include "progression/stats/AnalyticsStatistics.h"

#include "engine/host/Analytics.h"
#include "engine/host/Application.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/analytics/NxAppsflyerManager.h"
#include "platform/analytics/NxFacebookManager.h"
#include "platform/analytics/NxFirebaseManager.h"

#include <algorithm>

using namespace engine;

namespace {

bool CanSend(const std::string& eventName) {
    return !eventName.empty() && AnalyticsStatistics::IsEventsSendAvailable();
}

} // namespace

bool AnalyticsStatistics::IsEventsSendAvailable() {
    return !Application::IsDebugBuild();
}

void AnalyticsStatistics::SendGameEvent(const std::string& eventName, const Parameters& dictionary) {
    // Without parameters the flags 1 | 32 = 33 lead to the same two services, and CanSend is asked
    // there.
    if (dictionary.empty())
        return SendSimpleEvent(eventName, AnalyticsType::Engine | AnalyticsType::Firebase);
    if (!CanSend(eventName))
        return;
    // The engine's service takes texts, and a repeated key keeps its last value; Firebase gets the
    // list as given.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : dictionary)
        texts[key] = value.Text();
    Analytics::CustomEvent(eventName, std::move(texts));
    NxFirebaseManager::LogEvent(eventName, dictionary);
}

// One call may reach several services. All is 1 + 2 + 8 + 16 = 27, without Firebase's 32.
void AnalyticsStatistics::SendSimpleEvent(const std::string& eventName, AnalyticsType analyticsType) {
    if (!CanSend(eventName))
        return;
    if (HasFlag(analyticsType, AnalyticsType::Engine))
        Analytics::CustomEvent(eventName);
    if (HasFlag(analyticsType, AnalyticsType::AppsFlyer))
        NxAppsflyerManager::LogEvent(eventName);
    if (HasFlag(analyticsType, AnalyticsType::Tapjoy))
        NxTapjoyManager::LogEvent(eventName);
    if (HasFlag(analyticsType, AnalyticsType::Facebook))
        NxFacebookManager::LogEvent(eventName);
    if (HasFlag(analyticsType, AnalyticsType::Firebase))
        NxFirebaseManager::LogEvent(eventName);
}

// The count must equal a milestone, not just pass it: with 5 and 10 listed, going from 4 to 6
// sends nothing.
void AnalyticsStatistics::SendMilestone(const std::string& prefix, int count, std::span<const int> milestones) {
    if (std::ranges::count(milestones, count) > 0)
        SendSimpleEvent(prefix + std::to_string(count), AnalyticsType::AppsFlyer);
}

void AnalyticsStatistics::SendAppsflyerRichEvent(const std::string& eventName, const EventParameters& parameters) {
    if (!parameters.empty() && CanSend(eventName))
        NxAppsflyerManager::LogRichEvent(eventName, parameters);
}

void AnalyticsStatistics::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    NxFirebaseManager::SetUserProperty(propertyName, propertyValue);
}
