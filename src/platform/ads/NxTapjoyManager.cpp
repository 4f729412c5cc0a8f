/*
 * Drives the offer wall and its currency through static Java methods. Once the gate passes it,
 * Initialize starts the Java half and hands it five callbacks: four lead straight to the class's
 * events, and the one for presentations is filtered by placement first. The balance and spending
 * calls return nothing, so the game learns of amounts through those events.
 */
#include "platform/ads/NxTapjoyManager.h"

#include "platform/ads/AdvertisingSettings.h"
#include "platform/bridge/ConsentGate.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxTapjoyManager>;

ConsentGate consent;

// Presentations are reported by placement name. One for another placement is dropped, so the
// offer-wall event does not stand for other content.
void ContentDidPresent(const std::string& placementName, bool isShown) {
    if (placementName == NxTapjoySettings::Instance()->OfferwallPlacementTag())
        NxTapjoyManager::OnTapjoyOfferwallShow.Raise(isShown);
}

} // namespace

void NxTapjoyManager::SetUserConsent(bool isConsentAvailable) {
    Java::CallStatic("NxTapjoySetUserConsent", {isConsentAvailable});
    consent.Open();
}

void NxTapjoyManager::Initialize() {
    if (!consent.Pass())
        return;
    const Ref<NxTapjoySettings> settings = NxTapjoySettings::Instance();
    Java::CallStatic("NxTapjoyInit", {settings->AppKey(), settings->EnableDebug(), settings->OfferwallPlacementTag()});
    // The callbacks are told apart by their position, so keep this order in step with the Java
    // half.
    Java::CallStatic("NxTapjoySetContentForPlacementCallbacks",
                     {ProxyCallback(OnTapjoyInitialized), ProxyCallback(&ContentDidPresent),
                      ProxyCallback(OnTapjoyFinish), ProxyCallback(OnTapjoyEarnCurrency),
                      ProxyCallback(OnTapjoySpendCurrency)});
}

void NxTapjoyManager::ShowOfferwall() {
    Java::CallStatic("NxTapjoyShowContentForPlacement");
}

void NxTapjoyManager::GetCurrencyBalance() {
    Java::CallStatic("NxTapjoyGetCurrencyBalance");
}

void NxTapjoyManager::SpendCurrency(int currencyAmount) {
    Java::CallStatic("NxTapjoySpendCurrency", {currencyAmount});
}

void NxTapjoyManager::LogEvent(const Text& eventName, const Text& category, const Text& param1, const Text& param2,
                               std::optional<int> value) {
    // The four texts are sent in every call, absent ones by way of StringOrNull, so their places
    // stay fixed. The number is added only if given: four arguments without it, five with it, even
    // when it is 0.
    JavaArguments args{StringOrNull(eventName), StringOrNull(category), StringOrNull(param1), StringOrNull(param2)};
    if (value)
        args.emplace_back(*value);
    Java::CallStatic("NxTapjoyLogEvent", args);
}
