#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/host/Platform.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStorage.h"
#include "engine/time/WallClock.h"

namespace engine {

// Everything a world needs to run without a machine. One set can serve several worlds in turn, like a phone on which
// the game is started again.
struct HeadlessDevices {
    Devices All() {
        return {.clock = &clock,
                .audio = &audio,
                .preferences = &preferences,
                .serviceData = &serviceData,
                .http = &http,
                .platform = &platform};
    }

    ManualClock clock;
    SilentAudio audio;
    MemoryStorage preferences;
    MemoryStorage serviceData;
    ScriptedHttp http;
    HeadlessPlatform platform;
};

} // namespace engine
