/*
 * Carries the player's statistics through the engine's hooks: Awake builds the common statistics
 * from the component's fields and lists them, and the later hooks walk that list. Once the game
 * has loaded, it sets up the ad and analytics services and reports the start of a session. On the
 * debug GUI it draws three cheat buttons that change the same statistics.
 */
#include "progression/stats/StatsManager.h"

#include "core/shell/GameManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/host/Application.h"
#include "engine/host/ImmediateGui.h"
#include "engine/time/Time.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/analytics/NxAppsflyerManager.h"
#include "platform/analytics/NxFacebookManager.h"
#include "platform/analytics/NxFirebaseManager.h"
#include "platform/services/Deployment.h"
#include "progression/bats/BitManager.h"
#include "progression/rewards/EggManager.h"
#include "ui/CustomGUI.h"

#include <algorithm>

using namespace engine;

void StatsManager::Describe(Fields<StatsManager>& fields) {
    fields.Add("kickControlsSettings", &StatsManager::kickControlsSettings);
    fields.Add("timeServerAddress", &StatsManager::timeServerAddress);
}

// Passes when at least one entry is for the group that KickcontrollerUserGroup() gives and has a
// control other than None. An empty list fails.
void StatsManager::Validate(ContentCheck& check) const {
    const auto isUsable = [](const KickControllerByUserGroupContainer& group) {
        return group.userGroup == CommonStatistics::KickcontrollerUserGroup() && group.controlType != ControlType::None;
    };
    check.Require(std::ranges::any_of(kickControlsSettings, isUsable), "user group 0 has no control to aim with");
}

void StatsManager::Awake() {
    SingletonComponent::Awake();
    // Assigned in place before the list below takes its address, and before OnHolderAwake, which
    // so runs on the configured object.
    commonStats = CommonStatistics(kickControlsSettings, Deployment::TIME.Address(timeServerAddress));
    lifecyclesStats = {&commonStats};
    for (ILifecycle* stats : lifecyclesStats)
        stats->OnHolderAwake(*this);
}

void StatsManager::OnEnable() {
    Listen(GameManager::OnGamePostLoad, &StatsManager::GameManager_OnGamePostLoad);
    Listen(CustomGUI::OnDebugGUI(), &StatsManager::CustomGUI_OnDebugGUI);
    for (ILifecycle* stats : lifecyclesStats)
        stats->OnHolderEnable();
}

void StatsManager::OnDisable() {
    for (ILifecycle* stats : lifecyclesStats)
        stats->OnHolderDisable();
}

void StatsManager::Start() {
    for (ILifecycle* stats : lifecyclesStats)
        stats->OnHolderStart(*this);
}

void StatsManager::Update() {
    for (ILifecycle* stats : lifecyclesStats)
        stats->OnHolderUpdate(Time::DeltaTime());
}

// The services come first, so that the session event is not sent before they have been
// initialized.
void StatsManager::GameManager_OnGamePostLoad() {
    NxTapjoyManager::Initialize();
    NxAppsflyerManager::Initialize();
    NxFacebookManager::Initialize();
    NxFirebaseManager::Initialize();
    const bool isOnline = Application::NetworkReachability() != Reachability::NotReachable;
    AnalyticsStatistics::SendGameEvent(isOnline ? AnalyticsKeys::SESSION_START_INTERNET
                                                : AnalyticsKeys::SESSION_START_NOINTERNET);
}

void StatsManager::CustomGUI_OnDebugGUI() {
    if (ImmediateGui::Button({0, 0, 300, 300}, "Coins"))
        commonStats.AddCoins(100000);
    if (ImmediateGui::Button({300, 0, 300, 300}, "Add Penguin")) {
        // The index may rise to the size of the list, one past its last egg: with 5 eggs, 4
        // becomes 5 and then stays. The pending eggs are cleared by each press, even at that
        // limit.
        if (gameStats.CurrentEggIndex() < std::ssize(EggManager::Instance()->EggList()))
            gameStats.CurrentEggIndex.Add(1);
        gameStats.PendingEggsCount.Set(0);
    }
    if (ImmediateGui::Button({600, 0, 300, 300}, "All content"))
        for (const Ref<BitInfo>& bat : BitManager::Instance()->BitInfos())
            BitManager::Instance()->AddNewBit(bat->Type());
}
