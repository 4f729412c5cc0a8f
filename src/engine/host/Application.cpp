/*
 * Answers questions about the running program from build constants, the current world's settings
 * and the platform among that world's devices. Whatever asks the settings or the platform needs a
 * current world.
 */
#include "engine/host/Application.h"

#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/host/Platform.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceTable.h"
#include "engine/storage/Preferences.h"

#include <malloc.h>

namespace engine {

namespace {

constexpr std::string_view DEVICE_IDENTIFIER_KEY = "device_identifier";

Platform& CurrentPlatform() {
    return *World::Current().GetDevices().platform;
}

// Whoever opens a link waits for the player to come back, and a desktop browser need never take the focus at all.
void LoseAndRegainFocus() {
    // The return is posted only after the loss has been told, so listeners cannot hear the two in
    // the wrong order.
    World::Current().Post([] {
        World::Current().NotifyFocus(false);
        World::Current().Post([] { World::Current().NotifyFocus(true); });
    });
}

} // namespace

std::string Application::Version() {
    return APPLICATION_VERSION;
}

int Application::VersionYear() {
    return APPLICATION_VERSION_YEAR;
}

std::string Application::Identifier() {
    return APPLICATION_IDENTIFIER;
}

bool Application::IsDebugBuild() {
    return World::Current().Settings().isDebugBuild;
}

bool Application::LogsDiagnostics() {
    return IsDebugBuild() || World::Current().Settings().logsDiagnostics;
}

Reachability Application::NetworkReachability() {
    return CurrentPlatform().NetworkReachability();
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        LogWarning("A link was not opened: it is not an http or https address.");
        return false;
    }
    // Comes before the attempt, so that a waiting caller also gets its focus change when no
    // browser starts. A refused address has already returned and causes none.
    LoseAndRegainFocus();
    if (CurrentPlatform().OpenUrl(std::string(url)))
        return true;
    CurrentPlatform().AddNotice("No web browser could be started.");
    return false;
}

std::vector<std::string> Application::TakeNotices() {
    return CurrentPlatform().TakeNotices();
}

void Application::Quit() {
    CurrentPlatform().SetQuitRequested(true);
}

std::size_t Application::ReservedMemory() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped apart from the main arena and counted in hblkhd, so neither number
    // is enough alone.
    return heap.arena + heap.hblkhd;
}

std::string Application::DeviceIdentifier() {
    PreferenceTable& data = ServiceData();
    // Made on the first request and saved at once, so that a later run can find it instead of
    // making another.
    if (!data.Has(DEVICE_IDENTIFIER_KEY)) {
        data.Set(DEVICE_IDENTIFIER_KEY, Guid::New().ToString());
        data.Save();
    }
    return data.Get<std::string>(DEVICE_IDENTIFIER_KEY);
}

Machine Application::GetMachine() {
    return CurrentPlatform().GetMachine();
}

std::string Application::Locale() {
    return CurrentPlatform().Locale();
}

} // namespace engine
