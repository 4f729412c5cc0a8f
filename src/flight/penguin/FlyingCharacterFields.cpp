/*
 * Binds the character's tunable fields, and those of two nested record types, to named entries,
 * and checks the values they hold. Validate tests relations between values that the flight and
 * ground code relies on, such as the sign of gravity, the order of speed limits and the gaps that
 * interpolation needs. It is const and reports through the check it is given, so it changes no
 * value.
 */
#include "flight/penguin/FlyingCharacter.h"

#include "core/effects/ParticleSystemHandler.h"
#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "flight/looks/FlyingCharacterBounceComponent.h"

#include <cmath>

using namespace engine;

namespace {

// The aiming dots and the ideal kick reckon with the rising gravity alone.
constexpr float MAX_GRAVITY_DIFFERENCE = 0.1f;

} // namespace

void FlyingCharacter::FlyingCharacterSkinInfo::Describe(Fields<FlyingCharacterSkinInfo>& fields) {
    fields.Add("skinType", &FlyingCharacterSkinInfo::skinType);
    fields.Add("skinName", &FlyingCharacterSkinInfo::skinName);
}

// The two speeds are the ends of this row's range, and Validate demands that the first be below
// the second.
void FlyingCharacter::BounceSettings::Describe(Fields<BounceSettings>& fields) {
    fields.Add("bounceItemType", &BounceSettings::bounceItemType);
    fields.Add("allowedAffectTypes", &BounceSettings::allowedAffectTypes);
    fields.Add("minBounceSpeedMaginute", &BounceSettings::minBounceSpeedMaginute);
    fields.Add("maxBounceSpeedMaginute", &BounceSettings::maxBounceSpeedMaginute);
}

// The string is the key of the entry, so renaming one cuts off content written with the old key. A
// new tunable needs a line here too, or it keeps the value it was constructed with.
void FlyingCharacter::Describe(Fields<FlyingCharacter>& fields) {
    fields.Base<BaseObject>();
    fields.Add("characterAnimation", &FlyingCharacter::characterAnimation).Required();
    fields.Add("characterAnimationCache", &FlyingCharacter::characterAnimationCache).Required();
    fields.Add("flyingCharactersSkinsInfos", &FlyingCharacter::flyingCharactersSkinsInfos);
    fields.Add("venomAnimation", &FlyingCharacter::venomAnimation).Required();
    fields.Add("venomDestroySoundName", &FlyingCharacter::venomDestroySoundName).Names("sounds");
    fields.Add("rotationTransform", &FlyingCharacter::rotationTransform).Required();
    fields.Add("penguinBoundsTransform", &FlyingCharacter::penguinBoundsTransform).Required();
    fields.Add("shadow", &FlyingCharacter::shadow);
    fields.Add("shadowBoneTransform", &FlyingCharacter::shadowBoneTransform).Required();
    fields.Add("trailsSettings", &FlyingCharacter::trailsSettings);
    fields.Add("deathSlidingFireEffectHandler", &FlyingCharacter::deathSlidingFireEffectHandler);
    fields.Add("upgradeEffectHandlers", &FlyingCharacter::upgradeEffectHandlers);
    fields.Add("deadInObstacleCameraOffset", &FlyingCharacter::deadInObstacleCameraOffset);
    fields.Add("deadInObstacleBoardOffset", &FlyingCharacter::deadInObstacleBoardOffset);
    fields.Add("bounceComponent", &FlyingCharacter::bounceComponent).Required();
    fields.Add("bounceSettings", &FlyingCharacter::bounceSettings);
    fields.Add("minGroundBounceSpeedMaginute", &FlyingCharacter::minGroundBounceSpeedMaginute);
    fields.Add("maxGroundBounceSpeedMaginute", &FlyingCharacter::maxGroundBounceSpeedMaginute);
    // Compared along x with the gap between the predicted landing point and the hole. A landing
    // nearer than this starts no early squash.
    fields.Add("distanceToHoleNotBounce", &FlyingCharacter::distanceToHoleNotBounce);
    // In seconds before the predicted landing; PrepareForLanding calls AnticipateRebound from then
    // on.
    fields.Add("timePreCollisionToStartBounce", &FlyingCharacter::timePreCollisionToStartBounce);
    fields.Add("characterCollider", &FlyingCharacter::characterCollider).Required();
    fields.Add("colliderBoneTransform", &FlyingCharacter::colliderBoneTransform).Required();
    fields.Add("notMoveableColliderBoneTransform", &FlyingCharacter::notMoveableColliderBoneTransform).Required();
    fields.Add("defaultRaycastLayerMask", &FlyingCharacter::defaultRaycastLayerMask);
    fields.Add("gravity", &FlyingCharacter::gravity);
    // Seconds over which UpdateRelaxation closes the gap to a planned position. currentRelaxTime
    // is also set to this value to mark that no glide is running.
    fields.Add("relaxFlyingTrajectoryTime", &FlyingCharacter::relaxFlyingTrajectoryTime);
    // This and the next three bound the random velocity of RandomAddOn, before the upgrade
    // multiplier is applied.
    fields.Add("xRandomLeftCorner", &FlyingCharacter::xRandomLeftCorner);
    fields.Add("xRandomRightCorner", &FlyingCharacter::xRandomRightCorner);
    fields.Add("yRandomLeftCorner", &FlyingCharacter::yRandomLeftCorner);
    fields.Add("yRandomRightCorner", &FlyingCharacter::yRandomRightCorner);
    fields.Add("excludeAnnouncedGenerateType", &FlyingCharacter::excludeAnnouncedGenerateType);
    fields.Add("startSlidingSettings", &FlyingCharacter::startSlidingSettings);
    fields.Add("startRotateSettings", &FlyingCharacter::startRotateSettings);
    fields.Add("animationRotateSettings", &FlyingCharacter::animationRotateSettings);
    // Seconds a slide takes to bring the clip from the speed of the roll back to 1.
    fields.Add("normalizeTimescaleDuration", &FlyingCharacter::normalizeTimescaleDuration);
    // While this is on, a roll does not ask to become a slide, and its direction comes from
    // debugRollingVelocity.
    fields.Add("isDebugRolling", &FlyingCharacter::isDebugRolling);
    fields.Add("debugRollingVelocity", &FlyingCharacter::debugRollingVelocity);
}

void FlyingCharacter::Validate(ContentCheck& check) const {
    const float up = GravityAccelerationUpMoving();
    const float down = GravityAccelerationDownMoving();
    // Upwards is positive, and the flight adds gravity times the frame time to the vertical speed.
    // A gravity of 0 or more would never slow a rising penguin, so it would have no peak and no
    // landing.
    check.Require(up < 0 && down < 0, "both gravities must be negative");
    // The rising gravity is the yardstick. With -10 for rising, a falling gravity of -10.5 passes,
    // since 0.5 is within 1, while -12 fails with a difference of 2.
    check.Require(std::abs(up - down) <= MAX_GRAVITY_DIFFERENCE * std::abs(up),
                  "the two gravities must be within a tenth of each other, or aimed kicks miss");

    // AnticipateRebound finds where the landing speed lies between these two, and equal limits
    // would leave no range to measure against.
    check.Require(minGroundBounceSpeedMaginute < maxGroundBounceSpeedMaginute,
                  "minGroundBounceSpeedMaginute must be below maxGroundBounceSpeedMaginute");
    for (const BounceSettings& row : bounceSettings)
        check.Require(row.minBounceSpeedMaginute < row.maxBounceSpeedMaginute,
                      "the least speed of " + EnumName(row.bounceItemType) + " must be below its greatest");

    // InitSlidingSetting works backwards here, from a distance to a factor. Between 10 and 30 a
    // distance of 20 gives 0.5, but two equal ends give no factor at all. Either end may be the
    // larger one.
    check.Require(startSlidingSettings.min.slidingDistance != startSlidingSettings.max.slidingDistance,
                  "the two sliding distances must differ, or the tutorial's slide cannot reach its mark");
    // RollingTimescaleBySpeed looks up its factor between these two velocities, so they need a gap
    // as well.
    check.Require(animationRotateSettings.min.velocity != animationRotateSettings.max.velocity,
                  "the two velocities of animationRotateSettings must differ");
    // A roll turns into a slide when its clip comes full circle, and a clip with speed 0 never
    // gets there.
    check.Require(animationRotateSettings.min.clampTimeScaleValue > 0 &&
                      animationRotateSettings.max.clampTimeScaleValue > 0,
                  "a roll's animation speed must stay above 0, or the roll never ends");
    check.Require(normalizeTimescaleDuration > 0, "normalizeTimescaleDuration must be positive");

    // Skins can be checked only against a loaded rig. A missing characterAnimation is left to its
    // Required mark in Describe.
    if (characterAnimation && characterAnimation->GetRig())
        for (const FlyingCharacterSkinInfo& skin : flyingCharactersSkinsInfos)
            check.Require(characterAnimation->GetRig()->HasSkin(skin.skinName), "the rig has no skin " + skin.skinName);
}
