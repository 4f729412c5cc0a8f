/*
 * Runs an offer button with a shine effect around it. The base connects the press to a virtual
 * handler and keeps the effect, which the derived offers start from Init. The daily gift opens its
 * screen and stops the shine, while the free chest raises an event and swaps between a ready group
 * and a countdown as ProposalManager reports changes.
 */
#include "screens/menu/GUIProposal.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/offers/ProposalManager.h"
#include "screens/menu/GUIProposalControl.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayouter.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/core.h>

using namespace engine;

void GUIProposal::Describe(Fields<GUIProposal>& fields) {
    fields.Add("proposalMainButton", &GUIProposal::proposalMainButton);
    fields.Add("effectParentTransform", &GUIProposal::effectParentTransform);
}

void GUIProposal::OnEnable() {
    if (proposalMainButton)
        Listen(proposalMainButton->OnClick, &GUIProposal::ProposalMainButton_OnClick);
}

// The effect is kept after the first successful call, so a different name passed later has no
// influence.
void GUIProposal::PlayShine(std::string_view effectName) {
    if (!effectHandler)
        effectHandler =
            ParticleSystemManager::Instance()->CreateSystem(effectName, true, {}, {}, effectParentTransform);
    if (effectHandler)
        effectHandler->Play();
}

void GUIProposal::StopShine() {
    if (effectHandler)
        effectHandler->Stop();
}

void GUIDailyGiftProposal::Init() {
    PlayShine(ParticleSystemKeys::MENU_SCREEN_GIFT_SHINE);
}

void GUIDailyGiftProposal::ProposalMainButton_OnClick() {
    GUIProposalControl::ShowDailyGiftScreen();
    StopShine();
}

void GUIFreeChestProposal::Describe(Fields<GUIFreeChestProposal>& fields) {
    fields.Base<GUIProposal>();
    fields.Add("activeChestLayouter", &GUIFreeChestProposal::activeChestLayouter).Required();
    fields.Add("notActiveChestLayouter", &GUIFreeChestProposal::notActiveChestLayouter).Required();
    fields.Add("timerLabel", &GUIFreeChestProposal::timerLabel).Required();
    fields.Add("chestAnimation", &GUIFreeChestProposal::chestAnimation).Required();
    fields.Add("delayBetweenAnimation", &GUIFreeChestProposal::delayBetweenAnimation);
}

void GUIFreeChestProposal::OnEnable() {
    GUIProposal::OnEnable();
    Listen(ProposalManager::OnFreeChestStateChange, &GUIFreeChestProposal::ShowChestGroups);
    Listen(ProposalManager::OnFreeChestTimerTimeChange, &GUIFreeChestProposal::UpdateTime);
    // A replay is not looping either, so its end comes back here and queues the next one. The
    // delay includes the clip's own length: a 2 second clip with a pause of 3 is queued with 5.
    Listen(chestAnimation->OnComplete, [this](const TrackEntry& entry) {
        if (!entry.isLooping)
            chestAnimation->AddAnimation(entry.track, *entry.clip, false,
                                         entry.clip->Duration() + delayBetweenAnimation);
    });
}

void GUIFreeChestProposal::Init() {
    ShowChestGroups(ProposalManager::Instance()->IsFreeChestAvailable());
    PlayShine(ParticleSystemKeys::MENU_SCREEN_CHEST_SHINE);
}

void GUIFreeChestProposal::ShowChestGroups(bool isReady) {
    activeChestLayouter->Owner()->SetActive(isReady);
    notActiveChestLayouter->Owner()->SetActive(!isReady);
    // Fills the label at once instead of leaving old text there until the next timer event.
    if (!isReady)
        UpdateTime(ProposalManager::Instance()->FreeChestTimeLeft());
}

void GUIFreeChestProposal::UpdateTime(int seconds) {
    // 3725 seconds give 1:02:05. Hours are not wrapped into days, so 90000 seconds give 25:00:00.
    timerLabel->SetText(fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}
