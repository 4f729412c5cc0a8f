#pragma once

#include "desktop/window/Window.h"

namespace engine {
class PreferenceStorage;
}

namespace playtest {

struct StageSettings {
    int seed = 1;
    desktop::WindowSettings window{.isOffscreen = true};
    std::string profileFolder; // without one the profile is fresh, and lasts as long as the stage
    engine::PreferenceStorage* preferences = nullptr; // in place of the profile's
};

} // namespace playtest
