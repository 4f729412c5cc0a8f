/*
 * Ends a pooled effect by itself: it waits out the lifetime, stops the particle emitters, waits
 * once more and returns the object to the pool. Enabling starts this when isOnStart is set;
 * otherwise a caller does so through StartMoveToPool.
 */
#include "core/effects/AutoReturnToPoolEffect.h"

#include "core/pools/ObjectPoolHelper.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr float RAY_BACKOFF = 100;
constexpr float RAY_LENGTH = 10000;

} // namespace

void AutoReturnToPoolEffect::Describe(Fields<AutoReturnToPoolEffect>& fields) {
    fields.Add("isOnStart", &AutoReturnToPoolEffect::isOnStart);
    fields.Add("lifeTime", &AutoReturnToPoolEffect::lifeTime);
    fields.Add("particleSystemStopBehavior", &AutoReturnToPoolEffect::particleSystemStopBehavior);
    fields.Add("beforeMoveToPoolDelay", &AutoReturnToPoolEffect::beforeMoveToPoolDelay);
    fields.Add("isMustConsiderTerrainNormalForHitEffect",
               &AutoReturnToPoolEffect::isMustConsiderTerrainNormalForHitEffect);
}

void AutoReturnToPoolEffect::OnEnable() {
    if (isMustConsiderTerrainNormalForHitEffect)
        AlignWithGround();
    if (isOnStart)
        StartMoveToPool();
}

void AutoReturnToPoolEffect::AlignWithGround() {
    Transform& transform = *GetTransform();
    const Vector2 right = (transform.Rotation() * Vector3(1, 0, 0)).XY();
    Hit2D hit[1];
    // The ray follows the effect's own right axis but starts 100 units behind it, so a surface
    // that it already touches or has entered can still be met. The effect is then turned from
    // straight up to the normal; without a hit it keeps its rotation.
    if (Physics2D::Raycast(transform.Position().XY() - right * RAY_BACKOFF, right, RAY_LENGTH, hit) > 0)
        transform.SetLocalRotation(Quaternion::AboutZ(SignedAngle({0, 1}, hit[0].normal)));
}

void AutoReturnToPoolEffect::StartMoveToPool() {
    if (IsActiveAndEnabled())
        StartRoutine(MoveToPool());
}

Routine AutoReturnToPoolEffect::MoveToPool() {
    co_await Wait::Seconds(lifeTime);
    for (const Ref<ParticleEmitter>& emitter : GetComponentsInChildren<ParticleEmitter>())
        emitter->Stop(true, particleSystemStopBehavior);
    // Leaves time for particles that the chosen stop behavior lets live on.
    co_await Wait::Seconds(beforeMoveToPoolDelay);
    ObjectPoolHelper::ReturnToPool(Owner());
}
