/*
 * Builds a world with the managers of progression and drives it by raising the game's events by
 * hand. The constructor defines blank popups and settings, fills in the overrides, stores a player
 * past the tutorials and then launches. Launch spawns every manager from its override or its
 * template, so resources and preferences have to be in place before it runs. ComeBackAfter
 * launches again with the same overrides, and the tests then show the menu and close what pops up.
 */
#include "ProgressionWorld.h"

#include "core/shell/GameManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/host/Analytics.h"
#include "level/LevelManager.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/ads/NxTapdaqManager.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/analytics/NxAppsflyerManager.h"
#include "platform/analytics/NxFacebookManager.h"
#include "platform/analytics/NxFirebaseManager.h"
#include "progression/stats/StatsManager.h"
#include "ui/popups/GUIPopup.h"
#include "ui/popups/GUIPopupManager.h"

#include <algorithm>

using namespace engine;

ProgressionWorld::ProgressionWorld(const Overrides& overrides, WorldSettings settings)
    : TestWorld(std::move(settings)), overrides(overrides) {
    std::string popups;
    for (const std::string type :
         {"MoneyOffline", "BonusReward", "DailyTournamentRewardPopup", "RateUs", "OfferwallAdvice", "HistoryPopup"}) {
        Define("blank/" + type, "GUIPopup: {popupType: " + type + "}");
        // Each name is followed by a comma, the last one too, which a bracketed YAML list allows.
        popups += "blank/" + type + ", ";
    }
    Define("settings/NxTapjoySettings", "{class: NxTapjoySettings, appKey: key}"); // so that there is an offer wall
    // emplace leaves an existing key alone, so a caller's own override of any of these four
    // managers wins over the one given here.
    this->overrides.emplace("GUIPopupManager", "GUIPopupManager: {popupsTemplates: [" + popups + "]}");
    this->overrides.emplace("GUIScreenManager", "GUIScreenManager: {}");
    this->overrides.emplace("GameManager", "GameManager: {enabled: false}");
    this->overrides.emplace("LevelManager", "LevelManager: {enabled: false}");

    CustomPlayerPrefs::SetBool("is_first_hit_tutorial_finished", true);
    CustomPlayerPrefs::SetBool("is_second_hit_tutorial_finished", true);
    CustomPlayerPrefs::SetInt("matches_count", 5);
    Launch({});
}

// The order matters: consent first, then the managers as listed, then the loading events, which
// reach only listeners that already exist. The return from suspension comes last and carries the
// absence, which is zero on the first launch.
void ProgressionWorld::Launch(TimeSpan absence) {
    NxIronSourceManager::SetUserConsent(true);
    NxTapdaqManager::SetUserConsent(true);
    NxTapjoyManager::SetUserConsent(true);
    NxAppsflyerManager::SetUserConsent(true);
    NxFacebookManager::SetUserConsent(true);
    NxFirebaseManager::SetUserConsent(true);
    for (const std::string name : {"GameManager",
                                   "Scheduler",
                                   "LocalisationManager",
                                   "Interface",
                                   "PoolManager",
                                   "ParticleSystemManager",
                                   "SoundManager",
                                   "VibrationManager",
                                   "GUIScreenManager",
                                   "GUIPopupManager",
                                   "StatsManager",
                                   "TutorialManager",
                                   "HistoryManager",
                                   "BonusManager",
                                   "UpgradeManager",
                                   "BitManager",
                                   "MissionsManager",
                                   "GiftManager",
                                   "RouletteManager",
                                   "ProposalManager",
                                   "ObstacleGenerator",
                                   "LevelManager",
                                   "EggManager",
                                   "PinataManager",
                                   "DailyTournamentManager",
                                   "Services"}) {
        if (overrides.contains(name))
            Spawn(overrides.at(name));
        else
            Instantiate(Resources::Load<SceneObject>("templates/managers/" + name));
    }
    GameManager::OnGamePreLoad.Raise();
    GameManager::OnGamePostLoad.Raise();
    GameManager::OnLoadFinished.Raise();
    GameManager::OnGameSuspend.Raise(false, absence);
    Tick(5);
}

void ProgressionWorld::ComeBackAfter(double hours) {
    // Raised while the old managers still live, so that whatever they store in response is part of
    // the save.
    GameManager::OnGameSuspend.Raise(true, {});
    CustomPlayerPrefs::Save();
    Relaunch();
    devices.clock.Advance(TimeSpan::FromHours(hours));
    // Negative hours put the clock back, but the absence stops at zero: -2 moves the clock back
    // two hours and reports no time away.
    Launch(TimeSpan::FromHours(std::max(hours, 0.0)));
}

void ProgressionWorld::ShowMenu() {
    // LevelManager is disabled unless a caller overrides it, so its change of state is announced
    // here on its behalf.
    LevelManager::OnLevelStateChanged.Raise(LevelState::GameInit, LevelState::MainMenu);
    Tick(10);
}

std::vector<GUIPopupType> ProgressionWorld::ClosePopups() {
    std::vector<GUIPopupType> closed;
    // Ten at most, so that a popup that keeps coming back cannot hang the test. The types are
    // returned in the order of closing.
    while (GUIPopupManager::Instance()->IsAnyPopupShowing() && closed.size() < 10) {
        const Ref<GUIPopup> popup = GUIPopupManager::Instance()->ActivePopups().front();
        closed.push_back(popup->PopupType());
        RunFor(0.3f);
        popup->Hide();
        RunFor(0.5f);
    }
    return closed;
}

float ProgressionWorld::Coins() {
    return StatsManager::CommonStats().Coins();
}

int ProgressionWorld::CountEvents(std::string_view analyticsEvent) {
    return static_cast<int>(std::ranges::count(Analytics::RecentEvents(), analyticsEvent, &AnalyticsEvent::name));
}

std::string ProgressionWorld::ErrorsOf(const std::string& yaml) {
    // A path of its own for each call, checked/Template1 and then checked/Template2, keeps an
    // earlier template from being checked again.
    const std::string path = "checked/Template" + std::to_string(++checkedCount);
    Define(path, yaml);
    ContentCheck check;
    // Any name of a text or an effect passes, so the result doesn't depend on which of them exist.
    // An empty result means no errors.
    for (const char* kind : {"text", "effects"})
        check.SetNameTest(kind, [](std::string_view) { return true; });
    check.CheckResource(path);
    std::string errors;
    for (const std::string& error : check.Errors())
        errors += error + "\n";
    return errors;
}
