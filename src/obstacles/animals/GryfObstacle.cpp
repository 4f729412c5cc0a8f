/*
 * Runs the vulture through a cycle of hovering, carrying and climbing away, kept in
 * currentGryfState. While hovering it copies the penguin's x; a hit on the Sky collider draws a
 * carry, hands the penguin to an anchor and starts the body's dive. The dive tween is also the
 * clock: its end calls Break, which releases the penguin and starts the climb, and the climb's end
 * returns to hovering. The object itself moves only in x after Init, while height changes are made
 * on the child body.
 */
#include "obstacles/animals/GryfObstacle.h"

#include "core/tweens/TransformTweens.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Collider2D.h"
#include "flight/camera/CameraController.h"
#include "level/LevelManager.h"
#include "obstacles/capture/CustomTweenerSettings.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float HOVER_CLEARANCE = 150;      // above the top of the screen
constexpr float END_LEVEL_CLEARANCE = 1000; // between the end of a carry and the end of the level

// The affect type tells how the penguin was carried. A new kind of carry needs a case here, or it
// is released with None.
CollisionAffectType AffectOf(GryfAnimation carry) {
    switch (carry) {
    case GryfAnimation::FlyHard: return CollisionAffectType::GryfAfterFlyHard;
    case GryfAnimation::FlyBiteOnce: return CollisionAffectType::GryfAfterBit;
    case GryfAnimation::FlyBiteTwice: return CollisionAffectType::GryfAfterFight;
    default: return CollisionAffectType::None;
    }
}

} // namespace

// Leaves the penguin square in the talons, however they were turned when he arrived.
class GryfObstacle::GryfTweener : public BaseObstacleTweener {
public:
    using BaseObstacleTweener::BaseObstacleTweener;

    void Tweener(float deltaTime, const CustomTweenerSettings& tweenerSettings,
                 const Action<>& customTweenerCallback) override {
        // Copied out of the settings so that the closure holds its own refs and does not depend on
        // tweenerSettings outliving this call.
        const Ref<Transform> rotated = tweenerSettings.affectedTransformRotation;
        const Ref<Transform> moved = tweenerSettings.affectedTransformPosition;
        BaseObstacleTweener::Tweener(deltaTime, tweenerSettings, [=] {
            customTweenerCallback();
            rotated->SetLocalRotation({});
            moved->SetLocalRotation({});
        });
    }
};

void GryfObstacle::Describe(Fields<GryfObstacle>& fields) {
    using Self = GryfObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("gryfStartAnimationSettings", &Self::gryfStartAnimationSettings);
    // Required, like the tweener and the anchors container, because the methods use these refs
    // without a null check.
    fields.Add("obstacleAnimationCache", &Self::obstacleAnimationCache).Required();
    fields.Add("positionTweener", &Self::positionTweener).Required();
    fields.Add("flyDownYCurve", &Self::flyDownYCurve);
    fields.Add("flyUpYCurve", &Self::flyUpYCurve);
    fields.Add("gryfSpeed", &Self::gryfSpeed);
    fields.Add("fallDownPositionY", &Self::fallDownPositionY);
    fields.Add("flyUpDuration", &Self::flyUpDuration);
    fields.Add("gryfBreakVelocity", &Self::gryfBreakVelocity);
    fields.Add("animationTransformAnchorsContainer", &Self::animationTransformAnchorsContainer).Required();
    fields.Add("minHoverHeight", &Self::minHoverHeight);
}

void GryfObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    check.Require(gryfSpeed > 0, "gryfSpeed must be positive, or it carries the penguin backwards");
    check.Require(gryfStartAnimationSettings.CharacterState() == FlyingCharacterState::GryfFlying,
                  "the penguin must be carried in the state GryfFlying");
    // The catch is triggered by this collider, so it has to hang on the object that keeps its
    // height and not on the body that the tween lowers.
    const Ref<Collider2D> sky = ColliderByType(ObjectType::Sky);
    check.Require(sky && !sky->GetTransform()->IsChildOf(positionTweener->GetTransform()),
                  "the Sky collider must stay up when the body dives");
    for (const auto& carry : obstacleAnimationCache->CollisionsList()) {
        const std::string name = EnumName(carry.animationType);
        check.Require(
            static_cast<bool>(animationTransformAnchorsContainer->AnchorInfoByGenerateType(carry.animationType)),
            name + " has no anchor");
        // The dive lasts exactly this long and ends in Break. With a come of 0.5 s and a carry of
        // 0.4 s, the release would be 0.1 s before the penguin arrives.
        check.Require(obstacleAnimationCache->ForcedAnimationDuration(carry.animationType) >
                          gryfStartAnimationSettings.ComeDuration(),
                      name + " ends before the penguin is in the talons");
    }
}

// On a Fruits level the vulture is a trigger whatever the base says, so both collision methods
// below leave the penguin's flight alone.
bool GryfObstacle::IsTriggerObstacle() const {
    return LevelManager::Instance()->CurrentLevelType() == LevelType::Fruits || ObstacleGeneral::IsTriggerObstacle();
}

void GryfObstacle::Init(ObjectType generateType, LevelType currentLevelType) {
    ObstacleGeneral::Init(generateType, currentLevelType);
    // The higher of two limits: with the screen top at 900 and minHoverHeight at 1200, 1050 loses
    // and it hovers at 1200.
    const float hoverHeight =
        std::max(CameraController::Instance()->TopNotZoomedPosition() + HOVER_CLEARANCE, minHoverHeight);
    GetTransform()->SetPosition({GetTransform()->Position().x, hoverHeight, 0});
}

void GryfObstacle::UpdateGryfCharacter(float deltaTime, float penguinPosition) {
    const Vector3 position = GetTransform()->Position();
    // Both Fly and FlyAway count as not hovering, so it keeps its own speed during the climb and
    // takes the penguin's x again only once ResetCharacter has run.
    const bool isHovering = currentGryfState == GryfState::None;
    // Flight goes towards smaller x, hence the minus: at a speed of 1200, a frame of 0.02 s moves
    // it 24 to the left.
    GetTransform()->SetPosition(position.WithX(isHovering ? penguinPosition : position.x - gryfSpeed * deltaTime));
}

// Uses the longest carry because the actual one is not drawn until the catch. With a speed of
// 1000, a longest carry of 4 s and the level ending at -50000, x must be greater than -45000.
bool GryfObstacle::IsAllowToUseGryf() const {
    const float longestCarry = std::abs(obstacleAnimationCache->MaxForcedAanimationDuration() * gryfSpeed);
    return LevelManager::Instance()->EndLevelPosition().x + END_LEVEL_CLEARANCE <
           GetTransform()->Position().x - longestCarry;
}

PreCalculatedCollisionWithObstacle
GryfObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    if (IsTriggerObstacle())
        return PassThrough(collisionInfo);
    // This is the velocity for after the carry, not during it; any part other than Sky gives zero.
    const Vector2 velocity = collisionInfo.Part() == ObjectType::Sky ? UpgradedVelocity(gryfBreakVelocity) : Vector2{};
    return CreatePrecalculatedInfo(collisionInfo, velocity, FlyingCharacterState::Flying, IsAllowToUseGryf());
}

ObstacleGeneral::InteractionSettings GryfObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    if (IsTriggerObstacle() || hit.InParams.Part() != ObjectType::Sky)
        return {.colliderDisableDuration = std::nullopt};

    // Drawn once and kept, since each call draws anew: the affect type, the anchor and the clip
    // must all belong to the same carry.
    const GryfAnimation carry = obstacleAnimationCache->CurrentCollisionAnimation();
    currentGryfState = GryfState::Fly;
    // Break reads the affect type from here when the dive ends, so it has to be stored before the
    // dive starts.
    lastCalcualtedInfo->OutParams.AddAffectType(AffectOf(carry));
    if (carry == GryfAnimation::FlyBiteTwice)
        obstacleAnimationCache->PlayFightFx(true);

    ObstacleAnimationCollisionSettings& capture = gryfStartAnimationSettings;
    capture.SetAffectType(AffectOf(carry));
    // The anchor depends on the carry, so these settings are filled in again at each catch.
    capture.SetPenguinParentTransform(
        animationTransformAnchorsContainer->AnchorInfoByGenerateType(carry)->GetTransform());
    capture.SetTweenerAction(std::make_shared<GryfTweener>(capture.ComeDuration()));
    PlayFlyAnimation(carry);
    return {.interactionWithPenguin = InteractionWithPenguinType::Prolonged, .startAnimationSettings = &capture};
}

// From wherever the body is now: a second catch may interrupt the climb.
void GryfObstacle::MoveBody(float toY, const Curve& curve, float duration, void (GryfObstacle::*then)()) {
    // Starting at the current local position avoids a jump when the body is still on its way up.
    positionTweener->beginPosition = positionTweener->GetTransform()->LocalPosition();
    positionTweener->endPosition = {0, toY, 0};
    positionTweener->animationCurve = curve;
    positionTweener->duration = duration;
    positionTweener->SetBeginStateImmediately();
    positionTweener->SetEndState(0, {this, [this, then](ITweener&) { (this->*then)(); }});
}

void GryfObstacle::PlayFlyAnimation(GryfAnimation collideAnimation) {
    obstacleAnimationCache->PlayFlyAnimation(collideAnimation);
    // The target is a world height but the tween works in local space: hovering at 1200 with
    // fallDownPositionY at 800 gives a local y of -400.
    MoveBody(fallDownPositionY - GetTransform()->Position().y, flyDownYCurve,
             obstacleAnimationCache->ForcedAnimationDuration(collideAnimation), &GryfObstacle::Break);
}

// Runs as the dive's end callback. The penguin is released first, and only then does the vulture
// change to its drop clip and climb.
void GryfObstacle::Break() {
    Release(lastCalcualtedInfo->OutParams.AffectType, false);
    SwitchToFlyAway();
}

void GryfObstacle::SwitchToFlyAway() {
    currentGryfState = GryfState::FlyAway;
    obstacleAnimationCache->PlayDropAnimation();
    // Local height 0 is the body's resting place, at the object's own hover height.
    MoveBody(0, flyUpYCurve, flyUpDuration, &GryfObstacle::ResetCharacter);
    VibrationManager::Instance()->PlayVibration(VibrationCustomTypes::VultureDrop);
}

void GryfObstacle::ResetCharacter() {
    currentGryfState = GryfState::None;
    obstacleAnimationCache->PlayAnimation(GryfAnimation::Idle);
}

void GryfObstacle::Reset() {
    currentGryfState = GryfState::None;
    // The tween is stopped before the body is put back, so that an unfinished dive or climb cannot
    // move it again.
    positionTweener->SetEnabled(false);
    positionTweener->GetTransform()->SetLocalPosition({});
    obstacleAnimationCache->ResetTracks();
    obstacleAnimationCache->PlayFightFx(false);
}
