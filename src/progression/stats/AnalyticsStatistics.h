#pragma once

#include "core/json/JsonValue.h"
#include "engine/data/Enum.h"

#include <span>

ENGINE_ENUM(AnalyticsType, None = 0, Engine = 1, AppsFlyer = 2, Tapjoy = 8, Facebook = 16, Firebase = 32,
            DefaultAd = AppsFlyer, All = Engine | AppsFlyer | Tapjoy | Facebook);

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<int>(a) | static_cast<int>(b));
}

// Hands reports of what the player does to the analytics services. A debug build sends user properties only.
class AnalyticsStatistics {
public:
    // Numbers and texts; give an enumeration by its EnumName.
    using Parameters = std::vector<std::pair<std::string, JsonValue>>;

    static bool IsEventsSendAvailable();

    // To the engine's service and the main one: SendGameEvent("catch_chest", {{"level_nm", 3}, {"catch", 1}}).
    static void SendGameEvent(const std::string& eventName, const Parameters& dictionary = {});
    static void SendSimpleEvent(const std::string& eventName, AnalyticsType analyticsType);
    // Tells the attribution service the prefix and the count, if the count is one of these.
    static void SendMilestone(const std::string& prefix, int count, std::span<const int> milestones);
    // Nothing without parameters.
    static void SendAppsflyerRichEvent(const std::string& eventName,
                                       const std::vector<std::pair<std::string, std::string>>& parameters);
    static void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
};
