/*
 * Runs one trail effect, which is made hidden and then shown or stopped by SetIsActive. The wish
 * to be active is kept apart from the effect, so a new effect made after a bat change takes up
 * where the old one left off. The manager may give no effect, and the trail then only remembers
 * its flag.
 */
#include "flight/looks/TrailEntety.h"

#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "engine/scene/SceneObject.h"
#include "progression/bats/BitInfo.h"
#include "progression/bats/BitManager.h"

using namespace engine;

void TrailInGameSettings::Describe(Fields<TrailInGameSettings>& fields) {
    fields.Add("trailName", &TrailInGameSettings::trailName).Names("effects").Required();
    fields.Add("trailType", &TrailInGameSettings::trailType);
    fields.Add("isManagedByClub", &TrailInGameSettings::isManagedByClub);
    fields.Add("isLooped", &TrailInGameSettings::isLooped);
    fields.Add("isNeedClear", &TrailInGameSettings::isNeedClear);
    fields.Add("trailTransform", &TrailInGameSettings::trailTransform).Required();
    fields.Add("transformMode", &TrailInGameSettings::transformMode);
}

TrailEntety::TrailEntety(TrailInGameSettings trailSettings) : settings(std::move(trailSettings)) {
    CreateEffect();
}

void TrailEntety::SetIsActive(bool active) {
    // The flag is stored before either test, so it is kept even without an effect, and
    // CreateEffect can act on it later.
    if (std::exchange(isActive, active) == active || !trailHandler)
        return;
    trailHandler->Stop();
    // Without isNeedClear the owner stays active after the stop, which lets the particles already
    // out live to their end.
    if (active)
        Play();
    else if (settings.isNeedClear)
        trailHandler->Owner()->SetActive(false);
}

void TrailEntety::BitManager_OnBitChanged() {
    if (!settings.isManagedByClub)
        return;
    ParticleSystemPoolHelper::ReturnToPool(trailHandler);
    CreateEffect();
}

void TrailEntety::CreateEffect() {
    const Ref<BitInfo> bat = settings.isManagedByClub ? BitManager::Instance()->CurrentBitInfo() : nullptr;
    // A bat with an empty trail key, or no bat, falls back to the trail's own name.
    const std::string& name = bat && !bat->TrailKey().empty() ? bat->TrailKey() : settings.trailName;
    trailHandler = ParticleSystemManager::Instance()->CreateSystem(name, settings.isLooped, {}, {},
                                                                   settings.trailTransform, settings.transformMode);
    if (!trailHandler)
        return;
    trailHandler->Clear();
    trailHandler->Stop();
    trailHandler->Owner()->SetActive(false);
    if (isActive)
        Play();
}

void TrailEntety::Play() {
    trailHandler->Owner()->SetActive(true);
    trailHandler->Clear();
    trailHandler->Play();
}
