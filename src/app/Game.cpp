#include "app/Game.h"

#include "app/classes/Classes.h"
#include "engine/assets/IdentifierMap.h"
#include "engine/assets/Resources.h"
#include "engine/base/WorldLocal.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStorage.h"
#include "engine/storage/PreferenceTable.h"
#include "engine/storage/Preferences.h"
#include "platform/privacy/NxPrivacyManager.h"
#include "standins/HostOverlay.h"
#include "standins/StandIns.h"

#include <filesystem>
#include <utility>

using namespace engine;

namespace app {
namespace {

constexpr std::string_view LAUNCH_SCENE = "scenes/Launch";
WorldLocal<Ref<Texture>> icon;

WorldSettings WithContent(WorldSettings settings) {
    if (settings.contentFolder.empty())
        settings.contentFolder = Game::InstalledContent();
    return settings;
}

} // namespace

Game::Game(WorldSettings settings, Devices devices) : world(WithContent(std::move(settings)), devices) {
    RegisterGameClasses();
    standins::Install();
    SetStorageEnding(false); // a game that quit before this one on the same storage has ended
}

std::string Game::InstalledContent() {
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* place : {"content", "share/flightless"}) // in the build folder, or installed
        if (std::filesystem::exists(prefix / place / "StreamingAssets" / IdentifierMap::FILE_NAME))
            return prefix / place;
    throw std::runtime_error("the game's content is missing from " + prefix.string() + "; ./play builds it");
}

void Game::Launch() {
    NxPrivacyManager::DisableEngineAnalyticsOnLoad();
    standins::HostOverlay::Instance(); // from now on it shows the machine's notices
    Icon();
    Scene::Current().Load(LAUNCH_SCENE);
}

Ref<Texture> Game::Icon() {
    if (!*icon)
        *icon = Texture::LoadInstalled(Resources::StreamingFolder() + "/icon.png");
    return *icon;
}

void Game::SetInBackground(bool isIn) {
    if (std::exchange(isInBackground, isIn) == isIn)
        return;
    // The pause saves, and so comes after whatever is stored on the way into the background.
    if (isIn)
        Application::OnBackgroundChanged.Raise(true);
    else
        SetStorageEnding(false); // brought back after a quit that could not save: it plays on
    world.NotifyPause(isIn);
    if (!isIn)
        Application::OnBackgroundChanged.Raise(false);
}

void Game::SetFocus(bool has) {
    if (std::exchange(hasFocus, has) != has)
        world.NotifyFocus(has);
}

std::string Game::Quit() {
    SetStorageEnding(true);
    SetInBackground(true);
    world.NotifyQuit();
    ServiceData().Save(); // the services save at once, but one of theirs may still wait for a retry
    // The storage stays ending, so that what it does as it closes shares the quit's wait, until the game is brought
    // back to ask what to do about a save that failed.
    return Preferences::SaveFailure();
}

void Game::SetStorageEnding(bool isEnding) {
    const Devices& devices = world.GetDevices();
    for (PreferenceStorage* storage : {devices.preferences, devices.serviceData})
        storage->SetEnding(isEnding);
}

} // namespace app
