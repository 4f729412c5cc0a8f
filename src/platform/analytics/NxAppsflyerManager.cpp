/*
 * Starts the attribution service and sends it events through static Java methods. Simple events
 * take the same route as rich ones: LogEvent wraps its value in one pair, and LogRichEvent lays
 * the pairs out as a count, keys and values. The start needs consent first; the logging calls do
 * not look at the gate.
 */
#include "platform/analytics/NxAppsflyerManager.h"

#include "platform/analytics/AnalyticsSettings.h"
#include "platform/bridge/ConsentGate.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;

namespace {

using Java = NxAndroidJavaSingletone<NxAppsflyerManager>;

ConsentGate consent;

} // namespace

void NxAppsflyerManager::SetUserConsent(bool isConsentAvailable) {
    Java::CallStatic("NxAppsflyerSetUserConsent", {isConsentAvailable});
    // Opens whichever answer was given; the Java half has just been told which.
    consent.Open();
}

void NxAppsflyerManager::Initialize() {
    const Ref<NxAppsflyerSettings> settings = NxAppsflyerSettings::Instance();
    if (consent.Pass())
        Java::CallStatic("NxAppsflyerInit", {settings->DevKey(), settings->EnableDebug()});
}

void NxAppsflyerManager::LogEvent(const std::string& eventName, const std::string& value) {
    // Without a value the pair is still sent, so the count is 1 either way.
    LogRichEvent(eventName, EventParameters{{"af_param_1", value}});
}

void NxAppsflyerManager::LogRichEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) {
    Java::CallStatic("NxAppsflyerLogRichEvent", WithParameters({eventName}, parameters));
}

std::string NxAppsflyerManager::NxAppsFlyerGetAppsFlyerUID() {
    return Java::CallStatic<std::string>("NxAppsflyerGetUserID");
}
