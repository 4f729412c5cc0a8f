#pragma once

#include "obstacles/capture/BaseObstacleTweener.h"
#include "obstacles/terrain/HoleObstacle.h"

class FlyingCharacter;

// The way into the hole: on to the rim, over it in a steep arc, and from there straight to the bottom.
class HoleObstacle::HoleTweener : public BaseObstacleTweener {
public:
    HoleTweener(engine::Ref<FlyingCharacter> flyingCharacter, const CollisionWithObstacleInfo& hit, float rightBorder,
                float leftBorder, engine::Curve comeInSpeedCurve, float gravity,
                engine::Action<> onStartFallInHoleAction);

    void Tweener(float deltaTime, const CustomTweenerSettings& tweenerSettings,
                 const engine::Action<>& customTweenerCallback) override;

    // The seconds that it takes to fall so far, up to half a second.
    static float ComeInHoleDuration(engine::Vector2 velocity, float inGravity, float distance);

private:
    // The straight stretch that ends the fall.
    struct FinalTween {
        engine::Vector3 from;
        float startTime = 0;
        float duration = 0;
        bool wasCollidedWithOtherBorder = false; // otherwise he has reached the bottom, and slides along it
    };

    bool TryStartFall(float deltaTime, const CustomTweenerSettings& settings);
    void StartFinalTween(const CustomTweenerSettings& settings, bool wasCollidedWithOtherBorder);
    // True when he has arrived.
    bool CalculateFallDown(float deltaTime, const CustomTweenerSettings& settings);

    engine::Ref<FlyingCharacter> currentFlyingCharacter;
    engine::Vector2 velocity;
    MoveDirection direction;
    float rightBorder;
    float leftBorder;
    float lastTweenerAngle;
    engine::Curve comeInSpeedCurve;
    float gravity;
    engine::Action<> onStartFallInHoleAction;

    std::optional<engine::Vector3> startFallPosition;
    float comeInDuration = 0;
    std::optional<FinalTween> finalTween;
};
