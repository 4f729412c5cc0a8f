/*
 * Builds an achievement from the service's record, working out its percentage, and passes that
 * percentage on to NxSocialGPGS when asked to report.
 */
#include "platform/games/NxAchievementGPGS.h"

#include "platform/games/NxSocialGPGS.h"

using namespace engine;

NxAchievementGPGS::NxAchievementGPGS(const NxNativeAchievement& native)
    : id(native.id), state(native.state), type(native.type), currentSteps(native.currentSteps),
      totalSteps(native.totalSteps), lastReportedDate(FromTimestamp(native.lastUpdatedTimestamp)), title(native.name),
      achievedDescription(native.description), unachievedDescription(native.description),
      points(static_cast<int>(native.xpValue)) {
    // A plain achievement is all or nothing. An incremental one at 3 of 4 steps gets 75, and 100.0
    // keeps the division from being an integer one. Without a total it stays at 0.
    if (!IsIncremental())
        percentCompleted = Completed() ? 100 : 0;
    else if (totalSteps > 0)
        percentCompleted = 100.0 * currentSteps / totalSteps;
}

void NxAchievementGPGS::ReportProgress(Action<bool> callback) const {
    if (IsIncremental())
        ThrowNotImplemented();
    NxSocialGPGS::Instance().ReportProgress(id, percentCompleted, std::move(callback));
}
