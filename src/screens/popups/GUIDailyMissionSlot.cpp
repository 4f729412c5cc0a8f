/*
 * Draws one mission as a row and lets the player claim it once it is reached. The owner hands over
 * a mission through Initialize, which writes the fixed texts and then calls InitializeProgress for
 * everything that depends on the mission's state. InitializeProgress can be run again at any time
 * after that, and the claim handler does so itself. The row keeps no copy of the state: it asks
 * the mission each time.
 */
#include "screens/popups/GUIDailyMissionSlot.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "engine/scene/SceneObject.h"
#include "progression/missions/MissionBase.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sprites/spxProgressBar.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

// The two text colours are the only fields not marked Required.
void GUIDailyMissionSlot::Describe(Fields<GUIDailyMissionSlot>& fields) {
    fields.Add("missionIconSprite", &GUIDailyMissionSlot::missionIconSprite).Required();
    fields.Add("descriptionTextMesh", &GUIDailyMissionSlot::descriptionTextMesh).Required();
    fields.Add("descriptionTextUnlockedColor", &GUIDailyMissionSlot::descriptionTextUnlockedColor);
    fields.Add("lockedTextCommonColor", &GUIDailyMissionSlot::lockedTextCommonColor);
    fields.Add("rewardInfoSceneObject", &GUIDailyMissionSlot::rewardInfoSceneObject).Required();
    fields.Add("rewardTextMesh", &GUIDailyMissionSlot::rewardTextMesh).Required();
    fields.Add("rewardSprite", &GUIDailyMissionSlot::rewardSprite).Required();
    fields.Add("unlockedCoinSpriteName", &GUIDailyMissionSlot::unlockedCoinSpriteName).Required();
    fields.Add("progressButtonSceneObject", &GUIDailyMissionSlot::progressButtonSceneObject).Required();
    fields.Add("reachedButtonSceneObject", &GUIDailyMissionSlot::reachedButtonSceneObject).Required();
    fields.Add("claimedButtonSceneObject", &GUIDailyMissionSlot::claimedButtonSceneObject).Required();
    fields.Add("progressSprite", &GUIDailyMissionSlot::progressSprite).Required();
    fields.Add("progressTextMesh", &GUIDailyMissionSlot::progressTextMesh).Required();
    fields.Add("claimButton", &GUIDailyMissionSlot::claimButton).Required();
    fields.Add("claimEffectTransform", &GUIDailyMissionSlot::claimEffectTransform).Required();
    fields.Add("rootLayouter", &GUIDailyMissionSlot::rootLayouter).Required();
}

void GUIDailyMissionSlot::OnEnable() {
    Listen(claimButton->OnClick, &GUIDailyMissionSlot::ClaimButton_OnClick);
}

// The mission has to be stored first, because both calls below read it through currentMission.
void GUIDailyMissionSlot::Initialize(Ref<MissionBase> missionInfo) {
    currentMission = missionInfo;
    InitializeTexts();
    InitializeProgress();
}

std::string GUIDailyMissionSlot::RewardLocalizedText() {
    return LocalisationManager::LocalizedStringOrSource(LocalizationKeys::DAILY_MISSION_SLOT_REWARD_KEY);
}

// Covers what does not change as the mission advances, so a later refresh of the progress leaves
// these texts alone.
void GUIDailyMissionSlot::InitializeTexts() {
    descriptionTextMesh->SetText(currentMission->MissionDescription());
    // The reward is cut to a whole number and not rounded: 49.9 would show as 49.
    rewardTextMesh->SetText(std::to_string(TruncateToInt(currentMission->RewardValue())));
}

// Redraws all that follows from the mission's state. The state is read once at the top, so the
// icon, the colour and the buttons agree with each other within one pass.
void GUIDailyMissionSlot::InitializeProgress() {
    const MissionProgressType state = currentMission->MissionProgressState();
    const bool isClaimed = state == MissionProgressType::Claimed;
    const bool isReached = state == MissionProgressType::Reached;

    missionIconSprite->SetSprite(currentMission->SpriteCollectionData(),
                                 isClaimed ? currentMission->MissionLockedSpriteName()
                                           : currentMission->MissionUnlockedSpriteName());
    descriptionTextMesh->SetColor(isClaimed ? lockedTextCommonColor : descriptionTextUnlockedColor);
    // Only a coin reward replaces the sprite here. Any other type keeps whatever the sprite
    // already shows.
    if (currentMission->GetMissionRewardType() == MissionRewardType::Coin)
        rewardSprite->SetSprite(unlockedCoinSpriteName);
    progressSprite->SetFillAmount(currentMission->MaxProgress());
    progressTextMesh->SetText(currentMission->CurrentProgressText());

    // Any state other than Reached or Claimed falls to the progress button, so exactly one of the
    // three objects is active after these lines.
    progressButtonSceneObject->SetActive(!isReached && !isClaimed);
    reachedButtonSceneObject->SetActive(isReached);
    claimedButtonSceneObject->SetActive(isClaimed);
    rewardInfoSceneObject->SetActive(!isClaimed);
    // Comes last, since the lines above have just changed which objects are active and the layout
    // has to be computed from the new set.
    rootLayouter->UpdateLayout();
}

void GUIDailyMissionSlot::ClaimButton_OnClick() {
    // A click in any other state does nothing, so once the mission reads as Claimed a second press
    // neither claims nor plays the effects again.
    if (currentMission->MissionProgressState() != MissionProgressType::Reached)
        return;
    currentMission->Claim();
    // Has to follow Claim, as it reads the new state back from the mission.
    InitializeProgress();
    SoundManager::Instance()->PlaySound(AudioKeys::COINS_DAILY_CLAIM);
    for (const char* effect : {ParticleSystemKeys::CLAIM_BUTTON_UNLOCK, ParticleSystemKeys::ONCE_MISSION_REWARD_CLAIM})
        ParticleSystemManager::Instance()->PlaySystemOnce(effect, {}, {}, claimEffectTransform);
}
