#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/GUIScreenType.h"

// The base of the aiming controls: turns a touch into a kick, and knows the ideal kick at the next obstacle.
// It stands at the point that the penguin is launched from.
class KickController : public engine::Component {
public:
    struct BeatParams {
        static constexpr BeatParams Zero() { return {}; }
        engine::Vector2 Velocity() const { return engine::Direction(angle) * maxForce * forceFactor; }

        float angle = 0; // degrees: 90 is straight up, 180 level to the left
        float forceFactor = 0;
        bool isEnought = false; // to be worth a swing
        float maxForce = 0;
    };

    struct IdealAngleContainer {
        std::vector<float> angles; // radians
        bool isAllowedSpeed = false;
        float maxSpeedMagnitude = 0;
        float speedFactor = 0;
    };

    static void Describe(engine::Fields<KickController>& fields);

    bool IsAlwaysShowedIdealTrajectory() const { return isAlwaysShowedIdealTrajectory; }
    // A drag rather than a tap.
    bool IsEndedAfterTouchUp() const { return isEndedAfterTouchUp; }
    bool IsAllowedSlowMo() const { return enableSlowMoOnIdealKick; }

    float MaxForce() const { return maxForce; }
    void SetMaxForce(float force) { maxForce = force; }

    virtual void Init() {}
    virtual void SetTrajectoryActive(bool active);
    virtual void TouchStarted(GUIScreenType /*startTouchScreenType*/) {}
    virtual void TouchEnded() {}
    // The touch's two points are in screen pixels.
    virtual BeatParams UpdateTrajectory(engine::Vector3 controllerPosition, engine::Vector2 beginPouchPosition,
                                        engine::Vector2 currentPosition);
    virtual void CustomUpdate(float /*deltaTime*/, bool /*show*/) {}

    // How far, in degrees and in force factor, an aim may be from the ideal and still count as it.
    void SetSettingsInIdealPart(bool isShowed, float deltaAngle, float deltaFactor);
    // False when no kick reaches the next obstacle, even if the ideal was asked for.
    bool IsShowedIdeal() const { return showIdeal && hasIdeal; }
    void SetIsShowedIdeal(bool isShowed);
    bool IsInIdeal() const { return isInIdeal; }
    BeatParams IdealParams() const;
    float IdealAngle() const { return idealAngle; } // radians
    float IdealFactor() const { return idealFactor; }
    float DeltaAngleIdeal() const { return deltaAngleIdeal; }
    float DeltaForceFactor() const { return deltaForceFactor; }

    // Where the penguin should meet the next obstacle.
    static engine::Vector3 IdealTarget();
    // The flattest kick from the origin through a point, at nearly full force. Gravity is positive.
    static IdealAngleContainer StartHelpTrajectory(engine::Vector2 origin, engine::Vector2 neededPosition,
                                                   float minAngle, float maxForce, float gravity);
    // Both launch angles through a point, which is measured leftwards and downwards.
    static IdealAngleContainer CalculateIdealAngle(float maxForce, float factor, engine::Vector2 point, float gravity);

protected:
    // The ideal has been solved, found out of reach, or hidden.
    virtual void SetIdealInfo(const IdealAngleContainer& angleInfo);
    virtual BeatParams ParamsByTouchVector(engine::Vector2 touchStrench, float minStretch, float maxStretch) = 0;

    // The size of the penguin's rising gravity.
    static float Gravity();
    // Of the aim of the last update.
    bool IsAngleInIdeal() const;

    engine::Vector3 startPosition;
    float angle = 0; // radians
    float strength = 0;
    float ratio = 0;
    bool isInIdeal = false;
    float idealAngle = 0;
    float idealFactor = 0;

private:
    bool isAlwaysShowedIdealTrajectory = false;
    bool isEndedAfterTouchUp = false;
    bool enableSlowMoOnIdealKick = false;

    float maxForce = 0;
    bool showIdeal = false;
    bool hasIdeal = false;
    float deltaAngleIdeal = 0;
    float deltaForceFactor = 0;
};
