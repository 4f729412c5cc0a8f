#include "core/shell/GameManager.h"

#include "core/CustomDebug.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "engine/host/Application.h"
#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "ui/sizing/ScreenDimensions.h"
#include "ui/sizing/spxSystem.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* APPLICATION_VERSION_KEY = "application_version";
constexpr const char* LAST_BACKGROUND_STATE_CHANGE_TIME_KEY = "last_background_state_change_time";

} // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("preLoadedManagerTemplates", &GameManager::preLoadedManagerTemplates);
    fields.Add("postLoadedManagersTemplates", &GameManager::postLoadedManagersTemplates);
    fields.Add("prefsForClear", &GameManager::prefsForClear);
    fields.Add("resetPrefs", &GameManager::resetPrefs);
}

float GameManager::GameMultiplier() {
    return spxSystem::IsRetina() ? 1 : 2;
}

float GameManager::DefaultCameraZoom() {
    const float height = Screen::Size().y / ScreenDimensions::Size().y;
    const float width = Screen::Size().x / ScreenDimensions::Size().x;
    return height >= 1 ? std::max(width, height) : std::min(width, height);
}

void GameManager::CreateManagers(const Templates& templates) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (templates[i])
            Instantiate(templates[i], GetTransform())->GetTransform()->SetLocalScale(Vector3::One());
        else
            CustomDebug::LogErrorFormat("Manager template in GameManager by index {0} is empty!", {std::to_string(i)});
    }
}

void GameManager::CheckApplicationVersion() {
    const std::string stored = CustomPlayerPrefs::GetString(APPLICATION_VERSION_KEY);
    if (stored == Application::Version())
        return;
    if (!stored.empty())
        for (const std::string& key : prefsForClear)
            if (CustomPlayerPrefs::HasKey(key))
                CustomPlayerPrefs::DeleteKey(key);
    CustomPlayerPrefs::SetString(APPLICATION_VERSION_KEY, Application::Version());
    if (!stored.empty())
        OnApplicationVersionChanged.Raise();
}

DateTime GameManager::LastBackgroundStateChangeTime() const {
    return CustomPlayerPrefs::GetDateTime(LAST_BACKGROUND_STATE_CHANGE_TIME_KEY, DateTime::Now());
}

void GameManager::SetLastBackgroundStateChangeTime(DateTime time) {
    CustomPlayerPrefs::SetDateTime(LAST_BACKGROUND_STATE_CHANGE_TIME_KEY, time);
}

void GameManager::CheckSuspendEvent(bool isEnteredBackground) {
    const DateTime now = DateTime::Now();
    const TimeSpan span = std::max(now - LastBackgroundStateChangeTime(), TimeSpan{});
    if (isEnteredBackground)
        OnGameSuspend.Raise(true, span);
    else
        StartRoutine(CallInNextFrame([span] { OnGameSuspend.Raise(false, span); }));
    SetLastBackgroundStateChangeTime(now);
}

Routine GameManager::CallInNextFrame(Action<> callback) {
    co_await Wait::EndOfFrame();
    callback();
}

void GameManager::MemoryWarningCallback() {
    OnGameMemoryWarning.Raise();
    CustomPlayerPrefs::Save();
}

void GameManager::ResetPrefs() {
    if (!resetPrefs.empty())
        CustomPlayerPrefs::DeleteAll();
}

void GameManager::OnApplicationPause(bool isPaused) {
    if (isPaused)
        CustomPlayerPrefs::Save();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    OnGameFocus.Raise(hasFocus);
}

void GameManager::OnApplicationQuit() {
    OnGameUnload.Raise();
    CustomPlayerPrefs::Save();
}

void GameManager::CustomGUI_OnDebugGUI() {
    if (!ImmediateGui::Button({0, 300, 300, 300}, "Suspend"))
        return;
    OnGameSuspend.Raise(true, {});
    OnGameSuspend.Raise(false, TimeSpan::FromSeconds(60));
}
