/*
 * Catches the penguin in a hole and plays his fall. ChangeObstacleState gives the start animation
 * a HoleTweener, which brings him to the rim and calls StartFall as the fall begins. StartFall
 * plays the effects, raises the first event and sets a timer, which raises the second event and
 * calls Release. The timer counts from the start of the fall and does not wait for the tweener to
 * end.
 */
#include "obstacles/terrain/HoleObstacle.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "obstacles/terrain/HoleTweener.h"
#include "progression/missions/MissionType.h"

using namespace engine;

namespace {

// Negative is down. HoleTweener strengthens it for a fast penguin.
constexpr float FALL_GRAVITY = -2800;
constexpr float IN_HOLE_DELAY = 1; // seconds from the start of the fall

} // namespace

void HoleObstacleAnimationCache::PlayAnimationCollisionHole() {
    PlayAnimation(HoleAnimation::Collised);
    AddAnimation(HoleAnimation::AfterCollisionIdle, true);
}

void HoleObstacle::Describe(Fields<HoleObstacle>& fields) {
    using Self = HoleObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &Self::obstacleAnimationCache).Required();
    fields.Add("comeInFXTransform", &Self::comeInFXTransform).Required();
    fields.Add("comeInSpeedCurve", &Self::comeInSpeedCurve);
    fields.Add("rightBorderOfStartComeInTransform", &Self::rightBorderOfStartComeInTransform).Required();
    fields.Add("leftBorderOfStartComeInTransform", &Self::leftBorderOfStartComeInTransform).Required();
    fields.Add("comeInAnimationSettings", &Self::comeInAnimationSettings);
    fields.Add("targetGui", &Self::targetGui).Required();
    fields.Add("scaleAnnouncer", &Self::scaleAnnouncer);
}

void HoleObstacle::OnEnable() {
    ObstacleGeneral::OnEnable();
    // The handler is created at the first fall and then kept, so a hole that is enabled again may
    // still hold the effect of an earlier fall.
    if (foliageEffectHandler) {
        foliageEffectHandler->Stop();
        foliageEffectHandler->Clear();
    }
}

PreCalculatedCollisionWithObstacle
HoleObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const bool isHole = collisionInfo.Part() == ObjectType::ObstacleHole;
    // State None goes with a hit on the hole itself; another part leaves him Flying.
    return CreatePrecalculatedInfo(collisionInfo, {},
                                   isHole ? FlyingCharacterState::None : FlyingCharacterState::Flying, true);
}

ObstacleGeneral::InteractionSettings HoleObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    AddMissionProgress(MissionType::CatchInHoleTimes);
    if (hit.InParams.Part() != ObjectType::ObstacleHole)
        return {};

    // Each catch gets a new tweener, since it takes the velocity and the angle of the hit when it
    // is built and keeps the progress of one fall.
    comeInAnimationSettings.SetTweenerAction(std::make_shared<HoleTweener>(
        LevelManager::Instance()->CurrentFlyingCharacter(), hit.InParams,
        rightBorderOfStartComeInTransform->Position().x, leftBorderOfStartComeInTransform->Position().x,
        comeInSpeedCurve, FALL_GRAVITY, Action<>(this, &HoleObstacle::StartFall)));
    // The settings are handed out as a pointer, so they have to be a member that outlives this
    // call.
    return {.interactionWithPenguin = InteractionWithPenguinType::Prolonged,
            .startAnimationSettings = &comeInAnimationSettings};
}

void HoleObstacle::StartFall() {
    if (const Ref<ParticleSystemHandler> effect = ExploreFxHandler())
        effect->Play();
    VibrationManager::Instance()->PlayVibration(VibrationCustomTypes::ComeInHole);
    obstacleAnimationCache->PlayAnimationCollisionHole();
    OnCharacterCollisedWithHole.Raise();
    CallLater(IN_HOLE_DELAY, [this] {
        OnCharacterInHole.Raise();
        Release(CollisionAffectType::Hole, false);
    });
}

Ref<ParticleSystemHandler> HoleObstacle::ExploreFxHandler() {
    if (!foliageEffectHandler)
        foliageEffectHandler = ParticleSystemManager::Instance()->CreateSystem(
            ParticleSystemKeys::PENGUIN_UNDERGROUND_OUT, false, comeInFXTransform->Position(), {}, comeInFXTransform,
            TransformMode::World);
    return foliageEffectHandler;
}
