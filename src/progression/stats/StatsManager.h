/*
 * Gives the rest of the game one way to the player's three groups of statistics, through static
 * getters that go to the single instance.
 */
#pragma once

#include "core/singletons/SingletonComponent.h"
#include "progression/stats/AnalyticsStatistics.h"
#include "progression/stats/CommonStatistics.h"
#include "progression/stats/GameStatistics.h"

// The player's lasting state: StatsManager::CommonStats().AddCoins(50).
class StatsManager : public SingletonComponent<StatsManager> {
public:
    using AnalyticsStatistics = ::AnalyticsStatistics;
    using CommonStatistics = ::CommonStatistics;
    using GameStatistics = ::GameStatistics;

    static void Describe(engine::Fields<StatsManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // These getters hand out references into the instance, so it must exist before they are
    // called.
    static AnalyticsStatistics& AnalyticsStats() { return Instance()->analyticsStats; }
    static CommonStatistics& CommonStats() { return Instance()->commonStats; }
    static GameStatistics& GameStats() { return Instance()->gameStats; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void GameManager_OnGamePostLoad();
    void CustomGUI_OnDebugGUI();

    std::vector<KickControllerByUserGroupContainer> kickControlsSettings;
    std::string timeServerAddress; // empty for the one on this machine

    AnalyticsStatistics analyticsStats;
    // Replaced in Awake by one built from the two settings above.
    CommonStatistics commonStats;
    GameStatistics gameStats;
    // Points at members of this object and owns nothing; empty until Awake fills it.
    std::vector<ILifecycle*> lifecyclesStats;
};
