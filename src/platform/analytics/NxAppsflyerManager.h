/*
 * Call SetUserConsent before Initialize, or the start is skipped; LogEvent is the short form of
 * LogRichEvent, with its value under one fixed key.
 */
#pragma once

#include "platform/analytics/EventParameters.h"

// The bridge to the attribution service.
class NxAppsflyerManager {
public:
    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();

    static void LogEvent(const std::string& eventName, const std::string& value = {});
    static void LogRichEvent(const std::string& eventName, const std::optional<EventParameters>& parameters);
    static std::string NxAppsFlyerGetAppsFlyerUID();
};
