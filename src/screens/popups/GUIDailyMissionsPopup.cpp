/*
 * Lists the day's missions in a fixed set of cells and offers a main prize once a claimed mission
 * stands in each cell. InitializeItems fetches the missions and fills the slots, and
 * InitializeProgress then counts the claimed ones and picks what the lower part shows, so the two
 * run in that order. Events from MissionsManager bring the popup back through these methods while
 * it is open. Before the first missions have started, both stop early and only a notice appears.
 */
#include "screens/popups/GUIDailyMissionsPopup.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/text/LocalisationManager.h"
#include "core/text/StringExtension.h"
#include "core/text/TimeSpanExtension.h"
#include "core/tweens/Tweener.h"
#include "engine/scene/SceneObject.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/missions/MissionsManager.h"
#include "progression/stats/AnalyticsStatistics.h"
#include "screens/popups/GUIDailyMissionSlot.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sprites/spxProgressBar.h"
#include "ui/text/spxTextMesh.h"

#include <algorithm>

using namespace engine;

namespace {

// Jumps to the begin state before moving to the end state, so the bounce plays in full even when
// the tween already rests at its end or is still running from an earlier call.
void Bounce(Tweener& tween) {
    tween.SetBeginStateImmediately();
    tween.SetEndState();
}

} // namespace

void GUIDailyMissionsPopup::Describe(Fields<GUIDailyMissionsPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("missionSlotTemplate", &GUIDailyMissionsPopup::missionSlotTemplate).Required();
    fields.Add("missionsSlotsParentsCells", &GUIDailyMissionsPopup::missionsSlotsParentsCells).Required();
    fields.Add("missionsRootSceneObject", &GUIDailyMissionsPopup::missionsRootSceneObject).Required();
    fields.Add("notStartedRootSceneObject", &GUIDailyMissionsPopup::notStartedRootSceneObject).Required();
    fields.Add("notStartedTextMesh", &GUIDailyMissionsPopup::notStartedTextMesh).Required();
    fields.Add("progressRootSceneObject", &GUIDailyMissionsPopup::progressRootSceneObject).Required();
    fields.Add("claimRootSceneObject", &GUIDailyMissionsPopup::claimRootSceneObject).Required();
    fields.Add("timerRootSceneObject", &GUIDailyMissionsPopup::timerRootSceneObject).Required();
    fields.Add("progressSprite", &GUIDailyMissionsPopup::progressSprite).Required();
    fields.Add("progressTextMesh", &GUIDailyMissionsPopup::progressTextMesh).Required();
    fields.Add("claimButton", &GUIDailyMissionsPopup::claimButton).Required();
    fields.Add("timerTextMesh", &GUIDailyMissionsPopup::timerTextMesh).Required();
    fields.Add("mainRewardTextMesh", &GUIDailyMissionsPopup::mainRewardTextMesh).Required();
    fields.Add("actionRootLayouter", &GUIDailyMissionsPopup::actionRootLayouter).Required();
    fields.Add("mainRewardIdleEffectAnchor", &GUIDailyMissionsPopup::mainRewardIdleEffectAnchor).Required();
    fields.Add("tweenIconBounceScale", &GUIDailyMissionsPopup::tweenIconBounceScale).Required();
    fields.Add("tweenButtonBounceScale", &GUIDailyMissionsPopup::tweenButtonBounceScale).Required();
    fields.Add("overMaskEffectOffset", &GUIDailyMissionsPopup::overMaskEffectOffset);
}

// The timer label, the slots and the prize are all kept current through these events. The popup
// polls nothing by itself.
void GUIDailyMissionsPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(claimButton->OnClick, &GUIDailyMissionsPopup::ClaimButton_OnClick);
    Listen(MissionsManager::OnMissionTimerChanged, &GUIDailyMissionsPopup::UpdateTimerLabel);
    Listen(MissionsManager::OnMissionReached, &GUIDailyMissionsPopup::MissionsManager_OnMissionReached);
    Listen(MissionsManager::OnMissionClaimed, &GUIDailyMissionsPopup::MissionsManager_OnMissionClaimed);
    Listen(MissionsManager::OnMissionsGenerated, &GUIDailyMissionsPopup::MissionsManager_OnMissionsGenerated);
}

void GUIDailyMissionsPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    if (const Ref<MissionsManager> missions = MissionsManager::Instance();
        missions->IsNewMissionsNotificationNeeded()) {
        // The flag is cleared before the event is raised, so a listener that reads it in response
        // finds it already false.
        missions->IsNewMissionsNotificationNeeded.Set(false);
        OnNotificationStateChanged.Raise();
    }
    InitializeItems();
    InitializeProgress();
}

// Counts over currentMissions, which InitializeItems fills and cuts to the number of cells. Until
// that has run the result is 0, and missions beyond the last cell are not counted.
int GUIDailyMissionsPopup::MissionsClaimedCount() const {
    return static_cast<int>(
        std::ranges::count(currentMissions, MissionProgressType::Claimed, &MissionBase::MissionProgressState));
}

// Creates a slot under the cell and registers the slot's layout object with it. The handlers are
// reset after the object has been added, so that the cell takes the new entry into account.
// Appending to dailyMissionSlots keeps slot i in cell i.
void GUIDailyMissionsPopup::AddSlot(GUILayoutCell& cell) {
    const Ref<GUIDailyMissionSlot> slot = Instantiate(missionSlotTemplate, cell.GetTransform());
    cell.LayoutHandlerObjects().push_back(slot->RootLayouter()->Owner());
    cell.ResetLayoutHandlers();
    dailyMissionSlots.push_back(slot);
}

// An empty card with a prize of 0 would look broken.
bool GUIDailyMissionsPopup::ShowWhetherStarted() {
    const Ref<MissionsManager> missions = MissionsManager::Instance();
    const bool isStarted = missions->IsMissionsStarted();
    missionsRootSceneObject->SetActive(isStarted);
    notStartedRootSceneObject->SetActive(!isStarted);
    if (!isStarted) {
        // The count is raised to at least 1, so the notice never announces 0 matches. With 0 or 1
        // left the singular text is used, and with 3 left the other text is formatted with "3".
        const int matchesLeft = std::max(missions->MatchesBeforeMissions(), 1);
        const Ref<LocalisationManager> texts = LocalisationManager::Instance();
        notStartedTextMesh->SetText(matchesLeft == 1
                                        ? texts->GetTextByKey("ui.popup.missions.soon.one")
                                        : StringExtension::Format(texts->GetTextByKey("ui.popup.missions.soon"),
                                                                  {std::to_string(matchesLeft)}));
    }
    return isStarted;
}

// Can run many times during the popup's life: existing slots are given their new missions, and a
// slot is created only where none exists yet.
void GUIDailyMissionsPopup::InitializeItems() {
    if (!ShowWhetherStarted())
        return;
    const Ref<MissionsManager> missions = MissionsManager::Instance();
    currentMissions = missions->CurrentMissions();
    // Missions without a cell are dropped, which keeps the index into missionsSlotsParentsCells
    // below within range. With 5 missions and 3 cells, 3 remain.
    currentMissions.resize(std::min(currentMissions.size(), missionsSlotsParentsCells.size()));
    for (std::size_t i = 0; i < currentMissions.size(); ++i) {
        // Since i goes up by one and AddSlot appends one slot, the slot at index i exists by the
        // time it is initialized. On a second run with the same number of missions this is never
        // true.
        if (i == dailyMissionSlots.size())
            AddSlot(*missionsSlotsParentsCells[i]);
        dailyMissionSlots[i]->Initialize(currentMissions[i]);
    }
    mainRewardTextMesh->SetText(std::to_string(missions->CurrentMainRewardValue()));
}

// Shows one of three stages: the way to the prize, the prize to be claimed, or the wait for new
// missions. With 3 cells and 2 missions claimed, the bar is filled to about 0.67 and the text
// reads "2/3". At 3 claimed the claim button shows, and once the bonus is taken the timer replaces
// it.
void GUIDailyMissionsPopup::InitializeProgress() {
    if (!MissionsManager::Instance()->IsMissionsStarted())
        return;
    const int claimed = MissionsClaimedCount();
    // The goal is the number of cells and not the number of missions, so the prize is reached only
    // when a claimed mission stands for every cell.
    const bool isEarned = claimed == SlotCount();
    // Tied to isEarned, so the timer cannot show together with the progress part, whatever the
    // manager says about the bonus.
    const bool isPaid = isEarned && MissionsManager::Instance()->IsBonusRewardWasClaimed();

    progressRootSceneObject->SetActive(!isEarned);
    claimRootSceneObject->SetActive(isEarned && !isPaid);
    timerRootSceneObject->SetActive(isPaid);
    progressSprite->SetFillAmount(static_cast<float>(claimed) / static_cast<float>(SlotCount()));
    progressTextMesh->SetText(std::to_string(claimed) + "/" + std::to_string(SlotCount()));

    if (isEarned && !isPaid)
        OfferMainReward();
    ShowIdleShine(!isPaid);
    UpdateTimerLabel();
    actionRootLayouter->UpdateLayout();
}

// Reached on every refresh while the prize waits, so both steps are guarded: the flag in the
// manager lets the analytics event out once until it is reset, and the kept handler stops a second
// unlock effect from being laid over the first.
void GUIDailyMissionsPopup::OfferMainReward() {
    if (const Ref<MissionsManager> missions = MissionsManager::Instance(); !missions->IsMainRewardEventSent()) {
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::MAIN_MISSIONS_REWARD_COMPLETED);
        missions->IsMainRewardEventSent.Set(true);
    }
    if (!claimButtonUnlockEffectHandler)
        claimButtonUnlockEffectHandler =
            PopupHelpers::PlayShine(ParticleSystemKeys::CLAIM_BUTTON_UNLOCK, claimButton->GetTransform());
}

// May be called repeatedly with the same value: a shine that is already held is not started again.
void GUIDailyMissionsPopup::ShowIdleShine(bool isShown) {
    if (!isShown)
        ParticleSystemPoolHelper::ReturnToPool(std::exchange(mainRewardEffectHandler, {}));
    else if (!mainRewardEffectHandler)
        mainRewardEffectHandler =
            PopupHelpers::PlayShine(ParticleSystemKeys::MAIN_REWARD_IDLE, mainRewardIdleEffectAnchor);
}

// Also called from InitializeProgress, so the label is right as soon as the timer part appears and
// does not wait for the next timer event.
void GUIDailyMissionsPopup::UpdateTimerLabel() {
    timerTextMesh->SetText(TimeSpanExtension::ToHHMMSS(MissionsManager::Instance()->TimeForGenerationLeft()));
}

void GUIDailyMissionsPopup::ClaimButton_OnClick() {
    SoundManager::Instance()->PlaySound(AudioKeys::ROULETTE_COINS_LARGE);
    // The offset is applied with a minus sign along z: the default of 2 places the effect at z =
    // -2 relative to the anchor.
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::MAIN_MISSION_REWARD_CLAIM,
                                                      {0, 0, -overMaskEffectOffset}, {}, mainRewardIdleEffectAnchor);
    Bounce(*tweenIconBounceScale);
    // Has to come before InitializeProgress, which asks the manager whether the bonus was claimed
    // in order to swap the button for the timer.
    MissionsManager::Instance()->ClaimBonusReward();
    InitializeProgress();
}

// The mission passed in is ignored. Every slot reads its own mission again, so there is no need to
// find which slot it belongs to.
void GUIDailyMissionsPopup::MissionsManager_OnMissionReached(Ref<MissionBase> /*mission*/) {
    for (const Ref<GUIDailyMissionSlot>& slot : dailyMissionSlots)
        slot->InitializeProgress();
    InitializeProgress();
}

// Leaves the rows alone, since a slot redraws itself in its own click handler. Only the prize part
// is refreshed here.
void GUIDailyMissionsPopup::MissionsManager_OnMissionClaimed(Ref<MissionBase> /*mission*/) {
    InitializeProgress();
    // True when this claim completes the set, which adds a single burst on the button that has
    // just appeared.
    if (MissionsClaimedCount() == SlotCount())
        ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::CLAIM_BUTTON_UNLOCK, {}, {},
                                                          claimButton->GetTransform());
    Bounce(*tweenIconBounceScale);
    Bounce(*tweenButtonBounceScale);
    OnNotificationStateChanged.Raise();
}

void GUIDailyMissionsPopup::MissionsManager_OnMissionsGenerated() {
    // Replaces currentMissions first. In the other order the progress would be counted from the
    // previous missions.
    InitializeItems();
    InitializeProgress();
}
