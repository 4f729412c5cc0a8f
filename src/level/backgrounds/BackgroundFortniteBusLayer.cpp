/*
 * Flies a single tile across the screen on top of the usual parallax drift and releases particle
 * effects on the way. InitLayer works out the speed and parks the tile off the right edge; the
 * start event then lets UpdateLayer move it and run the clock. The layer asks its Background for
 * removal once the crossing time is over and the last effect has been returned, since OnDisable
 * hands back whatever is still playing.
 */
#include "level/backgrounds/BackgroundFortniteBusLayer.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/scheduling/Scheduler.h"
#include "engine/assets/ContentCheck.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "flight/camera/CameraController.h"
#include "level/backgrounds/Background.h"

using namespace engine;

void BackgroundFortniteBusLayer::Describe(Fields<BackgroundFortniteBusLayer>& fields) {
    using Self = BackgroundFortniteBusLayer;
    fields.Base<BackgroundLayer>();
    fields.Add("type", &Self::type);
    fields.Add("durationForFlying", &Self::durationForFlying);
    fields.Add("durationForStartLandingMarines", &Self::durationForStartLandingMarines);
    fields.Add("intervalForLanding", &Self::intervalForLanding);
    fields.Add("timeToDestroyPartileSystem", &Self::timeToDestroyPartileSystem);
    fields.Add("leftBorderOffset", &Self::leftBorderOffset);
    fields.Add("rightBorderOffset", &Self::rightBorderOffset);
    fields.Add("vfxMarinesAnchor", &Self::vfxMarinesAnchor).Required();
}

void BackgroundFortniteBusLayer::Validate(ContentCheck& check) const {
    BackgroundLayer::Validate(check);
    check.Require(durationForFlying > 0, "the crossing needs a duration");
}

// There is one airship, whatever the landscape asks.
void BackgroundFortniteBusLayer::InitLayer(bool) {
    // The way is the screen plus both offsets: a width of 20 with offsets of 3 and 2 in 5 seconds
    // gives 5 units a second. The division relies on Validate's demand for a duration above 0.
    additionalXSpeed = (WorldSize() + leftBorderOffset + rightBorderOffset) / durationForFlying;
    BackgroundLayer::InitLayer(false);
}

void BackgroundFortniteBusLayer::OnEnable() {
    Listen(Background::OnAdditionalLayerStartAction,
           [this](AdditionalBackgroundLayerType started) { SetShouldStart(started == type); });
}

void BackgroundFortniteBusLayer::OnDisable() {
    // ReturnEffect takes the effect out of the list, which is what ends this loop. A delayed call
    // from DropEffect that still comes later finds nothing to return.
    while (!spawnedVFXs.empty())
        ReturnEffect(spawnedVFXs.back());
}

void BackgroundFortniteBusLayer::SetTilePosition(Ref<Transform> tile, bool) {
    const float rightEdge = CameraController::ScreenToWorldPoint(Screen::Size()).x;
    tile->SetPosition(tile->Position().WithX(rightEdge + leftBorderOffset));
}

void BackgroundFortniteBusLayer::SetShouldStart(bool start) {
    // Acts on a change only, so an announcement of another type leaves an airship that has not
    // started alone.
    if (std::exchange(shouldStart, start) == start)
        return;
    if (start)
        currentFlyingDuration = 0;
    else
        GetComponentInParent<Background>()->RemoveAdditionalLayer(type);
}

void BackgroundFortniteBusLayer::UpdateLayer(Vector2 characterOffset) {
    BackgroundLayer::UpdateLayer(characterOffset);
    if (!shouldStart)
        return;

    currentFlyingDuration += Time::DeltaTime();
    GetTransform()->SetPosition(GetTransform()->Position() - Vector3(Time::DeltaTime() * additionalXSpeed, 0, 0));
    const bool hasCrossed = currentFlyingDuration >= durationForFlying;
    // After the crossing nothing new is dropped, but the layer stays until its effects have been
    // returned.
    if (hasCrossed && spawnedVFXs.empty())
        return SetShouldStart(false);
    // timeSpawnLastMarines begins at 0, so the first drop waits for both limits: a landing start
    // of 1 and an interval of 3 give a drop just after 3 seconds, while 4 and 3 give one at 4.
    if (!hasCrossed && currentFlyingDuration >= durationForStartLandingMarines &&
        currentFlyingDuration - timeSpawnLastMarines > intervalForLanding)
        DropEffect();

    // The effects take the camera's whole move, not the parallax share that the layer itself gets.
    for (const Ref<ParticleSystemHandler>& effect : spawnedVFXs)
        effect->GetTransform()->SetLocalPosition(effect->GetTransform()->LocalPosition() + characterOffset);
}

void BackgroundFortniteBusLayer::DropEffect() {
    // Noted even when no effect can be created, so that a failed try waits out the interval like a
    // real drop.
    timeSpawnLastMarines = currentFlyingDuration;
    const Ref<ParticleSystemHandler> effect =
        ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::LANDING_FORTNITE_MARINES, false,
                                                        vfxMarinesAnchor->Position(), {}, {}, TransformMode::World);
    if (!effect)
        return;
    effect->Clear();
    spawnedVFXs.push_back(effect);
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this, effect] { ReturnEffect(effect); }, timeToDestroyPartileSystem);
    effect->Play();
}

// Only while it is still ours: once returned, the instance may be playing for someone else.
void BackgroundFortniteBusLayer::ReturnEffect(Ref<ParticleSystemHandler> effect) {
    if (std::erase(spawnedVFXs, effect) > 0)
        ParticleSystemPoolHelper::ReturnToPool(effect);
}
