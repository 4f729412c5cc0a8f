/*
 * Requests go out as static calls and amounts come back as events, so add listeners before making
 * the calls. SetUserConsent comes before Initialize, which otherwise stops at its gate.
 */
#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string>

// The bridge to the offer wall and its currency.
class NxTapjoyManager {
public:
    using Text = std::optional<std::string>;

    static inline engine::Event<bool> OnTapjoyInitialized;
    // Raised only for the offer wall's own placement.
    static inline engine::Event<bool> OnTapjoyOfferwallShow;
    // With the balance.
    static inline engine::Event<int> OnTapjoyFinish;
    static inline engine::Event<int> OnTapjoyEarnCurrency;
    static inline engine::Event<int> OnTapjoySpendCurrency;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();

    // A constant: it does not tell whether an offer wall has loaded.
    static bool IsOfferwallAvailable() { return true; }
    static void ShowOfferwall();
    static void GetCurrencyBalance();
    static void SpendCurrency(int currencyAmount);
    static void LogEvent(const Text& eventName, const Text& category = {}, const Text& param1 = {},
                         const Text& param2 = {}, std::optional<int> value = {});
};
