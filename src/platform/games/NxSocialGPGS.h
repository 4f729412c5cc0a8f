/*
 * Gives the game one object through which to reach the phone's game service. Activate prepares
 * that object and Instance returns the same one. Achievements and scores arrive through callbacks,
 * either as lists or stored in a leaderboard, which carries out its own loads by calling back into
 * this class.
 */
#pragma once

#include "platform/games/NxAchievementGPGS.h"
#include "platform/games/NxLeaderboardGPGS.h"
#include "platform/games/NxLocalUserGPGS.h"

// The values are sent to Java as numbers, so they must not be renumbered on this side alone.
ENGINE_ENUM(NxGooglePermission, Profile = 0, DriveAppFolder = 1, GamesLite = 2);

// Defaults for score requests that do not name a type, scope or row count; the first two also go
// into new boards.
struct LeaderboardConfiguration {
    NxLeaderboardType leaderboardType = NxLeaderboardGPGS::DEFAULT_LEADERBOARD_TYPE;
    TimeScope timeScope = NxLeaderboardGPGS::DEFAULT_TIME_SCOPE;
    int rowCount = NxLeaderboardGPGS::DEFAULT_MAX_RANGE;
};

// The bridge to a phone's game service: sign-in, achievements and leaderboards. The game does not activate it.
class NxSocialGPGS {
public:
    // None when the service had no answer.
    using Achievements = std::optional<std::vector<NxAchievementGPGS>>;
    using Scores = std::optional<std::vector<NxScoreGPGS>>;

    static NxSocialGPGS& Instance();
    static NxSocialGPGS& Activate();
    // Set by Activate. SignOut does not clear it, so it says nothing about whether a player is
    // signed in.
    bool IsActive() const { return isActive; }

    NxLocalUserGPGS& LocalUser() const { return NxLocalUserGPGS::Instance(); }
    void SignOut() const;
    // True once Activate has found a web client id that is not empty.
    bool IsRequestAuthCode() const { return webClientId.has_value(); }
    // Empty without a web client.
    std::string GetServerAuthCode() const;
    bool HasPermission(NxGooglePermission permission) const;
    // The answer comes through the callback; HasPermission asks for the present state and returns
    // it directly.
    void RequestPermission(NxGooglePermission permission, engine::Action<bool> callback) const;

    NxAchievementGPGS CreateAchievement() const { return {}; }
    // Only 100 per cent can be reported.
    void ReportProgress(const std::string& achievementId, double progress, engine::Action<bool> callback) const;
    void LoadAchievements(engine::Action<const Achievements&> callback) const;
    // The same request as LoadAchievements, since an achievement already carries its description.
    void LoadAchievementDescriptions(engine::Action<const Achievements&> callback) const {
        LoadAchievements(std::move(callback));
    }
    void ShowAchievementsUI() const;

    std::shared_ptr<NxLeaderboardGPGS> CreateLeaderboard() const;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, engine::Action<bool> callback) const;
    void LoadScores(const std::string& leaderboardID, engine::Action<const Scores&> callback) const;
    void LoadScores(const std::string& leaderboardID, NxLeaderboardType leaderboardType, TimeScope timeScope,
                    int rowCount, engine::Action<const Scores&> callback) const;
    // The rows are stored in the board itself, and the callback tells whether the load brought
    // any.
    void LoadScores(NxLeaderboardGPGS& board, engine::Action<bool> callback) const {
        board.LoadScores(std::move(callback));
    }
    // Stays true through the follow-up request for the player's own score, not just until the rows
    // arrive.
    bool GetLoading(const NxLeaderboardGPGS& board) const { return board.loading; }
    void ShowLeaderboardUI() const;

    // The Java half has none of these, and their callbacks are never called.
    void IncrementAchievement(std::string_view /*achievementId*/, int /*steps*/, const engine::Action<bool>&) const {}
    void LoadUsers(const std::vector<std::string>& /*userIDs*/,
                   const engine::Action<const std::vector<NxUserProfileGPGS>&>&) const {}
    void Authenticate(NxLocalUserGPGS&, const engine::Action<bool>&) const {}
    void Authenticate(NxLocalUserGPGS&, const engine::Action<bool, const std::string&>&) const {}
    void LoadFriends(NxLocalUserGPGS&, const engine::Action<bool>&) const {}

    // Read when a request or a board is made, so a change affects later ones and not those under
    // way.
    LeaderboardConfiguration leaderboardConfig;

private:
    // None until Activate runs, and after it too if the settings hold no id.
    std::optional<std::string> webClientId;
    bool isActive = false;
};
