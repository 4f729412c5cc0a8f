#pragma once

#include "ui/popups/GUIPopup.h"

class GUIDailyMissionSlot;
class GUILayoutCell;
class GUILayouter;
class MissionBase;
class ParticleSystemHandler;
class spxProgressBar;
class spxTextMesh;

// The day's missions, and the prize for claiming all of them.
class GUIDailyMissionsPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIDailyMissionsPopup>& fields);

    // The menu's badge may have to change.
    static inline engine::Event<> OnNotificationStateChanged;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    int MissionsClaimedCount() const;
    const std::vector<engine::Ref<GUIDailyMissionSlot>>& Slots() const { return dailyMissionSlots; }

protected:
    void OnEnable() override;

private:
    int SlotCount() const { return static_cast<int>(missionsSlotsParentsCells.size()); }
    void AddSlot(GUILayoutCell& cell);
    bool ShowWhetherStarted();
    void InitializeItems();
    void InitializeProgress();
    void OfferMainReward();
    void ShowIdleShine(bool isShown);
    void UpdateTimerLabel();

    void ClaimButton_OnClick();
    void MissionsManager_OnMissionReached(engine::Ref<MissionBase> mission);
    void MissionsManager_OnMissionClaimed(engine::Ref<MissionBase> mission);
    void MissionsManager_OnMissionsGenerated();

    engine::Ref<GUIDailyMissionSlot> missionSlotTemplate;
    std::vector<engine::Ref<GUILayoutCell>> missionsSlotsParentsCells;

    // Until the first missions come, a word on when they will stands in place of the slots and the prize.
    engine::Ref<engine::SceneObject> missionsRootSceneObject;
    engine::Ref<engine::SceneObject> notStartedRootSceneObject;
    engine::Ref<spxTextMesh> notStartedTextMesh;

    // One of these three shows: the way to the prize, its button, or the wait for new missions.
    engine::Ref<engine::SceneObject> progressRootSceneObject;
    engine::Ref<engine::SceneObject> claimRootSceneObject;
    engine::Ref<engine::SceneObject> timerRootSceneObject;

    engine::Ref<spxProgressBar> progressSprite;
    engine::Ref<spxTextMesh> progressTextMesh;
    engine::Ref<spxUIItem> claimButton;
    engine::Ref<spxTextMesh> timerTextMesh;
    engine::Ref<spxTextMesh> mainRewardTextMesh;
    engine::Ref<GUILayouter> actionRootLayouter;
    engine::Ref<engine::Transform> mainRewardIdleEffectAnchor;
    engine::Ref<Tweener> tweenIconBounceScale;
    engine::Ref<Tweener> tweenButtonBounceScale;
    float overMaskEffectOffset = 2; // brings the claim's effect in front of the prize

    std::vector<engine::Ref<MissionBase>> currentMissions;
    std::vector<engine::Ref<GUIDailyMissionSlot>> dailyMissionSlots;
    engine::Ref<ParticleSystemHandler> mainRewardEffectHandler;
    engine::Ref<ParticleSystemHandler> claimButtonUnlockEffectHandler;
};
