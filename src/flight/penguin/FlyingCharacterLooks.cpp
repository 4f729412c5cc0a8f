/*
 * Controls how the penguin looks in flight: its rotation and facing, visibility, skins, trails,
 * sliding effect and squash on impact. Many of the setters remember the last value and return
 * early when it is unchanged, so they can be called repeatedly without restarting effects.
 * Rotation and facing are tied together through penguinRotationManager, which works out both from
 * the velocity. Trails go out at once but light up through the Scheduler.
 */
#include "flight/penguin/FlyingCharacter.h"

#include "core/CustomDebug.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/looks/FlyingCharacterBounceComponent.h"
#include "level/LevelManager.h"

using namespace engine;

Ref<Transform> FlyingCharacter::GetFacePosition(ObstacleGeneral::MoveDirection direction) const {
    using Direction = ObstacleGeneral::MoveDirection;
    // The sign turns one search for the largest value into a search for either side. With markers
    // at x = 3 and x = 5, Left compares -3 with -5 and picks 3, while Right picks 5. For other
    // directions all keys are 0 and the first marker wins; with no markers the result is null.
    const float sign = direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
    const auto furthest = std::ranges::max_element(penguinBoundsTransform, {},
                                                   [&](Ref<Transform> marker) { return sign * marker->Position().x; });
    return furthest == penguinBoundsTransform.end() ? nullptr : *furthest;
}

void FlyingCharacter::UpdateCharacterZRotation(Vector2 velocity, bool isImmediatelly) {
    // An immediate update works in any state and drops the angle added up so far. A smooth one is
    // ignored outside Flying.
    if (isImmediatelly)
        penguinRotationManager.ResetRotationSmooth();
    else if (currentFlyingCharacterState != FlyingCharacterState::Flying)
        return;
    rotationTransform->SetLocalRotation(Quaternion::AboutZ(penguinRotationManager.GetNewRotationVector(velocity)));
    // Must follow GetNewRotationVector, which is what updates the flipped flag.
    SetIsFlipped(penguinRotationManager.IsFlipped());
}

void FlyingCharacter::SetIsFlipped(bool flipped) {
    if (flipped == isFlipped)
        return;
    isFlipped = flipped;
    // The two facings measure their angle from bases half a turn apart, so the sum gathered for
    // the old one can't be carried on.
    penguinRotationManager.ResetRotationSmooth();
    characterAnimation->flipX = flipped;
    venomAnimation->flipX = flipped;
    if (deathSlidingFireEffectHandler)
        deathSlidingFireEffectHandler->GetTransform()->SetLocalRotation(Quaternion::AboutZ(flipped ? 90 : 0));
}

void FlyingCharacter::SetIsPenguinVisible(bool isVisible) {
    isPenguinVisible = isVisible;
    characterAnimation->isVisible = isVisible;
}

void FlyingCharacter::SetIsShadowVisible(bool isVisible) {
    // The exchange stores the new value and yields the old one, so the shadow is touched only on a
    // change.
    if (std::exchange(isShadowVisible, isVisible) != isVisible)
        shadow.SetVisible(isVisible);
}

void FlyingCharacter::SetSortingLayer(std::string_view layerName) {
    // An unknown layer name falls back to a default-constructed layer.
    characterAnimation->sortingLayer = SortingLayer::Find(layerName).value_or(SortingLayer());
}

void FlyingCharacter::SetIsVenomSkinActive(bool isActive) {
    if (isActive == isVenomSkinActive)
        return;
    // The check above ensures that the skin was on, so the sound and the burst come only when it
    // is really lost. The burst is given the level's transform, not the penguin's.
    if (!isActive) {
        SoundManager::Instance()->PlaySound(venomDestroySoundName);
        ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::DROP_VENOM_SKIN,
                                                          GetTransform()->Position(), {},
                                                          LevelManager::Instance()->GetTransform());
    }
    isVenomSkinActive = isActive;
    characterAnimation->isVisible = !isActive;
    venomAnimation->Owner()->SetActive(isActive);
}

void FlyingCharacter::SetIsDeathSlidingEffectActive(bool isActive) {
    if (std::exchange(isDeathSlidingEffectActive, isActive) == isActive)
        return;
    // The effect is created on first need and kept for later slides. Creation can yield nothing,
    // hence the second check.
    if (!deathSlidingEffectHandler)
        deathSlidingEffectHandler = ParticleSystemManager::Instance()->CreateSystem(
            ParticleSystemKeys::FLYING_CHARACTER_SLIDE, true, GetTransform()->Position(), {}, GetTransform(),
            TransformMode::World);
    if (!deathSlidingEffectHandler)
        return;
    // The facing is passed at the start of the effect.
    if (isActive)
        deathSlidingEffectHandler->Play(true, isFlipped);
    else
        deathSlidingEffectHandler->Stop();
}

void FlyingCharacter::SetCurrentTrailType(TrailTypes type) {
    if (std::exchange(currentTrailType, type) == type)
        return;
    for (TrailEntety& trail : trailEnteties)
        trail.SetIsActive(false);
    // The pending flag keeps several changes before the callback down to one scheduled call. After
    // a change from one type to a second and then a third, a single call runs and lights the
    // third, because it reads currentTrailType only then.
    if (!std::exchange(isTrailActivationPending, true))
        Scheduler::Instance()->CallMethodWithDelay(this, {this, &FlyingCharacter::ActivateCurrentTrail}, 0);
}

void FlyingCharacter::ActivateCurrentTrail() {
    // Cleared so that the next change of type can schedule a call again.
    isTrailActivationPending = false;
    for (TrailEntety& trail : trailEnteties)
        trail.SetIsActive(trail.TrailType() == currentTrailType);
}

void FlyingCharacter::SetCurrentFlyingCharacterSkinType(FlyingCharacterSkinType type) {
    if (type == currentFlyingCharacterSkinType)
        return;
    const auto* skin = ArrayExtention::FindBy(flyingCharactersSkinsInfos, &FlyingCharacterSkinInfo::skinType, type);
    // The current type stays as it was when the skin is not listed, so a later request for the
    // same type searches again.
    if (!skin) {
        CustomDebug::Log("Cant find skin with type : " + EnumName(type));
        return;
    }
    characterAnimation->SetSkin(skin->skinName);
    currentFlyingCharacterSkinType = type;
}

// The first row that allows the type wins, so the order of the rows matters. The pointer leads
// into bounceSettings and holds only while that list is unchanged. Squash accepts the null given
// for no match.
const FlyingCharacter::BounceSettings* FlyingCharacter::BounceSettingsFor(CollisionAffectType affectType) const {
    for (const BounceSettings& row : bounceSettings)
        if (ArrayExtention::ArrayContains(row.allowedAffectTypes, affectType))
            return &row;
    return nullptr;
}

void FlyingCharacter::Squash(const BounceSettings* row, Vector2 velocity) {
    if (!row || row->bounceItemType == BounceItemType::None)
        return;
    // The speed's place between the row's two limits sets the strength: with limits of 10 and 30,
    // a velocity of (12, 16) has length 20 and gives 0.5.
    const float factor = InverseLerp(row->minBounceSpeedMaginute, row->maxBounceSpeedMaginute, velocity.Length());
    bounceComponent->StartBounce(row->bounceItemType, factor, true);
}
