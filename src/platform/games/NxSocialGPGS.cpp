/*
 * Carries the game's requests to the Java half of the game service and turns its JSON answers into
 * achievements and scores. Activate passes on the web client id, and the rest are single calls on
 * the shared instance. Loads are asynchronous: each wraps the caller's callback in one that first
 * parses the text. Enums cross the bridge as their numbers.
 */
#include "platform/games/NxSocialGPGS.h"

#include "core/json/JsonConvert.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"
#include "platform/games/NxGPGSSettings.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxSocialGPGS>;

WorldLocal<NxSocialGPGS> instance;

NxSocialGPGS::Achievements ReadAchievements(const std::string& json) {
    const auto natives = JsonConvert::TryDeserializeObject<std::vector<NxNativeAchievement>>(json);
    // None means the text could not be read, whereas a readable empty list comes back as an empty
    // vector.
    if (!natives)
        return std::nullopt;
    return std::vector<NxAchievementGPGS>(natives->begin(), natives->end());
}

// The player's own score comes alone, any others as a list.
NxSocialGPGS::Scores ReadScores(const std::string& json, const std::string& leaderboardID, NxLeaderboardType type) {
    // Empty text alone counts as no answer. Text that does not parse ends as an empty list
    // instead, because scores is returned unfilled.
    if (json.empty())
        return std::nullopt;
    std::vector<NxScoreGPGS> scores;
    if (type == NxLeaderboardType::CurrentPlayer) {
        if (const auto native = JsonConvert::TryDeserializeObject<NxNativeScore>(json))
            scores.emplace_back(*native, leaderboardID);
    } else if (const auto natives = JsonConvert::TryDeserializeObject<std::vector<NxNativeScore>>(json)) {
        for (const NxNativeScore& native : *natives)
            scores.emplace_back(native, leaderboardID);
    }
    return scores;
}

// Any value other than Today or Week is sent as AllTime, so a number outside the enum never
// reaches Java.
int ToJava(TimeScope scope) {
    return static_cast<int>(scope == TimeScope::Today || scope == TimeScope::Week ? scope : TimeScope::AllTime);
}

} // namespace

NxSocialGPGS& NxSocialGPGS::Instance() {
    return *instance;
}

NxSocialGPGS& NxSocialGPGS::Activate() {
    CustomDebug::Log("Activate social for Android");
    const std::string& id = NxGPGSSettings::Instance()->WebClientId();
    // An empty id becomes none, which also makes IsRequestAuthCode false and GetServerAuthCode
    // return an empty string without asking Java.
    instance->webClientId = id.empty() ? std::nullopt : std::optional(id);
    instance->isActive = true;
    Java::CallStatic("NxSocialGPGSInit", {StringOrNull(instance->webClientId)});
    return *instance;
}

void NxSocialGPGS::SignOut() const {
    Java::CallStatic("NxSocialGPGSSignOut");
}

std::string NxSocialGPGS::GetServerAuthCode() const {
    return IsRequestAuthCode() ? Java::CallStatic<std::string>("NxSocialGPGSGetServerAuthCode") : "";
}

// The enum's number is what Java receives, so the numbering has to agree on both sides.
bool NxSocialGPGS::HasPermission(NxGooglePermission permission) const {
    return Java::CallStatic<bool>("NxSocialGPGSHasPermission", {static_cast<int>(permission)});
}

void NxSocialGPGS::RequestPermission(NxGooglePermission permission, Action<bool> callback) const {
    Java::CallStatic("NxSocialGPGSRequestPermission",
                     {static_cast<int>(permission), ProxyCallback(std::move(callback))});
}

void NxSocialGPGS::ReportProgress(const std::string& achievementId, double progress, Action<bool> callback) const {
    // The exact comparison suits NxAchievementGPGS, which sets a completed achievement to 100
    // outright. With 99.9 the callback gets false at once, before this function returns, and Java
    // is not called.
    if (progress == 100)
        Java::CallStatic("NxSocialGPGSUnlockAchievement", {achievementId, ProxyCallback(std::move(callback))});
    else
        callback(false);
}

void NxSocialGPGS::LoadAchievements(Action<const Achievements&> callback) const {
    // Without a callback nobody could receive the result, so no request is made.
    if (!callback)
        return;
    const Action<const std::string&> onAnswer = [callback = std::move(callback)](const std::string& json) {
        callback(ReadAchievements(json));
    };
    Java::CallStatic("NxSocialGPGSLoadAchievements", {ProxyCallback(onAnswer)});
}

void NxSocialGPGS::ShowAchievementsUI() const {
    Java::CallStatic("NxSocialGPGSShowAchievementsUI");
}

// The type and time scope are copied, so later changes to the configuration do not reach this
// board. Its id is left empty for the caller to set before loading.
std::shared_ptr<NxLeaderboardGPGS> NxSocialGPGS::CreateLeaderboard() const {
    auto board = std::make_shared<NxLeaderboardGPGS>();
    board->leaderboardType = leaderboardConfig.leaderboardType;
    board->timeScope = leaderboardConfig.timeScope;
    return board;
}

void NxSocialGPGS::ReportScore(std::int64_t score, const std::string& leaderboardId, Action<bool> callback) const {
    Java::CallStatic("NxSocialGPGSSubmitScore", {score, leaderboardId, ProxyCallback(std::move(callback))});
}

// Fills in the configuration as it stands at the time of the call.
void NxSocialGPGS::LoadScores(const std::string& leaderboardID, Action<const Scores&> callback) const {
    LoadScores(leaderboardID, leaderboardConfig.leaderboardType, leaderboardConfig.timeScope,
               leaderboardConfig.rowCount, std::move(callback));
}

void NxSocialGPGS::LoadScores(const std::string& leaderboardID, NxLeaderboardType leaderboardType, TimeScope timeScope,
                              int rowCount, Action<const Scores&> callback) const {
    if (!callback)
        return;
    // The score records do not name their board, so the id is captured to be put on each score,
    // and the type to tell a single record from a list. Both are captured by value because the
    // answer may come after this call has returned.
    const Action<const std::string&> onAnswer = [callback = std::move(callback), leaderboardID,
                                                 leaderboardType](const std::string& json) {
        callback(ReadScores(json, leaderboardID, leaderboardType));
    };
    Java::CallStatic("NxSocialGPGSLoadScores", {leaderboardID, static_cast<int>(leaderboardType), ToJava(timeScope),
                                                rowCount, ProxyCallback(onAnswer)});
}

void NxSocialGPGS::ShowLeaderboardUI() const {
    Java::CallStatic("NxSocialGPGSShowLeaderboardUI");
}
