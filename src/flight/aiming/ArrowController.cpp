/*
 * Swings an arrow back and forth and stops it on a touch. While the swing is allowed, each call of
 * ParamsByTouchVector moves it on by a frame's time and stores the result in lastBeatParams;
 * TouchStarted freezes that result, and TouchEnded lets the swing go on. CustomUpdate only draws.
 * The ends of the swing are set in degrees above the horizontal, while the angles handed out are
 * 180 minus that.
 */
#include "flight/aiming/ArrowController.h"

#include "core/vibration/VibrationManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "ui/sprites/spxProgressBar.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float SLOW_DOWN_REACH = 0.2f; // of the swing, to either side of the ideal

} // namespace

void ArrowController::Describe(Fields<ArrowController>& fields) {
    fields.Base<KickController>();
    fields.Add("tweenRotation", &ArrowController::tweenRotation).Required();
    fields.Add("spxProgressBarParent", &ArrowController::spxProgressBarParent).Required();
    fields.Add("progressBar", &ArrowController::progressBar).Required();
    fields.Add("beginRotation", &ArrowController::beginRotation);
    fields.Add("endRotation", &ArrowController::endRotation);
    fields.Add("upDuration", &ArrowController::upDuration);
    fields.Add("upCurve", &ArrowController::upCurve);
    fields.Add("downDuration", &ArrowController::downDuration);
    fields.Add("downCurve", &ArrowController::downCurve);
    fields.Add("deltaAngleInTutorRanges", &ArrowController::deltaAngleInTutorRanges);
}

void ArrowController::Validate(ContentCheck& check) const {
    // SwungAngle divides by these durations.
    check.Require(upDuration > 0 && downDuration > 0, "both halves of the swing must take time");
    check.Require(beginRotation.z != endRotation.z, "the two ends of the swing must differ");
}

void ArrowController::Init() {
    progressBar->Owner()->SetActive(false);
    Owner()->SetActive(false);
}

// currentTime and isInDown are kept, so a new aim takes up the swing where the last one left it.
void ArrowController::SetTrajectoryActive(bool active) {
    isAllowAnimation = active;
    lastBeatParams.reset();
    isInIdeal = false;
    if (!active) {
        isOnlyInRanges = false;
        progressBar->Owner()->SetActive(false);
    }
    KickController::SetTrajectoryActive(active);
}

// The touch that brings the arrow up does not stop it as well.
void ArrowController::TouchStarted(GUIScreenType startTouchScreenType) {
    if (startTouchScreenType != GUIScreenType::Game || !lastBeatParams)
        return;
    isAllowAnimation = false;
    VibrationManager::Instance()->PlayVibration(isInIdeal ? VibrationCustomTypes::ArrowControllerIdealKick
                                                          : VibrationCustomTypes::ArrowContollerSimpleHit);
}

void ArrowController::CustomUpdate(float, bool) {
    tweenRotation->SetLocalRotation(Quaternion::AboutZ(lastBeatParams ? lastBeatParams->angle : SwungAngle()));
}

KickController::BeatParams ArrowController::ParamsByTouchVector(Vector2, float, float) {
    // Once stopped, the same angle is handed out again, now with the third field true; if there is
    // no angle yet, the result is Zero().
    if (!isAllowAnimation)
        return lastBeatParams ? BeatParams{lastBeatParams->angle, 1, true, MaxForce()} : BeatParams::Zero();

    // One clock serves both halves: it counts up to upDuration and then back to 0, so downCurve is
    // read from right to left.
    currentTime += (isInDown ? -1 : 1) * Time::DeltaTime() * SlowDownFactor();
    isInIdeal = IsNarrowed() || IsAngleInIdeal();
    lastBeatParams = {SwungAngle(), 1, false, MaxForce()};
    if (currentTime >= Duration())
        isInDown = true;
    else if (currentTime <= 0)
        isInDown = false;
    return *lastBeatParams;
}

// Only a curve that dips below 0 around the ideal angle makes the arrow linger there.
float ArrowController::SlowDownFactor() const {
    // Maps 180 to 90 degrees onto 0 to 1: an ideal of 135 degrees gives 0.5.
    const float idealShare = (180 - idealAngle * RADIANS_TO_DEGREES) / 90;
    const float reach = isInDown ? SLOW_DOWN_REACH : -SLOW_DOWN_REACH;
    const float before = SwingCurve().Evaluate(idealShare - reach);
    const float at = SwingCurve().Evaluate(idealShare);
    const float after = SwingCurve().Evaluate(idealShare + reach);
    // The deeper the dip, the slower the arrow: a value of -0.05 gives 1 - 0.05 / 0.2, or 0.75 of
    // the normal speed.
    if (before <= 0 && at > 0)
        return 1 - Clamp01(-before / SLOW_DOWN_REACH);
    if (at <= 0 && after >= 0)
        return 1 - Clamp01(after / SLOW_DOWN_REACH);
    return 1;
}

float ArrowController::SwungAngle() const {
    float begin = beginRotation.z;
    float end = endRotation.z;
    if (IsNarrowed()) {
        // A window 20 degrees wide around 135, with 5 degrees to spare, has a reach of 15: the
        // swing runs from 60 to 30 above the horizontal, which is 120 to 150 as handed out.
        const float reach = fullDeltaAngle / 2 + deltaAngleInTutorRanges;
        begin = Clamp(180 - fakeIdealAngle + reach, 0, 90);
        end = Clamp(180 - fakeIdealAngle - reach, 0, 90);
    }
    return 180 - std::abs(Lerp(begin, end, SwingCurve().Evaluate(currentTime / Duration())));
}

void ArrowController::SetIdealInfo(const IdealAngleContainer& angleInfo) {
    KickController::SetIdealInfo(angleInfo);
    if (angleInfo.isAllowedSpeed)
        IdealPart();
    progressBar->Owner()->SetActive(angleInfo.isAllowedSpeed);
}

void ArrowController::IdealPart() {
    const float degrees = idealAngle * RADIANS_TO_DEGREES;
    // The cut can move the middle: an ideal of 170 with 15 to either side spans 155 to 180, so the
    // middle is 167.5 and the width 25.
    const float high = Clamp(degrees + DeltaAngleIdeal(), 90, 180);
    const float low = Clamp(degrees - DeltaAngleIdeal(), 90, 180);
    fakeIdealAngle = (high + low) / 2;
    fullDeltaAngle = std::abs(high - low);

    // The ring fills counter-clockwise from its top.
    progressBar->SetFillAmount(fullDeltaAngle / 360);
    // Turning by -90 brings the start of the fill from the top to 0 degrees, and half the width
    // more centres the arc there. The turn of spxProgressBarParent then adds the middle of the
    // window.
    progressBar->GetTransform()->SetLocalRotation(Quaternion::AboutZ(-90 - fullDeltaAngle / 2));
    spxProgressBarParent->SetLocalRotation(Quaternion::AboutZ(fakeIdealAngle));
}
