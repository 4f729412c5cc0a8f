/*
 * Declares a row that is empty until its owner gives it a mission, and that can then be refreshed
 * from outside whenever the mission's state changes.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class GUILayouter;
class MissionBase;
class spxBaseSprite;
class spxProgressBar;
class spxTextMesh;
class spxUIItem;

// One row of the missions popup: the task, its reward, and its progress or the button that claims it.
class GUIDailyMissionSlot : public engine::Component {
public:
    static void Describe(engine::Fields<GUIDailyMissionSlot>& fields);

    // Must be called before InitializeProgress and before the claim button can be pressed, since
    // both use the mission without checking for it. It may be called again with another mission,
    // which replaces the old one and redraws the row.
    void Initialize(engine::Ref<MissionBase> missionInfo);
    void InitializeProgress();

    // Gives the owner the object to register with the layout cell that holds this row.
    engine::Ref<GUILayouter> RootLayouter() const { return rootLayouter; }
    static std::string RewardLocalizedText();

protected:
    void OnEnable() override;

private:
    void InitializeTexts();
    void ClaimButton_OnClick();

    engine::Ref<spxBaseSprite> missionIconSprite;
    engine::Ref<spxTextMesh> descriptionTextMesh;
    engine::Color descriptionTextUnlockedColor;
    engine::Color lockedTextCommonColor; // once claimed

    engine::Ref<engine::SceneObject> rewardInfoSceneObject;
    engine::Ref<spxTextMesh> rewardTextMesh;
    engine::Ref<spxBaseSprite> rewardSprite;
    std::string unlockedCoinSpriteName;

    // One of these three shows.
    engine::Ref<engine::SceneObject> progressButtonSceneObject;
    engine::Ref<engine::SceneObject> reachedButtonSceneObject;
    engine::Ref<engine::SceneObject> claimedButtonSceneObject;

    engine::Ref<spxProgressBar> progressSprite;
    engine::Ref<spxTextMesh> progressTextMesh;
    engine::Ref<spxUIItem> claimButton;
    engine::Ref<engine::Transform> claimEffectTransform;
    engine::Ref<GUILayouter> rootLayouter;

    // Empty until Initialize.
    engine::Ref<MissionBase> currentMission;
};
