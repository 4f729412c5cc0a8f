/*
 * Turns the events inside the bear's clips into vibration, camera shake, effects, sounds and the
 * beat. Skeleton_OnEvent takes each event through these in turn: shake and vibration go by the
 * event's name, React goes by its BearEventType, and the sounds go by name again. Most effects are
 * built from fxTransformByType when first needed and then kept in fxByType. Upgrade effects come
 * from a small pool instead, and the one for a new bat is left to ParticleSystemManager.
 */
#include "flight/animation/BeatingCharacterAnimationCache.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/animation/EventVibration.h"
#include "flight/camera/CameraController.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

using ArrayExtention::FindBy;

void BeatingCharacterAnimationCache::Skeleton_OnEvent(const TrackEntry& entry, const ClipEvent& event) {
    // An open popup holds back the shake and the vibration, but not the effects, the sounds or the
    // beat.
    if (IsAllowedPlayProcessTaptic())
        PlayTaptic(event.name);
    // The clip's type matters only to Dust. TypeByAnimation answers None for a clip that
    // AnimationByType has not looked up yet, and Dust then gets its plain effect.
    React(EventTypeOf(event), TypeByAnimation(entry.clip));
    PlaySoundsOf(event);
}

BearEventType BeatingCharacterAnimationCache::EventTypeOf(const ClipEvent& event) const {
    const EventTypeByName* known = FindBy(eventTypeByNames, &EventTypeByName::eventName, event.name);
    return known ? known->type : EventTypes::None;
}

bool BeatingCharacterAnimationCache::IsAllowedPlayProcessTaptic() {
    return !GUIPopupManager::Instance()->IsAnyPopupShowing();
}

void BeatingCharacterAnimationCache::PlayTaptic(const std::string& eventName) const {
    if (const auto* shake = FindBy(appearShakeSettings, &ShakeByEventSettings::eventName, eventName))
        CameraController::Instance()->ShakeCamera(*shake);
    // Runs whether or not a shake was found, as the two come from separate tables.
    PlayEventVibration(VibrationSettings::Instance()->GetVibrationBearInfoByEvent(eventName));
}

void BeatingCharacterAnimationCache::React(EventTypes type, AnimationType source) {
    switch (type) {
    case EventTypes::Beat:
        // With no listener the effect is left out too. With one, the listeners run before the
        // effect starts.
        if (OnBeat.HasListeners()) {
            OnBeat.Raise();
            PlayEffect(BearFXType::Beat);
        }
        break;
    case EventTypes::Money: PlayEffect(BearFXType::Money); break;
    case EventTypes::GunShot: PlayEffect(BearFXType::GunShot); break;
    case EventTypes::Fart: PlayEffect(BearFXType::BeatFart); break;
    case EventTypes::DustMinimal:
    case EventTypes::DustDance: PlayEffect(BearFXType::DustMinimal); break;
    case EventTypes::DustSliding: PlayEffect(BearFXType::DustSliding); break;
    case EventTypes::Dust:
        PlayEffect(source == AnimationType::AppearSuperhero ? BearFXType::BeatSuperHero : BearFXType::Dust);
        break;
    case EventTypes::DustRun: // once his feet are where this frame puts them
        Scheduler::Instance()->CallMethodWithDelay(this, {this, &BeatingCharacterAnimationCache::PlayRunDust}, 0);
        break;
    case EventTypes::Joy: PlayNewBitFX(); break;
    // None and Whack end up here: they have no effect, though PlaySoundsOf may still find a sound
    // by the event's name.
    default: break;
    }
}

Ref<ParticleSystemHandler> BeatingCharacterAnimationCache::CreateEffect(BearFXType type) const {
    const FxTypeAndTransform* fx = FindBy(fxTransformByType, &FxTypeAndTransform::type, type);
    if (!fx)
        return nullptr;
    return ParticleSystemManager::Instance()->CreateSystem(fx->fxName, fx->isLooped, {}, {}, fx->transform,
                                                           fx->transformMode);
}

Ref<ParticleSystemHandler> BeatingCharacterAnimationCache::ParticleHandlerByType(BearFXType type) {
    // A reference to the map's own slot, so the assignment below stores the new handler. If
    // CreateEffect answers null, the slot stays null and the next call tries again.
    Ref<ParticleSystemHandler>& handler = fxByType[type];
    if (!handler)
        handler = CreateEffect(type);
    return handler;
}

void BeatingCharacterAnimationCache::PlayEffect(BearFXType type) {
    if (const Ref<ParticleSystemHandler> handler = ParticleHandlerByType(type))
        handler->Play();
}

void BeatingCharacterAnimationCache::PlayRunDust() {
    if (const Ref<ParticleSystemHandler> handler = ParticleHandlerByType(BearFXType::DustRun))
        handler->PlayOnce();
}

// Upgrades bought in quick succession overlap, up to a limit.
void BeatingCharacterAnimationCache::PlayUpgradeFXes() {
    const auto idle = std::ranges::find_if(upgradeEffectHandlers,
                                           [](Ref<ParticleSystemHandler> handler) { return !handler->IsPlaying(); });
    // Reuse comes before the limit, so a full pool still serves a purchase once one of its effects
    // has ended.
    if (idle != upgradeEffectHandlers.end()) {
        (*idle)->Play();
        return;
    }
    // With a limit of 4, a fifth upgrade while four effects are still playing shows nothing new.
    if (std::ssize(upgradeEffectHandlers) >= maxUpgradesFXCount)
        return;
    // Without a row for Upgrade nothing is added, which keeps nulls out of the pool; the search
    // above calls IsPlaying on every handler in it.
    if (const Ref<ParticleSystemHandler> handler = CreateEffect(BearFXType::Upgrade))
        upgradeEffectHandlers.emplace_back(handler)->Play();
}

void BeatingCharacterAnimationCache::PlayNewBitFX() const {
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::BAT_UNLOCKED,
                                                      batEffectParentTransform->Position(), {},
                                                      batEffectParentTransform, TransformMode::World);
}
