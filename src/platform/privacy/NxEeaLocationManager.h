#pragma once

#include "engine/base/Action.h"

// Asks the Java half whether the device is in the European Economic Area. An unknown place counts as inside.
class NxEeaLocationManager {
public:
    // Callers that ask while a request is running share its answer.
    static void RequestIsEeaLocation(engine::Action<bool> callback);
    static bool IsLocationInEeaOrUnknown();
    static bool IsLocationReceived();
};
