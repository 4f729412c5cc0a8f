#pragma once

#include "engine/math/Curve.h"
#include "flight/aiming/KickController.h"

#include <optional>

class spxProgressBar;

// An arrow that swings by itself until a touch stops it. The kick is always at full force.
class ArrowController : public KickController {
public:
    static void Describe(engine::Fields<ArrowController>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Init() override;
    void SetTrajectoryActive(bool active) override;
    void TouchStarted(GUIScreenType startTouchScreenType) override;
    void TouchEnded() override { isAllowAnimation = true; }
    void CustomUpdate(float deltaTime, bool show) override;

    // For the tutorial: it swings only across the ideal window, and every angle counts as ideal.
    bool IsOnlyInRanges() const { return isOnlyInRanges; }
    void SetIsOnlyInRanges(bool isNarrowed) { isOnlyInRanges = isNarrowed; }

protected:
    void SetIdealInfo(const IdealAngleContainer& angleInfo) override;
    BeatParams ParamsByTouchVector(engine::Vector2 touchStrench, float minStretch, float maxStretch) override;

private:
    void IdealPart();
    bool IsNarrowed() const { return isOnlyInRanges && IsShowedIdeal(); }
    // Of the half of the swing that it is in.
    const engine::Curve& SwingCurve() const { return isInDown ? downCurve : upCurve; }
    float Duration() const { return isInDown ? downDuration : upDuration; }
    float SlowDownFactor() const;
    float SwungAngle() const;

    engine::Ref<engine::Transform> tweenRotation;
    engine::Ref<engine::Transform> spxProgressBarParent;
    engine::Ref<spxProgressBar> progressBar;
    // The ends of the swing: z is in degrees above the horizontal.
    engine::Vector3 beginRotation;
    engine::Vector3 endRotation;
    float upDuration = 1;
    engine::Curve upCurve;
    float downDuration = 1;
    engine::Curve downCurve;
    float deltaAngleInTutorRanges = 5;

    bool isAllowAnimation = false;
    bool isInDown = false;
    float currentTime = 0;
    std::optional<BeatParams> lastBeatParams; // none until it has swung in this aim
    bool isOnlyInRanges = false;
    // The middle and the width of the ideal window, in degrees, once it is cut to the angles that can be kicked.
    float fakeIdealAngle = 0;
    float fullDeltaAngle = 0;
};
