#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace app {

// One run of Flightless on a given set of devices: how the program, the playtests and the tests all start it.
class Game {
public:
    // The world is empty until the launch. Without a content folder in the settings it is InstalledContent().
    Game(engine::WorldSettings settings, engine::Devices devices);

    // The baked content beside the running program. Throws when it is missing.
    static std::string InstalledContent();

    // Loads the launch scene, and the icon: a run without a window finds a damaged icon as the window would.
    static void Launch();
    // The window's icon, a loose picture of the install. Only its ends are read until its pixels are.
    static engine::Ref<engine::Texture> Icon();
    engine::World& GetWorld() { return world; }

    // Entering the background saves. These two pass on only changes.
    void SetInBackground(bool isIn);
    void SetFocus(bool has);
    bool IsInBackground() const { return isInBackground; }
    // Enters the background, then lets everything finish and save. Returns why the progress could not be saved, or
    // nothing when it was. No tick may follow, unless the save failed and the game is brought back from the background
    // to be quit again later. Until then the storage is left ending, so that the saves of its closing share the wait.
    std::string Quit();

private:
    // While the game quits, its saves share a wait of a few seconds for a profile that another program holds.
    void SetStorageEnding(bool isEnding);

    engine::World world;
    bool isInBackground = false;
    bool hasFocus = true;
};

} // namespace app
