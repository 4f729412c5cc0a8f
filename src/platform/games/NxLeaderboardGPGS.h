#pragma once

#include "engine/base/Action.h"
#include "engine/time/DateTime.h"
#include "platform/games/NativeRecords.h"

ENGINE_ENUM(NxLeaderboardType, CurrentPlayer = 0, Centered = 1, Top = 2);
ENGINE_ENUM(TimeScope, Today = 0, Week = 1, AllTime = 2);

struct NxScoreGPGS {
    NxScoreGPGS(const NxNativeScore& native, std::string leaderboardID);

    void ReportScore(engine::Action<bool> callback) const;

    std::string leaderboardID;
    std::int64_t value;
    engine::DateTime date;
    std::string formattedValue;
    std::string userID;
    int rank;
};

// One board of the game service. It is shared, so that it lasts until its loads have been answered.
struct NxLeaderboardGPGS : std::enable_shared_from_this<NxLeaderboardGPGS> {
    static constexpr auto DEFAULT_TITLE = "Default";
    static constexpr int DEFAULT_MAX_RANGE = 25;
    static constexpr TimeScope DEFAULT_TIME_SCOPE = TimeScope::AllTime;
    static constexpr NxLeaderboardType DEFAULT_LEADERBOARD_TYPE = NxLeaderboardType::CurrentPlayer;

    // The rows, and then the player's own score unless those are it. False when either comes back empty.
    void LoadScores(engine::Action<bool> callback);
    void LoadLocalUserScore(engine::Action<bool> callback);

    [[noreturn]] void SetRange(int /*from*/, int /*count*/) { ThrowNotImplemented(); }
    [[noreturn]] void SetUserScope(bool /*isFriendsOnly*/) { ThrowNotImplemented(); }
    [[noreturn]] void SetUserFilter(const std::vector<std::string>& /*userIDs*/) { ThrowNotImplemented(); }

    std::string id;
    std::string title = DEFAULT_TITLE;
    int maxRange = DEFAULT_MAX_RANGE;
    TimeScope timeScope = DEFAULT_TIME_SCOPE;
    NxLeaderboardType leaderboardType = DEFAULT_LEADERBOARD_TYPE;
    bool loading = false;
    std::optional<NxScoreGPGS> localUserScore;
    std::vector<NxScoreGPGS> scores;
};
