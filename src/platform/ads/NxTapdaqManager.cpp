/*
 * Passes consent, start and interstitial calls on to static Java methods, and gives the Java half
 * three of the class's events to raise when an interstitial is shown, finishes or is clicked.
 * Consent has to come first, because the start does nothing unless the gate passes it.
 */
#include "platform/ads/NxTapdaqManager.h"

#include "platform/ads/AdvertisingSettings.h"
#include "platform/bridge/ConsentGate.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxTapdaqManager>;

ConsentGate consent;

} // namespace

void NxTapdaqManager::SetUserConsent(bool isConsentAvailable) {
    Java::CallStatic("NxTapdaqSetUserConsent", {isConsentAvailable});
    // The gate opens for either answer; which one it was matters to the Java half.
    consent.Open();
}

void NxTapdaqManager::Initialize() {
    if (!consent.Pass())
        return;
    // The callbacks go before the start, so they are in place by the time it can report.
    Java::CallStatic("NxTapdaqSetCallbacks",
                     {ProxyCallback(OnTapdaqInterstitialShow), ProxyCallback(OnTapdaqInterstitialFinish),
                      ProxyCallback(OnTapdaqInterstitialClick)});
    const Ref<NxTapdaqSettings> settings = NxTapdaqSettings::Instance();
    Java::CallStatic("NxTapdaqInit", {settings->AppID(), settings->ClientKey(), settings->PlacementTag(),
                                      settings->IsPortrait(), settings->EnableTestMode()});
}

bool NxTapdaqManager::IsInterstitialAvailable() {
    return Java::CallStatic<bool>("NxTapdaqIsInterstitialAvailable");
}

void NxTapdaqManager::ShowInterstitial() {
    Java::CallStatic("NxTapdaqShowInterstitial");
}
