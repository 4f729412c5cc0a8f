/*
 * Takes the game from the shell's awakening to its first level. Awake creates the managers needed
 * before consent, Start asks for that consent with input off, and StartApplication creates the
 * rest, raises the loading events and hands over to StartFirstLevel. FinishLoading closes the
 * sequence, either at once or when the intro story ends. Until it has run, Update handles no
 * touches and advances no ramp.
 */
#include "core/shell/GameManager.h"

#include "engine/host/Application.h"
#include "engine/host/Orientation.h"
#include "level/LevelManager.h"
#include "platform/bridge/NxActivity.h"
#include "platform/bridge/NxApplicationStateRegister.h"
#include "platform/device/NxMemoryWarningManager.h"
#include "platform/device/NxVibrationManager.h"
#include "platform/privacy/NxPrivacyManager.h"
#include "platform/social/NxPromoFetchManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/story/HistoryManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/CustomGUI.h"
#include "ui/GUIManager.h"
#include "ui/sprites/spxBaseMesh.h"

using namespace engine;

void GameManager::Awake() {
    // Registers this object as the instance first. Otherwise a manager that asks for Instance()
    // while it is being created would have a second shell made on demand.
    SingletonComponent::Awake();
    NxMemoryWarningManager::RegisterMemoryWarning({this, &GameManager::MemoryWarningCallback});
    AutoRotation::Allow({Orientation::LandscapeLeft, Orientation::LandscapeRight});
    CreateManagers(preLoadedManagerTemplates);
    OnGameAwake.Raise();
}

void GameManager::OnEnable() {
    Listen(NxPrivacyManager::OnPersonalDataDeletingDetect, &GameManager::NxPrivacyManager_OnPersonalDataDeletingDetect);
    Listen(NxApplicationStateRegister::OnApplicationEnteredBackground, &GameManager::CheckSuspendEvent);
    Listen(CustomGUI::OnDebugGUI(), &GameManager::CustomGUI_OnDebugGUI);
}

void GameManager::Start() {
    GUIManager::InputDisable(this);
    // Any other answer starts nothing and leaves input disabled.
    const auto onAnswer = [this](PrivacyPluginResponse response) {
        if (response == PrivacyPluginResponse::AppInitializationAvailable)
            StartApplication();
    };
    NxPrivacyManager::Instance()->Initialize({this, onAnswer});
}

void GameManager::StartApplication() {
    CreateManagers(postLoadedManagersTemplates);
    spxBaseMesh::SetGlobalDisableRoundShift(true);
    NxApplicationStateRegister::Initialize();
    NxVibrationManager::Initialize();
    NxPromoFetchManager::Initialize();
    OnGamePreLoad.Raise();
    // Drops a ramp begun so far: with a duration of 0 AdvanceRamp returns at once, so the finish
    // callback is not called and the time scale stays where it is.
    ramp.duration = 0;
    NxActivity::SetDebugEnable(Application::IsDebugBuild());
    OnGamePostLoad.Raise();
    CheckApplicationVersion();
    TutorialManager::Instance()->InitTutorial();
    GUIManager::InputEnable(this);
    StartFirstLevel();
}

// The level is built behind the intro story, and waits for it and for any popup that greets the player.
void GameManager::StartFirstLevel() {
    // Measured before FinishLoading reports the return from the background. It is about zero when
    // the game has never been there.
    const TimeSpan absence = DateTime::Now() - LastBackgroundStateChangeTime();
    const bool isPopupDue = ProposalManager::Instance()->IsPopupWillBeShowed(absence);
    const bool isStoryShowed = StatsManager::GameStats().IsStoryShowed();
    if (isStoryShowed)
        FinishLoading();
    else
        HistoryManager::Instance()->RunHistory({this, &GameManager::FinishLoading});
    // True only when the story was seen earlier and no popup is due. A story that still has to run
    // gives false even without a popup.
    LevelManager::Instance()->InitLevel(isStoryShowed && !isPopupDue);
}

void GameManager::FinishLoading() {
    OnLoadFinished.Raise();
    CheckSuspendEvent(false);
    GameStatistics& stats = StatsManager::GameStats();
    stats.SetSessionsCount(stats.SessionsCount() + 1);
    // Set here rather than on the consent answer, so that touches and ramps in Update also wait
    // for the story.
    isPrivacyCallbackReturned = true;
}

// For good: the player's data is gone, and the game with it.
void GameManager::NxPrivacyManager_OnPersonalDataDeletingDetect() {
    // The shell is a sender of its own here, so another sender's release does not resume the game.
    PauseGame(true, this);
    GUIManager::InputDisable(this);
}
