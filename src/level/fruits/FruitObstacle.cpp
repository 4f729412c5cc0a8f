/*
 * Gives a pooled fruit its type, its visual and its flight to the basket. Init borrows a FruitCore
 * for the type and wires that core's colliders to this obstacle; OnPush undoes both. Being hit
 * turns the colliders off, plays the cut and raises an event, upon which the ring calls FlyTo,
 * while the penguin keeps its velocity and state.
 */
#include "level/fruits/FruitObstacle.h"

#include "core/audio/SoundManager.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/tweens/TransformTweens.h"
#include "core/utility/ArrayExtention.h"
#include "core/world/BaseObjectColliderReporter.h"
#include "level/ContentManager.h"
#include "level/fruits/FruitCore.h"

using namespace engine;

void FruitObstacle::Describe(Fields<FruitObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    fields.Add("noizeRoot", &FruitObstacle::noizeRoot).Required();
    fields.Add("fruitCoreTransform", &FruitObstacle::fruitCoreTransform).Required();
    fields.Add("positionTweener", &FruitObstacle::positionTweener).Required();
    fields.Add("scaleTweener", &FruitObstacle::scaleTweener).Required();
    fields.Add("collisionAudioKeys", &FruitObstacle::collisionAudioKeys).Names("sounds");
}

void FruitObstacle::Init(FruitType fruitType, LevelType levelType) {
    currentFruitType = fruitType;
    currentFruitCore = ObjectCreator::CreateObject(
        ContentManager::Instance()->GetFruitInfoByType(fruitType).fruitTemplate, fruitCoreTransform);
    // The colliders belong to the core, so the obstacle has to adopt them and also name itself as
    // the one that handles their hits.
    SetColliderReporters(currentFruitCore->ColliderReporters());
    for (const Ref<BaseObjectColliderReporter>& reporter : currentFruitCore->ColliderReporters())
        reporter->SetColliderHandler(this);
    currentFruitCore->Init();
    // The scale tween of an earlier flight may have left another size on this pooled object.
    GetTransform()->SetLocalScale(Vector3::One());
    noizeRoot->GetComponent<TweenRotation>()->SetEndState();
    // Picks the two-argument overload of ObstacleGeneral, which the using declaration in the class
    // keeps visible.
    Init(ObjectType::FructObstacle, levelType);
}

void FruitObstacle::OnPush() {
    ObstacleGeneral::OnPush();
    // The id is emptied as it is read, so the next use of this object cannot stop a sound that is
    // no longer its own.
    SoundManager::Instance()->StopSound(std::exchange(activeCollisionSound, {}));
    // A fruit can be put away in mid-flight, and a tween left running would go on moving it in the
    // pool or in its next use.
    positionTweener->SetEnabled(false);
    scaleTweener->SetEnabled(false);
    // The colliders leave with the core, which another fruit may take next.
    SetColliderReporters({});
    if (const Ref<FruitCore> core = std::exchange(currentFruitCore, {}))
        ObjectPoolHelper::ReturnToPool(core->Owner());
}

void FruitObstacle::StandUpright() {
    // Sets the world rotation, not the local one, which cancels the turn of the parent.
    GetTransform()->SetRotation({});
}

void FruitObstacle::FlyTo(Vector3 target, Action<> onArrived) {
    positionTweener->beginPosition = GetTransform()->LocalPosition();
    // The tween works in local positions, so the world target is converted into the parent's
    // space; a change of parent during the flight would shift the goal.
    positionTweener->endPosition = GetTransform()->Parent()->InverseTransformPoint(target);
    positionTweener->SetBeginStateImmediately();
    // Only the position tween reports arrival; the scale tween runs beside it, and its end is not
    // waited for.
    positionTweener->SetEndState(0, [onArrived = std::move(onArrived)](ITweener&) { onArrived(); });
    scaleTweener->SetBeginStateImmediately();
    scaleTweener->SetEndState();
}

PreCalculatedCollisionWithObstacle
FruitObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& info) const {
    // The incoming velocity and player state are handed back as they came, so the cut does not
    // deflect the flight.
    return {info, {info.Velocity, info.PlayerState, true}};
}

ObstacleGeneral::InteractionSettings FruitObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle&) {
    // Off before the event goes out, so that the fruit on its way to the basket is not hit again.
    SetIsEnabledColliders(false);
    currentFruitCore->PlayCutFx();
    activeCollisionSound =
        SoundManager::Instance()->PlaySound(ArrayExtention::RandomObject(collisionAudioKeys, CosmeticRandom()));
    OnFruitPucked.Raise(this);
    return {.colliderDisableDuration = std::nullopt};
}
