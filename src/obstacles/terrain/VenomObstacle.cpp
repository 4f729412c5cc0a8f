/*
 * Swallows a penguin that hits the puddle, carries him along under the sand and lets him out at
 * the far end. A hit sets the bone back to its start, chooses the speeds and starts the dive. When
 * the dive time is over, isActiveBone lets Update move the bone frame by frame, with the bulge and
 * the trail following it. Once the bone has covered the puddle's length, Surface stops the ride
 * and releases him. Travel is to the left, so the speeds and the puddle's distance are negative.
 */
#include "obstacles/terrain/VenomObstacle.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/utility/TransformExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"
#include "obstacles/capture/BaseObstacleTweener.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float MAX_DIVE_DURATION = 0.2f;
constexpr float TRAIL_DEPTH = -100; // the sand only heaves while he is deeper than this
// Added to a negative distance, so it brings the border back towards the start: a puddle of -500
// gives an offset of -490.
constexpr float FAR_BORDER_INSET = 10;

} // namespace

void VenomObstacleAnimationCache::OnEnable() {
    BaseObstacleAnimationCache::OnEnable();
    PlayFx(VenomFx::Blumb);
}

void VenomObstacleAnimationCache::PlayTrail(bool isEnabled) {
    const Ref<ParticleSystemHandler> trail = ParticleHandlerByType(VenomFx::Trail);
    // A cache without a trail effect is accepted, and the call then does nothing.
    if (!trail)
        return;
    if (!isEnabled)
        return trail->Stop();
    trail->GetTransform()->SetLocalScale(Vector3::One());
    trail->Play();
}

// The names are strings of their own, so renaming a member in C++ leaves the registered name as it
// was, odd spellings included.
void VenomObstacle::Describe(Fields<VenomObstacle>& fields) {
    using Self = VenomObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCacheComePart", &Self::obstacleAnimationCacheComePart).Required();
    fields.Add("obstacleAnimationCacheOutPart", &Self::obstacleAnimationCacheOutPart).Required();
    fields.Add("obstacleAnimationCacheGround", &Self::obstacleAnimationCacheGround).Required();
    fields.Add("sandAnimationParent", &Self::sandAnimationParent).Required();
    fields.Add("endVenomPuddleObject", &Self::endVenomPuddleObject).Required();
    fields
        .Add("animationsBeginVenomPuddleOffsetsAnchorsContainer",
             &Self::animationsBeginVenomPuddleOffsetsAnchorsContainer)
        .Required();
    fields.Add("minSpeenInPuddle", &Self::minSpeenInPuddle);
    fields.Add("maxSpeenInPuddle", &Self::maxSpeenInPuddle);
    fields.Add("pinguinReferenceMaxSpeed", &Self::pinguinReferenceMaxSpeed);
    fields.Add("minSpeedAfterVenomPuddle", &Self::minSpeedAfterVenomPuddle);
    fields.Add("maxSpeedAfterVenomPuddle", &Self::maxSpeedAfterVenomPuddle);
    fields.Add("yPositionInVenomPuddle", &Self::yPositionInVenomPuddle);
    fields.Add("scaleByDepth", &Self::scaleByDepth);
    fields.Add("depth", &Self::depth);
    fields.Add("minDepth", &Self::minDepth);
    fields.Add("boneInitTransform", &Self::boneInitTransform).Required();
    fields.Add("comeInAnimationSettings", &Self::comeInAnimationSettings);
    fields.Add("initialVenomPuddleDepth", &Self::initialVenomPuddleDepth);
    fields.Add("speedReflectionTime", &Self::speedReflectionTime);
}

void VenomObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    RequireOutPositions(check, {ObjectType::ObstacleVenom});
    // A bone with no speed would never reach the far end, and Surface would never be called.
    check.Require(minSpeenInPuddle > 0 && maxSpeenInPuddle > 0, "the speeds in the puddle must be positive");
    // Update divides by this distance, and the bone only moves left once it has its puddle speed.
    check.Require(VenomPuddleDistance() < 0, "the far end must lie to the left");
    // MoveBone moves this transform, so a penguin attached to another one would not be carried
    // along.
    check.Require(BoneTransform() == comeInAnimationSettings.PenguinParentTransform(),
                  "the penguin must dive to the bone");
}

void VenomObstacle::Init(ObjectType generateType, LevelType currentLevelType) {
    ObstacleGeneral::Init(generateType, currentLevelType);
    // Has an effect only if the trail was still on. The zero scale on the next line hides the
    // bulge in both cases.
    SetIsVenomPuddleTrailEffectActive(false);
    sandAnimationParent->GetTransform()->SetLocalScale({});
    BoneTransform()->SetPosition({boneInitTransform->Position().x, initialVenomPuddleDepth, 0});
    endVenomPuddleObject->SetActive(false);
    isActiveBone = false;
}

Ref<Transform> VenomObstacle::BoneTransform() const {
    return animationsBeginVenomPuddleOffsetsAnchorsContainer->AnchorInfoByGenerateType(ObjectType::ObstacleVenom)
        ->GetTransform();
}

Vector3 VenomObstacle::VenomPuddleEndPositionInWorldSpace() const {
    return endVenomPuddleObject->GetTransform()->Position();
}

// With the obstacle at x 100 and the end object at -400 this gives -500.
float VenomObstacle::VenomPuddleDistance() const {
    return VenomPuddleEndPositionInWorldSpace().x - GetTransform()->Position().x;
}

// Only the horizontal speed counts, in either direction: with a reference of 800, a speed of -400
// gives 0.5.
float VenomObstacle::Vigour(Vector2 inVelocity) const {
    return InverseLerp(0, pinguinReferenceMaxSpeed, std::abs(inVelocity.x));
}

PreCalculatedCollisionWithObstacle
VenomObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    // Parts other than the puddle itself send him off with no velocity.
    if (collisionInfo.Part() != ObjectType::ObstacleVenom)
        return Leave(collisionInfo, {});
    // The settings hold x as a positive number and the sign is turned on return. Between {300,
    // 400} and {500, 800}, a vigour of 0.5 gives {400, 600}, and he leaves with {-400, 600}.
    const Vector2 speed = Lerp(minSpeedAfterVenomPuddle, maxSpeedAfterVenomPuddle, Vigour(collisionInfo.Velocity));
    return Leave(collisionInfo, {-speed.x, speed.y});
}

// Measures from the point of the hit to the bone, so the bone must be back at its start before
// this is called. The height matters only for a penguin in flight, and then the longer of the two
// times is taken.
float VenomObstacle::DiveDuration(const CollisionWithObstacleInfo& hit) const {
    const Vector3 way = BoneTransform()->Position() - hit.Collision.point;
    const float across = TravelTime(way.x, hit.Velocity.x, MAX_DIVE_DURATION);
    if (hit.PlayerState != FlyingCharacterState::Flying)
        return across;
    return std::max(across, TravelTime(way.y, hit.Velocity.y, MAX_DIVE_DURATION));
}

ObstacleGeneral::InteractionSettings VenomObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    if (hit.InParams.Part() != ObjectType::ObstacleVenom)
        return {};

    // A penguin who was knocked back may dive a second time.
    BoneTransform()->SetPosition({boneInitTransform->Position().x, initialVenomPuddleDepth, 0});
    timer = 0;
    // A penguin moving right starts from 0, so the bone is never carried backwards: 120 becomes 0,
    // while -300 stays.
    beginSpeed = std::min(hit.InParams.Velocity.x, 0.0f);
    speedInPuddle = -Lerp(minSpeenInPuddle, maxSpeenInPuddle, Vigour(hit.InParams.Velocity));

    comeInAnimationSettings.SetCharacterState(FlyingCharacterState::None);
    comeInAnimationSettings.SetComeDuration(DiveDuration(hit.InParams));
    // Until the dive is over the bone has to stay where it is, because it is the point he is
    // diving to. Update does nothing before this flag is set.
    CallLater(comeInAnimationSettings.ComeDuration(), [this] { isActiveBone = true; });
    obstacleAnimationCacheComePart->PlayCollideAnimation(VenomAnimation::Collision);
    return {.interactionWithPenguin = InteractionWithPenguinType::Prolonged,
            .startAnimationSettings = &comeInAnimationSettings};
}

void VenomObstacle::PostCollideIteraction(const PreCalculatedCollisionWithObstacle& hit,
                                          const InteractionSettings& settings) {
    ObstacleGeneral::PostCollideIteraction(hit, settings);
    obstacleAnimationCacheComePart->PlayOnceFx(VenomFx::ComeIn);
    endVenomPuddleObject->SetActive(true);
    SetLeftBorderOffset(VenomPuddleDistance() + FAR_BORDER_INSET);
    SoundManager::Instance()->PlaySound(AudioKeys::VENOM_IN);
}

void VenomObstacle::Update() {
    if (!isActiveBone)
        return;
    // Starts the sound again whenever it has run out. The guid is kept so that Surface can stop
    // it.
    if (!SoundManager::Instance()->IsPlaybackActive(venomUnderGuid))
        venomUnderGuid = SoundManager::Instance()->PlaySound(AudioKeys::VENOM_UNDER);

    // The share of the puddle already covered: 250 to the left of the obstacle in a puddle of -500
    // is 0.5. It is taken before the bone moves, so the depth in MoveBone follows the position of
    // the frame before.
    const float progress =
        std::abs((BoneTransform()->Position().x - GetTransform()->Position().x) / VenomPuddleDistance());
    MoveBone(progress);
    if (progress >= 1)
        Surface();
}

void VenomObstacle::MoveBone(float progress) {
    timer += Time::DeltaTime();
    // Blends from his own speed to the puddle's. From -600 to -200 with a reflection time of 0.5,
    // the speed after 0.25 seconds is -400. A reflection time of 0 gives the puddle's speed at
    // once, without a division.
    const float speed = Lerp(beginSpeed, speedInPuddle, timer < speedReflectionTime ? timer / speedReflectionTime : 1);
    const Vector2 position{BoneTransform()->Position().x + speed * Time::DeltaTime(),
                           Lerp(minDepth, depth, yPositionInVenomPuddle.Evaluate(progress))};
    BoneTransform()->SetPosition(position);

    const Ref<Transform> bulge = sandAnimationParent->GetTransform();
    TransformExtension::SetGlobalPositionX(bulge, position.x);
    // The clamp keeps the scale between 0 and 1. With depth -150 and minDepth -50, a bone at -100
    // reads the curve at 0.5; a curve value of 0.3 there makes the scale 0.7.
    bulge->SetLocalScale(Vector3::One() *
                         (1 - Clamp01(scaleByDepth.Evaluate(InverseLerp(depth, minDepth, position.y)))));
    SetIsVenomPuddleTrailEffectActive(position.y < TRAIL_DEPTH);
}

void VenomObstacle::SetIsVenomPuddleTrailEffectActive(bool isActive) {
    // MoveBone calls this every frame, so only a change may go further; otherwise the trail would
    // be started anew each time.
    if (std::exchange(isVenomPuddleTrailEffectActive, isActive) == isActive)
        return;
    sandAnimationParent->SetActive(isActive);
    obstacleAnimationCacheGround->PlayTrail(isActive);
}

void VenomObstacle::Surface() {
    SoundManager::Instance()->StopSound(venomUnderGuid);
    SoundManager::Instance()->PlaySound(AudioKeys::VENOM_OUT);
    sandAnimationParent->GetTransform()->SetLocalScale({});
    // Without this the next Update would find the progress still complete and surface again.
    isActiveBone = false;

    obstacleAnimationCacheOutPart->PlayOnceFx(VenomFx::ComeOut);
    obstacleAnimationCacheOutPart->PlayCollideAnimation(VenomAnimation::Collision);
    Release(CollisionAffectType::AfterVenom, true);
}
