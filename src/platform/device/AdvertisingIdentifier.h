#pragma once

#include "engine/base/Action.h"

#include <string>

// What advertisers may know the device by.
struct AdvertisingIdentifier {
    // Answers on a later frame.
    static void Request(engine::Action<const AdvertisingIdentifier&> callback);

    std::string identifier;
    bool isTrackingEnabled = false;
    std::string error;
};
