/*
 * Starts analytics and remote settings in the Java half, logs events and reads settings back.
 * Initialize sends the default values and a callback; the fetch reports through that callback and
 * sets a flag of its own, so being initialized and having fetched are two separate states. Remote
 * settings are asked of the Java half at each call and not kept here. Consent comes before
 * Initialize, which otherwise returns at once.
 */
#include "platform/analytics/NxFirebaseManager.h"

#include "platform/analytics/AnalyticsSettings.h"
#include "platform/analytics/EventParameters.h"
#include "platform/bridge/ConsentGate.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxFirebaseManager>;

ConsentGate consent;
WorldLocal<bool> isInitialized;
WorldLocal<bool> isRemoteConfigDidFetched;
// One slot for one waiting caller: a second FetchInstanceId replaces the first caller's callback.
WorldLocal<Action<const std::string&>> instanceIdCallback;

// The flag is set whatever the status, so it means that a fetch has reported, not that it
// succeeded; listeners get the status. It is set before the event, so a listener that asks
// IsRemoteConfigDidFetched gets true.
void RemoteConfigDidFetch(int status) {
    *isRemoteConfigDidFetched = true;
    NxFirebaseManager::OnRemoteConfigDidFetch.Raise(static_cast<RemoteConfigFetchStatus>(status));
}

void InstanceIdReceived(const std::string& instanceID) {
    (*instanceIdCallback)(instanceID);
}

// Nearly JSON: the Java half wants no value in quotes.
std::string ParameterText(const NxFirebaseManager::Parameters& parameters) {
    // Keys a and b with the texts 1 and 2 give {"a": 1,"b": 2}, and no parameters give {}. Keys go
    // in without escaping, so they must hold no quotes or backslashes.
    std::string items;
    for (const auto& [key, value] : parameters)
        items += (items.empty() ? "\"" : ",\"") + key + "\": " + value.Text();
    return "{" + items + "}";
}

} // namespace

void NxFirebaseManager::SetUserConsent(bool isConsentAvailable) {
    Java::CallStatic("NxFirebaseSetUserConsent", {isConsentAvailable});
    consent.Open();
}

void NxFirebaseManager::Initialize() {
    if (!consent.Pass())
        return;
    const Ref<NxFirebaseSettings> settings = NxFirebaseSettings::Instance();
    EventParameters defaults;
    for (const NxFirebaseSettings::DefaultValueStruct& entry : settings->DefaultValues())
        defaults.emplace_back(entry.key, entry.value);
    // The fixed arguments come first and WithParameters adds the defaults after them. Without
    // defaults the list is empty but present, so 0 and two empty lists are sent, not nulls.
    Java::CallStatic(
        "NxFirebaseInit",
        WithParameters({settings->CacheExpiration(), false, ProxyCallback(&RemoteConfigDidFetch)}, defaults));
    // The exchange sets the flag and returns its old value, so a repeated Initialize calls the
    // Java half again but does not raise the event again. Listeners already find IsInitialized
    // true.
    if (!std::exchange(*isInitialized, true))
        OnInitialize.Raise();
}

bool NxFirebaseManager::IsInitialized() {
    return *isInitialized;
}

void NxFirebaseManager::LogEvent(const std::string& name) {
    Java::CallStatic("NxFirebaseLogEvent", {name});
}

void NxFirebaseManager::LogEvent(const std::string& name, const Parameters& parameters) {
    // The three overloads go to three Java methods with names of their own; this one takes the
    // parameters as a single text.
    Java::CallStatic("NxFirebaseLogEventParams", {name, ParameterText(parameters)});
}

void NxFirebaseManager::LogEvent(const std::string& name, int value) {
    Java::CallStatic("NxFirebaseLogEventInt", {name, value});
}

void NxFirebaseManager::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    Java::CallStatic("NxFirebaseSetUserProperty", {propertyName, propertyValue});
}

bool NxFirebaseManager::IsRemoteConfigDidFetched() {
    return *isRemoteConfigDidFetched;
}

int NxFirebaseManager::GetRemoteSettingsInt(const std::string& key) {
    return Java::CallStatic<int>("NxFirebaseGetRemoteConfigInt", {key});
}

float NxFirebaseManager::GetRemoteSettingsFloat(const std::string& key) {
    return Java::CallStatic<float>("NxFirebaseGetRemoteConfigFloat", {key});
}

bool NxFirebaseManager::GetRemoteSettingsBool(const std::string& key) {
    // The Java names for a bool and a string have Fetch where those for the numbers have Get; all
    // four return the value directly.
    return Java::CallStatic<bool>("NxFirebaseFetchRemoteConfigBool", {key});
}

std::string NxFirebaseManager::GetRemoteSettingsString(const std::string& key) {
    return Java::CallStatic<std::string>("NxFirebaseFetchRemoteConfigString", {key});
}

void NxFirebaseManager::FetchInstanceId(Action<const std::string&> fetchCallback) {
    *instanceIdCallback = std::move(fetchCallback);
    // The callback is stored before this call, because the answer looks for it in the slot.
    Java::CallStatic("NxFirebaseFetchInstanceId", {ProxyCallback(&InstanceIdReceived)});
}
