#pragma once

#include "engine/base/Action.h"

#include <string>
#include <vector>

namespace engine {

class AudioDevice;
class HttpTransport;
class Platform;
class PreferenceStorage;
class WallClock;

// The outside of a world. Each has a desktop and a headless form, and must outlive the world.
struct Devices {
    WallClock* clock = nullptr;
    AudioDevice* audio = nullptr;
    PreferenceStorage* preferences = nullptr;
    PreferenceStorage* serviceData = nullptr; // see ServiceData()
    HttpTransport* http = nullptr;
    Platform* platform = nullptr;
};

struct WorldSettings {
    std::string contentFolder; // baked
    std::uint64_t seed = 1;
    int screenWidth = 2208;
    int screenHeight = 1242;
    bool isDebugBuild = false;
    // Tests and playtests hear the game's own diagnostics even when they play it as released.
    bool logsDiagnostics = false;
};

// One run of the game: the scene, the clocks, the resources and all static state begin and end with it.
// There is one at a time. The same seed, devices and input give the same game.
class World {
public:
    static constexpr float TICK = 1.0f / 60; // seconds of real time

    World(WorldSettings settings, Devices devices);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    const WorldSettings& Settings() const { return settings; }
    const Devices& GetDevices() const { return devices; }

    // Runs one frame. Drawing, if there is any, happens inside it, before the frame's destructions. At its end it
    // throws the DamagedInstall that a hook ran into, if any: the game cannot go on.
    void Tick(const Action<>& draw = {});

    // Calls back on a later frame, after the routines, unless the callback's owner is gone by then.
    void Post(Action<> callback);

    // From the host to every enabled component.
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

private:
    void DeliverPosted();

    WorldSettings settings;
    Devices devices;
    std::vector<Action<>> posted;
    std::vector<Action<>> due; // posted before this frame began
};

} // namespace engine
