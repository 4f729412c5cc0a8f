/*
 * Shows the place reached in a tournament with its prize, and hands the prize over on a click.
 * Place and prize are read from the tournament manager at Show, and the claim goes through the
 * same manager. Hiding by another way doesn't pass through ClaimButton_OnClick.
 */
#include "screens/popups/tournament/GUIDailyTournamentRewardPopup.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "engine/scene/SceneObject.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void GUIDailyTournamentRewardPopup::Describe(Fields<GUIDailyTournamentRewardPopup>& fields) {
    using Self = GUIDailyTournamentRewardPopup;
    fields.Base<GUIPopup>();
    fields.Add("claimButton", &Self::claimButton).Required();
    fields.Add("coinsLabel", &Self::coinsLabel).Required();
    fields.Add("placeLabel", &Self::placeLabel).Required();
    fields.Add("effectParentTransform", &Self::effectParentTransform).Required();
}

void GUIDailyTournamentRewardPopup::OnEnable() {
    Listen(claimButton->OnClick, &GUIDailyTournamentRewardPopup::ClaimButton_OnClick);
    GUIPopup::OnEnable();
}

void GUIDailyTournamentRewardPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    effectHandler = PopupHelpers::PlayShine(ParticleSystemKeys::TOURNAMENT_CUPSHINE, effectParentTransform);
    PrintUserInfo();
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void GUIDailyTournamentRewardPopup::PrintUserInfo() {
    const Ref<DailyTournamentManager> tournament = DailyTournamentManager::Instance();
    const int position = tournament->TournamentPosition().position;
    // The position goes to the reward lookup and to the label unchanged, so it is taken as counted
    // from 1, unlike the row indices of the board.
    coinsLabel->SetText(std::to_string(tournament->GetRewardByPosition(position)));
    placeLabel->SetText(std::to_string(position));
}

void GUIDailyTournamentRewardPopup::ClaimButton_OnClick() {
    const Ref<DailyTournamentManager> tournament = DailyTournamentManager::Instance();
    // The reward is received before the next registration is tried, and both happen before Hide,
    // so the claim doesn't depend on the hiding animation.
    tournament->ReceiveReward();
    tournament->TryRegisterPlayerInTournamentAndShowLeaderboard();
    // PlayShine may have returned nothing. Switching off the effect's object removes the glow at
    // once instead of leaving it on during the hiding.
    if (effectHandler)
        effectHandler->Owner()->SetActive(false);
    Hide();
}
