/*
 * Loads a board's rows through NxSocialGPGS and, where needed, follows them with a second request
 * for the player's own score. The loading flag spans both requests, and the caller's callback runs
 * after the last one.
 */
#include "platform/games/NxLeaderboardGPGS.h"

#include "platform/games/NxSocialGPGS.h"

using namespace engine;

NxScoreGPGS::NxScoreGPGS(const NxNativeScore& native, std::string leaderboardID)
    : leaderboardID(std::move(leaderboardID)), value(native.score), date(FromTimestamp(native.timestampMillis)),
      formattedValue(native.displayScore), userID(native.playerId), rank(static_cast<int>(native.rank)) {}

void NxScoreGPGS::ReportScore(Action<bool> callback) const {
    NxSocialGPGS::Instance().ReportScore(value, leaderboardID, std::move(callback));
}

// The board must already be owned by a shared_ptr, or shared_from_this throws. The captured
// pointer then keeps it alive until the answer.
void NxLeaderboardGPGS::LoadScores(Action<bool> callback) {
    loading = true;
    const auto onLoaded = [board = shared_from_this(),
                           callback = std::move(callback)](const NxSocialGPGS::Scores& loaded) {
        // No answer and an empty list are treated alike, and the earlier rows stay.
        const bool hasRows = loaded && !loaded->empty();
        if (hasRows)
            board->scores = *loaded;
        // Here loading stays true and the callback is handed on, so its result is that of the
        // second request.
        if (hasRows && board->leaderboardType != NxLeaderboardType::CurrentPlayer)
            return board->LoadLocalUserScore(callback);
        board->loading = false;
        callback(hasRows);
    };
    NxSocialGPGS::Instance().LoadScores(id, leaderboardType, timeScope, maxRange, onLoaded);
}

void NxLeaderboardGPGS::LoadLocalUserScore(Action<bool> callback) {
    loading = true;
    const auto onLoaded = [board = shared_from_this(),
                           callback = std::move(callback)](const NxSocialGPGS::Scores& loaded) {
        const bool hasScore = loaded && !loaded->empty();
        board->loading = false;
        if (hasScore)
            board->localUserScore = loaded->front();
        callback(hasScore);
    };
    NxSocialGPGS::Instance().LoadScores(id, NxLeaderboardType::CurrentPlayer, timeScope, -1, onLoaded);
}
