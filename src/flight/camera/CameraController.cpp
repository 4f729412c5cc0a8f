/*
 * Places the view by moving a rig, while the camera's own local position carries only the shake
 * and its depth. Level state changes choose the mode: in the following states
 * UpdateCameraController keeps the penguin within a horizontal band of the screen, and in the
 * others it plays a timed offset move toward a configured framing. Zoom and shake advance only
 * while following. Conversions between screen and world depend on the current zoom, rig position
 * and shake, so these have to be settled before a position is measured.
 */
#include "flight/camera/CameraController.h"

#include "core/shell/GameManager.h"
#include "core/utility/CommonUtility.h"
#include "engine/assets/ContentCheck.h"
#include "engine/host/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/LevelState.h"
#include "level/LevelType.h"
#include "progression/tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// SetShakeOffset writes this depth together with each offset, so clearing a shake does not pull
// the camera forward.
constexpr float CAMERA_Z_POSITION = -500;
// Marks an entry that asks for no framing. The comparison is exact, and such an entry leaves the
// move's target at zero.
constexpr Vector2 NO_OFFSET{-1, -1};

bool IsFollowing(LevelState state) {
    return state == LevelState::PenguinMoving || state == LevelState::TutorialInit ||
           state == LevelState::TutorialFirstAppear;
}

} // namespace

// An entry that names no level type belongs to Sequence levels.
CameraController::AdditionalOffsetInfo::AdditionalOffsetInfo() : associatedLevelType(LevelType::Sequence) {}

void CameraController::AdditionalOffsetInfo::Describe(Fields<AdditionalOffsetInfo>& fields) {
    fields.Add("associatedLevelState", &AdditionalOffsetInfo::associatedLevelState);
    fields.Add("associatedLevelType", &AdditionalOffsetInfo::associatedLevelType);
    fields.Add("curve", &AdditionalOffsetInfo::curve);
    fields.Add("relativeOffset", &AdditionalOffsetInfo::relativeOffset);
    fields.Add("restoresGroundHeight", &AdditionalOffsetInfo::restoresGroundHeight);
    fields.Add("changeDuration", &AdditionalOffsetInfo::changeDuration);
}

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("mainCamera", &CameraController::mainCamera).Required();
    fields.Add("groundHeight", &CameraController::groundHeight);
    fields.Add("defaultZoomMultiplier", &CameraController::defaultZoomMultiplier);
    fields.Add("defaultZoomMultiplierForX", &CameraController::defaultZoomMultiplierForX);
    fields.Add("flyingCharacterRelativeLeftPosition", &CameraController::flyingCharacterRelativeLeftPosition);
    fields.Add("flyingCharacterRelativeRightPosition", &CameraController::flyingCharacterRelativeRightPosition);
    fields.Add("additionalOffsetsInfo", &CameraController::additionalOffsetsInfo);
    fields.Add("shakeMinVelocity", &CameraController::shakeMinVelocity);
    fields.Add("shakeMaxVelocity", &CameraController::shakeMaxVelocity);
    fields.Add("shakeSettingsForMinVelocity", &CameraController::shakeSettingsForMinVelocity);
    fields.Add("shakeSettingsForMaxVelocity", &CameraController::shakeSettingsForMaxVelocity);
    fields.Add("scaleCurve", &CameraController::scaleCurve);
    fields.Add("maxZoomScale", &CameraController::maxZoomScale);
}

void CameraController::Validate(ContentCheck& check) const {
    // ShakeSettingsBySpeed divides by the difference on each axis, and UpdateZoom divides by
    // maxZoomScale.
    check.Require(shakeMinVelocity.x != shakeMaxVelocity.x && shakeMinVelocity.y != shakeMaxVelocity.y,
                  "shakeMinVelocity and shakeMaxVelocity must differ on both axes");
    check.Require(maxZoomScale > 0, "maxZoomScale must be positive");

    // Building a level puts the rig back at the origin, and only these lift the ground into place again.
    const auto requireGround = [&](LevelState state, LevelType type) {
        // Uses the same lookup as the game, so with duplicate entries it checks the one that will
        // really be used.
        const AdditionalOffsetInfo* info = OffsetInfoFor(state, type);
        check.Require(info && info->restoresGroundHeight && info->relativeOffset != NO_OFFSET,
                      EnumName(state) + " of a " + EnumName(type) + " level needs an offset that restoresGroundHeight");
    };
    requireGround(LevelState::GameInit, LevelType::Sequence);
    requireGround(LevelState::GameInit, LevelType::Fruits);
    requireGround(LevelState::TutorialInit, LevelType::Sequence);
}

void CameraController::Awake() {
    SingletonComponent::Awake();
    const float multiplier = CommonUtility::IsIPhoneX() ? defaultZoomMultiplierForX : defaultZoomMultiplier;
    originZoomFactor = GameManager::DefaultCameraZoom() / GameManager::GameMultiplier() * multiplier;
    // The zoom is set before the conversions below, which depend on it.
    SetZoomFactor(originZoomFactor);

    const float groundY = mainCamera->ScreenToWorldPoint({0, GroundScreenHeight(), 0}).y;
    // The world height from the ground line to the top of the screen at the original zoom. Being a
    // difference, it stays right after the rig moves below.
    topNotZoomedPosition = mainCamera->ScreenToWorldPoint(ScreenResolution()).y - groundY;
    const Vector3 position = GetTransform()->Position();
    // Lifts the rig so that the height it stood at falls on the ground line. With the rig at 10
    // and the ground line showing -290, it moves up by 300 to 310, and the line then shows 10.
    GetTransform()->SetPosition(position.WithY(position.y + (position.y - groundY)));
}

void CameraController::OnEnable() {
    Listen(LevelManager::OnLevelStateChanged, &CameraController::LevelManager_OnLevelStateChanged);
    Listen(FlyingCharacter::OnGryfStartFlying, &CameraController::FlyingCharacter_OnGryfStartFlying);
}

Vector3 CameraController::ScreenToWorldPoint(Vector3 screenPosition) {
    return Instance()->mainCamera->ScreenToWorldPoint(screenPosition);
}

Vector3 CameraController::WorldToScreenPoint(Vector3 worldPosition) {
    return Instance()->mainCamera->WorldToScreenPoint(worldPosition);
}

Vector3 CameraController::ScreenResolution() const {
    return Screen::Size();
}

// The difference between two opposite screen corners, so the result changes with the zoom but not
// with the rig's position.
Vector2 CameraController::ScreenSizeInWorld() const {
    return (mainCamera->ScreenToWorldPoint(ScreenResolution()) - mainCamera->ScreenToWorldPoint({})).XY();
}

// In screen units. The extra zoom multiplier chosen in Awake is not part of it.
float CameraController::GroundScreenHeight() const {
    return groundHeight * GameManager::DefaultCameraZoom() / GameManager::GameMultiplier();
}

void CameraController::SetMainCameraBackgroundColor(Color color) {
    mainCamera->backgroundColor = color;
}

// Returns how far the rig moved in order to follow, which is zero outside the following states.
Vector2 CameraController::UpdateCameraController(float deltaTime, Vector3 penguinPosition) {
    if (!IsFollowing(currentLevelState)) {
        UpdateOffsetMove(deltaTime);
        return {};
    }
    // Comes before Follow, so that the penguin's place on the screen is measured at the new zoom.
    UpdateZoom(deltaTime);
    // An offset move still under way when following begins jumps to its goal, or the two would
    // both steer the rig.
    FinishOffsetMove();
    SetShakeOffset({}); // or the rig would chase the shake
    const Vector2 move = Follow(penguinPosition);
    UpdateShake(deltaTime);
    return move;
}

Vector2 CameraController::Follow(Vector3 penguinPosition) {
    const float left = flyingCharacterRelativeLeftPosition;
    // With a custom camera aim the band shrinks to a single line and the penguin is held on its
    // left edge.
    const float right = TutorialManager::Instance()->IsCustomCameraAim() ? left : flyingCharacterRelativeRightPosition;
    const Vector3 onScreen = mainCamera->WorldToScreenPoint(penguinPosition);
    // On a screen 1000 wide with a band from 0.3 to 0.5, a penguin at 620 is wanted at 500 and the
    // rig moves right by the world distance between the two. At 400 he is inside the band, Clamp
    // returns his x unchanged and the rig rests.
    const float wantedX = Clamp(onScreen.x, Screen::Size().x * left, Screen::Size().x * right);
    if (wantedX == onScreen.x)
        return {};
    // The y is zero, so following never moves the rig up or down.
    const Vector2 move{penguinPosition.x - mainCamera->ScreenToWorldPoint(onScreen.WithX(wantedX)).x, 0};
    GetTransform()->SetPosition(GetTransform()->Position() + move);
    return move;
}

// Drops a move under way without completing it, unlike FinishOffsetMove, which would put the rig
// at the goal. The ground lift from Awake is lost here too. The zoom is left alone.
void CameraController::ResetCameraPosition() {
    offsetMove.reset();
    shake.reset();
    SetShakeOffset({});
    GetTransform()->SetLocalPosition({});
}

void CameraController::LevelManager_OnLevelStateChanged(LevelState, LevelState current) {
    currentLevelState = current;
    // A new level starts at the original zoom. This has to precede StartOffsetMove, which measures
    // through the camera, and clearing zoomState keeps UpdateZoom from resuming an old change.
    if (current == LevelState::GameInit || current == LevelState::TutorialInit) {
        zoomState = ZoomState::None;
        SetZoomFactor(originZoomFactor);
    }
    if (const AdditionalOffsetInfo* info = OffsetInfoFor(current, LevelManager::Instance()->CurrentLevelType()))
        StartOffsetMove(*info);
}

// The first match wins. The result points into additionalOffsetsInfo and is kept by the running
// move, so the list must not change meanwhile.
const CameraController::AdditionalOffsetInfo* CameraController::OffsetInfoFor(LevelState state, LevelType type) const {
    for (const AdditionalOffsetInfo& info : additionalOffsetsInfo)
        if (info.associatedLevelState == state && info.associatedLevelType == type)
            return &info;
    return nullptr;
}

// A move that is under way keeps its start and its time, and only changes its goal.
void CameraController::StartOffsetMove(const AdditionalOffsetInfo& info) {
    if (!offsetMove)
        offsetMove = OffsetMove{.start = GetTransform()->Position()};
    offsetMove->info = &info;
    // Stays zero for an entry without framing, so the move then ends where it started.
    offsetMove->target = {};
    if (info.relativeOffset != NO_OFFSET) {
        Vector2 spot = info.relativeOffset * Screen::Size();
        if (info.restoresGroundHeight)
            spot.y = GroundScreenHeight();
        const Vector3 penguinPosition = LevelManager::Instance()->CurrentFlyingCharacterPosition();
        // The rig has to travel the distance between the world point now shown at the spot and the
        // penguin. If the spot shows (200, 0) and he is at (500, 40), the target is (300, 40).
        // With restoresGroundHeight the spot lies on the ground line.
        offsetMove->target = (penguinPosition - mainCamera->ScreenToWorldPoint(spot)).XY();
    }
    // Left to the next update, a cut would show one frame from the wrong place.
    if (info.changeDuration <= 0)
        FinishOffsetMove();
}

void CameraController::UpdateOffsetMove(float deltaTime) {
    if (!offsetMove)
        return;
    const AdditionalOffsetInfo& info = *offsetMove->info;
    // Ends the move exactly on its goal instead of at the last share worked out. With a duration
    // of 2 and steps of 0.5 the progress runs 0, 0.25, 0.5, 0.75, 1, and the next update finishes.
    if (offsetMove->elapsed > info.changeDuration) {
        FinishOffsetMove();
        return;
    }
    // The duration is above zero here, since StartOffsetMove completes other moves at once.
    const float progress = offsetMove->elapsed / info.changeDuration;
    // A curve without keys means steady movement.
    const float share = info.curve.keys.empty() ? progress : info.curve.Evaluate(progress);
    GetTransform()->SetPosition(offsetMove->start + offsetMove->target * share);
    offsetMove->elapsed += deltaTime;
}

// Does nothing when no move is under way, so the following states can call it on each update.
void CameraController::FinishOffsetMove() {
    if (offsetMove)
        GetTransform()->SetPosition(offsetMove->start + offsetMove->target);
    offsetMove.reset();
}

float CameraController::ZoomFactor() const {
    return mainCamera->zoom;
}

void CameraController::SetZoomFactor(float zoom) {
    mainCamera->zoom = zoom;
}

void CameraController::FlyingCharacter_OnGryfStartFlying(bool isFlying) {
    // Each change of flight starts the curve anew, even if the previous zoom has not ended.
    zoomTimer = 0;
    zoomState = isFlying ? ZoomState::ZoomOut : ZoomState::ZoomIn;
}

void CameraController::UpdateZoom(float deltaTime) {
    if (zoomState == ZoomState::None)
        return;
    // The timer serves directly as the curve's argument, so a zoom change takes one second of
    // deltaTime.
    const float progress = scaleCurve.Evaluate(zoomTimer);
    const float shareOut = zoomState == ZoomState::ZoomOut ? progress : 1 - progress;
    // With an original zoom of 2 and maxZoomScale of 4 the far end is 0.5. A curve value of 0.5
    // gives 1.25 in either direction, as zooming in runs the same curve backwards.
    SetZoomFactor(Lerp(originZoomFactor, originZoomFactor / maxZoomScale, shareOut));
    zoomTimer += deltaTime;
    if (zoomTimer >= 1)
        zoomState = ZoomState::None;
}

// A new shake replaces the running one and starts its time from zero. The two do not add up.
void CameraController::ShakeCamera(const ShakeSettings& shakeSettings) {
    shake = shakeSettings;
    currentShakeDuration = 0;
}

// shakeConstraints carries the CameraShakeConstraints flags as a plain number.
void CameraController::ApplyShakeWithDuration(float shakeDuration, float shakeRadius, int shakeConstraints) {
    ShakeCamera(ShakeSettings{shakeDuration, shakeRadius, static_cast<CameraShakeConstraints>(shakeConstraints)});
}

ShakeSettings CameraController::ShakeSettingsBySpeed(Vector2 velocity) const {
    const Vector2 range = shakeMaxVelocity - shakeMinVelocity;
    const Vector2 share{(std::abs(velocity.x) - shakeMinVelocity.x) / range.x,
                        (std::abs(velocity.y) - shakeMinVelocity.y) / range.y};
    // The root mean square of both shares, so 1 on both axes gives exactly 1. With limits of 100
    // and 300 on each axis, a velocity of (-200, 300) has shares of 0.5 and 1 and a strength of
    // about 0.79.
    const float strength = std::sqrt(share.SquaredLength() / 2);
    return {Lerp(shakeSettingsForMinVelocity.duration, shakeSettingsForMaxVelocity.duration, strength),
            Lerp(shakeSettingsForMinVelocity.radius, shakeSettingsForMaxVelocity.radius, strength)};
}

void CameraController::UpdateShake(float deltaTime) {
    if (!shake)
        return;
    currentShakeDuration += deltaTime;
    if (currentShakeDuration >= shake->duration) {
        // The offset needs no clearing here, because UpdateCameraController has already set it to
        // zero in this update.
        shake.reset();
        return;
    }
    const Vector2 freeAxes{HasFlag(shake->constraints, CameraShakeConstraints::FreezeX) ? 0.0f : 1.0f,
                           HasFlag(shake->constraints, CameraShakeConstraints::FreezeY) ? 0.0f : 1.0f};
    // A new random point within the radius is taken on each update, and a frozen axis is
    // multiplied by zero. The time scale shrinks the shake in slow motion and stills it at a scale
    // of 0.
    SetShakeOffset(CosmeticRandom().InsideUnitCircle() * freeAxes * shake->radius * Time::TimeScale());
}

void CameraController::SetShakeOffset(Vector2 offset) {
    // Moves the camera within the rig, so the rig's own position never contains any shake.
    mainCamera->GetTransform()->SetLocalPosition({offset, CAMERA_Z_POSITION});
}
