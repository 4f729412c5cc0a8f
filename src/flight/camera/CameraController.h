#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "flight/camera/ShakeSettings.h"

namespace engine {
class Camera;
}
enum class LevelState : int;
enum class LevelType : int;

// The rig that carries the game's camera along the track. The rig follows; the camera below it shakes and zooms.
class CameraController : public SingletonComponent<CameraController> {
public:
    // Where on the screen the penguin is brought when the level enters a state.
    struct AdditionalOffsetInfo {
        AdditionalOffsetInfo();
        static void Describe(engine::Fields<AdditionalOffsetInfo>& fields);

        LevelState associatedLevelState{};
        LevelType associatedLevelType;
        engine::Curve curve;
        engine::Vector2 relativeOffset;    // in shares of the screen; (-1, -1) for no move
        bool restoresGroundHeight = false; // in place of the share of the height, which depends on the window
        float changeDuration = 0;
    };

    static void Describe(engine::Fields<CameraController>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static engine::Vector3 ScreenToWorldPoint(engine::Vector3 screenPosition);
    static engine::Vector3 WorldToScreenPoint(engine::Vector3 worldPosition);
    engine::Vector3 ScreenResolution() const;
    engine::Vector2 ScreenSizeInWorld() const;
    // From the ground to the top of the screen.
    float TopNotZoomedPosition() const { return topNotZoomedPosition; }

    // Answers how far following has moved the rig.
    engine::Vector2 UpdateCameraController(float deltaTime, engine::Vector3 penguinPosition);
    void ResetCameraPosition();
    bool ShouldMoveCameraOnAdditionalOffset() const { return offsetMove.has_value(); }

    // A shake plays only while the camera follows, and waits until then.
    void ShakeCamera(const ShakeSettings& shakeSettings);
    void ShakeCamera(engine::Vector2 velocity) { ShakeCamera(ShakeSettingsBySpeed(velocity)); }
    void ApplyShakeWithDuration(float shakeDuration, float shakeRadius, int shakeConstraints);
    ShakeSettings ShakeSettingsBySpeed(engine::Vector2 velocity) const;

    float ZoomFactor() const;
    void SetZoomFactor(float zoom);
    float OriginZoomFactor() const { return originZoomFactor; }
    void SetMainCameraBackgroundColor(engine::Color color);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    enum class ZoomState { None, ZoomIn, ZoomOut };

    struct OffsetMove {
        engine::Vector3 start;
        engine::Vector3 target; // from the start
        const AdditionalOffsetInfo* info = nullptr;
        float elapsed = 0;
    };

    void LevelManager_OnLevelStateChanged(LevelState previous, LevelState current);
    void FlyingCharacter_OnGryfStartFlying(bool isFlying);

    float GroundScreenHeight() const;
    engine::Vector2 Follow(engine::Vector3 penguinPosition);
    const AdditionalOffsetInfo* OffsetInfoFor(LevelState state, LevelType type) const;
    void StartOffsetMove(const AdditionalOffsetInfo& info);
    void UpdateOffsetMove(float deltaTime);
    void FinishOffsetMove();
    void UpdateZoom(float deltaTime);
    void UpdateShake(float deltaTime);
    void SetShakeOffset(engine::Vector2 offset);

    engine::Ref<engine::Camera> mainCamera;
    float groundHeight = 200; // above the bottom of the screen
    float defaultZoomMultiplier = 1;
    float defaultZoomMultiplierForX = 1;
    // The band that the penguin is kept in, in shares of the screen's width.
    float flyingCharacterRelativeLeftPosition = 0.65f;
    float flyingCharacterRelativeRightPosition = 0.8f;
    std::vector<AdditionalOffsetInfo> additionalOffsetsInfo;
    engine::Vector2 shakeMinVelocity;
    engine::Vector2 shakeMaxVelocity;
    ShakeSettings shakeSettingsForMinVelocity;
    ShakeSettings shakeSettingsForMaxVelocity;
    engine::Curve scaleCurve; // the zoom's progress over one second
    float maxZoomScale = 1.5f;

    LevelState currentLevelState{};
    std::optional<OffsetMove> offsetMove;
    std::optional<ShakeSettings> shake;
    float currentShakeDuration = 0;
    ZoomState zoomState = ZoomState::None;
    float zoomTimer = 0;
    float originZoomFactor = 1;
    float topNotZoomedPosition = 0;
};
