#pragma once

#include "core/singletons/SingletonComponent.h"
#include "progression/stats/Stored.h"
#include "progression/tournament/DailyTournamentRecords.h"

namespace engine {
struct HttpRequest;
struct HttpResponse;
class TextResource;
} // namespace engine
enum class LevelState : int;

// What the service's reward identifiers from minId up to, but not including, maxId pay.
struct DailyTournamentReward {
    static void Describe(engine::Fields<DailyTournamentReward>& fields);

    int minId = 0;
    int maxId = 0;
    int rewardCoinsValue = 0;
};

// The daily contest for the longest total distance: registers the player, posts the total from the menu, and pays for
// the final position.
class DailyTournamentManager : public SingletonComponent<DailyTournamentManager> {
public:
    using Board = std::vector<DailyTournamentScoreInfo>;
    // When a request ends, its Result is told whether it succeeded, and then its Completion is called.
    using Completion = engine::Action<const engine::HttpRequest&, const engine::HttpResponse&>;
    using Result = engine::Action<bool>;

    static void Describe(engine::Fields<DailyTournamentManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // For the tournament button: opens the tournament and registers the player, if that is still to do and can be
    // done. The result, whether the player is registered, comes at once unless a request has to be made.
    void EnterTournament(Result resultCallback = {});
    void TryRegisterPlayerInTournamentAndShowLeaderboard(Result resultCallback = {});
    void OpenDailyLeaderboard();
    bool CanRegisterInDailyTournament() const;
    int SecondsToOpenDailyTournament() const;
    // In the menu only: refreshes the schedule, and posts the total or asks for the final position.
    void UpdateTournamentConfig();
    void SaveDailyTournamentDistance(Result resultCallback = {});

    // Seconds, and all three 0 without a schedule. The first is negative during the pause, and the second 0 outside it.
    float CurrentTournamentRemainingTime() const;
    float TimeUntilNextTournament() const;
    int CurrentActualTournamentNumber() const;
    // The player is registered in the tournament that is running.
    bool IsDailyTournamentLeaderboardAvailable() const;

    std::optional<DailyTournamentConfig> GetDailyTournamentConfig() const;
    std::optional<DailyTournamentScoreInfo> MyScoreInfo() const { return myScoreInfo(); }
    // The room as last fetched, with the player's own distance up to date.
    std::optional<Board> LocalDailyTournamentLeaderboard() const;
    // To fill the board with.
    const Board& FakeUsers();

    const DailyTournamentPosition& TournamentPosition() const { return dailyTournamentPosition; }
    std::map<std::string, int> AvailableRewardsDictionary() const;
    int GetRewardByPosition(int position) const;
    // Pays for the final position, if there is one, and ends the registration.
    void ReceiveReward();

    // The service's five requests. An answer about a registration that has ended meanwhile counts as a failure.
    void GetDailyTournamentConfig(Completion callback, Result resultCallback);
    void RegisterPlayerInTournament(Completion callback, Result resultCallback);
    void SaveDailyTournamentScore(int score, Completion callback, Result resultCallback);
    void GetPositionInLeaderboard(std::string_view userId, std::string_view roomName, Completion callback,
                                  Result resultCallback);
    void GetDailyTournamentLeaderboard(std::string_view roomName, Completion callback, Result resultCallback);

protected:
    void OnEnable() override;

private:
    static constexpr int NO_TOURNAMENT = -1;

    // The stored schedule, and the tournament that the checked clock shows in it.
    struct ScheduledPhase {
        DailyTournamentConfig schedule;
        DailyTournamentConfig::Phase running;
    };
    // The running tournament, and the last one that the player joined (or NO_TOURNAMENT).
    struct Standing {
        DailyTournamentConfig::Phase running;
        int joined = NO_TOURNAMENT;
    };

    // Both none without a schedule, or before its start. The one place that reads the schedule against the clock.
    std::optional<ScheduledPhase> CurrentPhase() const;
    std::optional<Standing> CurrentStanding() const;
    int JoinedTournamentNumber(const DailyTournamentConfig& schedule,
                               const DailyTournamentConfig::Phase& running) const;
    bool IsRegisteredTournamentOver() const;
    bool CanJoinRunningTournament() const;
    void FinishRegistration(int tournamentNumber);
    void AskForFinalPosition(const DailyTournamentScoreInfo& registration);

    engine::HttpRequest ScoreRequest(std::string_view path, DailyTournamentScoreRequestInfo info) const;
    // `accept` stores an answer, or returns false for one that makes no sense.
    template <class Answer, class Accept>
    void Send(const engine::HttpRequest& request, Accept accept, Completion callback, Result resultCallback);

    void LevelManager_OnLevelStateChanged(LevelState previous, LevelState current);

    std::vector<DailyTournamentReward> availableRewards;
    int secondsToOpenDailyTournament = 43200;
    engine::Ref<engine::TextResource> fakeUsersFile; // CSV: nickname, distance, country, formatted value, rank

    StoredRecord<DailyTournamentConfig> config{"daily_tournament_config"};
    StoredRecord<DailyTournamentScoreInfo> myScoreInfo{"daily_tournament_score_info"};
    StoredRecord<Board> dailyTournamentLeaderboard{"daily_tournament_leaderboard"};
    // A number that is compared, never counted on.
    Stored<int> lastActualTournamentNumber{"last_actual_tournament_number",
                                           {NO_TOURNAMENT, std::numeric_limits<int>::max()}};
    DailyTournamentPosition dailyTournamentPosition;
    std::optional<Board> fakeUsers;
    int endedRegistrationsCount = 0; // tells the answers about one registration from those about the next
    bool isRegistering = false;
    std::vector<Result> registrationCallbacks;
    bool isInMenu = false;
    int feetCountedInMatch = 0;
};
