#pragma once

#include "core/audio/SoundRecords.h"
#include "engine/math/Curve.h"
#include "screens/ingame/GUIMoneyOfflinePopup.h"

#include <optional>

class GUIGroupAlignHelper;
class GUILayouter;

// The result of a match: counts up how much of the level was covered, and pays for it.
class GUILevelProgressPopup : public GUIMoneyOfflinePopup {
public:
    // One step of the entrance; the exit takes them backwards.
    struct ControlsSettings {
        static void Describe(engine::Fields<ControlsSettings>& fields);

        engine::Ref<GUIControl> control;
        engine::Curve curve = engine::Curve::Linear();
        float duration = 0; // seconds
    };

    static void Describe(engine::Fields<GUILevelProgressPopup>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void TouchManager_AndroidEscapeEvent() override;

    void InitializeCoins() override;
    void InitializeMultipliedCoins() override;
    void ClaimButton_OnClick() override;
    void ClaimXButton_OnClick() override;
    bool IsLeaving() const override { return phase == Phase::Exit; }

private:
    enum class Phase { Entrance, Counting, Counted, Exit };

    void InitPopup();
    // The callback comes when the last step but one is over.
    void ShowControlsSequence(const engine::Action<>& onNearlyOver, bool isReversed);
    void StartCounting();
    void SetCurrentProgress(float amount);
    void StopCounting();
    void CelebrateFullBar();
    float ProgressControlCellMaxSize();
    void PlayBearAnimation();
    void BearAnimation_State_Event(const engine::TrackEntry& entry, const engine::ClipEvent& event);

    float totalMoneyUpTime = 1;     // seconds of counting
    float moneyUpDeltaTime = 0.02f; // and between two steps of it
    engine::Ref<spxTextMesh> holeCounterLabel;
    engine::Ref<spxTextMesh> distanceLabel;
    engine::Ref<GUILayoutCell> progressControlCell; // the part of the bar that is still empty
    engine::Ref<GUILayoutCell> progressRootCell;
    engine::Ref<GUILayoutCell> progressBorderCell; // the part that is filled from the start
    engine::Ref<GUILayouter> rootLayouter;
    engine::Ref<engine::Transform> penguinTrailTransform, penguinIconEffectTransform, ownerEffectTransform;
    engine::Ref<engine::Transform> confettiEffectParentTransform, flagEffectParentTransform;
    std::string fillProcessingSoundName, fillFinishedNotFullSoundName, fillFinishedFullSoundName, confitiSoundName;
    engine::Ref<spxSprite> coinsFixedMultiplierSprite;
    engine::Ref<engine::Skeleton> bearAnimation;
    std::vector<SoundByAnimationEvent> soundsByEvents;
    std::vector<std::string> positiveAnimations, negativeAnimations;
    engine::Ref<engine::SceneObject> abTestingMakeupRoot, nonAbTestingMakeupRoot;
    std::vector<ControlsSettings> controlsSettings;
    engine::Ref<GUIControl> flagControl;

    Phase phase = Phase::Entrance;
    float finishAmount = 0; // the share of the level that was covered
    float currentProgressAmount = 0;
    float currentCounterTime = 0;
    std::optional<float> progressControlCellMaxSize;
    std::string distancePrefix;
    std::vector<engine::Ref<GUIGroupAlignHelper>> alignHelpers;
    engine::Ref<ParticleSystemHandler> penguinTrail;
    engine::Guid fillProcessingSoundGuid;
    engine::Guid bearSoundGuid;
    std::vector<std::string> currentAnimations;
    std::size_t animationCounter = 0;
};
