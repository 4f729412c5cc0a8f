/*
 * Moves and turns a captured penguin by the share of the duration that has passed, then rewinds
 * and calls back.
 */
#include "obstacles/capture/BaseObstacleTweener.h"

#include "engine/scene/Transform.h"
#include "obstacles/capture/CustomTweenerSettings.h"

#include <algorithm>
#include <cmath>

using namespace engine;

std::shared_ptr<BaseObstacleTweener> BaseObstacleTweener::GetBaseInstance(float duration) {
    return std::make_shared<BaseObstacleTweener>(duration);
}

void BaseObstacleTweener::Tweener(float deltaTime, const CustomTweenerSettings& tweenerSettings,
                                  const Action<>& customTweenerCallback) {
    time += deltaTime;
    const float progress = Progress(time, tweenerDuration);
    // Angles run from 0 to 360, so this picks the shorter way round: from 350 he turns 10 degrees
    // on to 360, not 350 back to 0.
    const Vector3 upright{0, 0, tweenerSettings.beginRotation.z > 180 ? 360.0f : 0.0f};
    tweenerSettings.affectedTransformRotation->SetEulerAngles(Lerp(tweenerSettings.beginRotation, upright, progress));
    // The end is read afresh each frame, so he follows an obstacle that moves.
    tweenerSettings.affectedTransformPosition->SetPosition(
        Lerp(tweenerSettings.beginPosition, tweenerSettings.endTransform->Position(), progress));
    if (progress < 1)
        return;
    Rewind();
    customTweenerCallback();
}

float TravelTime(float distance, float speed, float limit) {
    if (distance == 0)
        return 0;
    // A zero speed would divide by zero, so it takes the limit.
    return speed == 0 ? limit : std::min(std::abs(distance / speed), limit);
}
