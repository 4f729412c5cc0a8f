#pragma once

#include "engine/base/Event.h"

// The bridge to a second ad network, with one interstitial. The game starts it, and shows nothing through it.
class NxTapdaqManager {
public:
    static inline engine::Event<bool> OnTapdaqInterstitialShow;
    static inline engine::Event<> OnTapdaqInterstitialFinish;
    static inline engine::Event<> OnTapdaqInterstitialClick;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();

    static bool IsInterstitialAvailable();
    static void ShowInterstitial();
};
