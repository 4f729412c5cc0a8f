/*
 * Runs a countdown in which the player may accept a revive, and reports one result. Init picks the
 * free or the video variant, Show starts the timer and Update drives it. The close button, the
 * timeout, the free revive and the end of the video all meet in Answer.
 */
#include "screens/ingame/GUIRevivePopup.h"

#include "core/utility/CommonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "platform/ads/AdvertisingManager.h"
#include "progression/offers/ProposalManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/sprites/spxProgressBar.h"
#include "ui/text/spxTextMesh.h"

#include <utility>

using namespace engine;

void GUIRevivePopup::Describe(Fields<GUIRevivePopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("reviveButton", &GUIRevivePopup::reviveButton).Required();
    fields.Add("countReviveLabel", &GUIRevivePopup::countReviveLabel).Required();
    fields.Add("countReviveBlock", &GUIRevivePopup::countReviveBlock).Required();
    fields.Add("videoBlock", &GUIRevivePopup::videoBlock);
    fields.Add("progressBar", &GUIRevivePopup::progressBar).Required();
    fields.Add("skipTime", &GUIRevivePopup::skipTime);
}

void GUIRevivePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(reviveButton->OnClick, &GUIRevivePopup::ReviveButton_OnClick);
}

void GUIRevivePopup::Init(bool withCounter) {
    isWithCounter = withCounter;
    countReviveLabel->SetText("x" + std::to_string(ProposalManager::Instance()->CountAllowedReviveToday()));
    countReviveBlock->SetActive(isWithCounter);
    CommonUtility::SetObjectActive(videoBlock, !isWithCounter);
}

void GUIRevivePopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    progressBar->SetFillAmount(1);
    popupTimer.SetMaxTime(skipTime);
    popupTimer.Start([this](Timer&) { CloseButton_OnClick(); });
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
}

void GUIRevivePopup::Update() {
    if (!IsShown() || !popupTimer.IsStarted())
        return;
    // The bar empties as time passes: with skipTime at 3, it stands at 0.75 after 0.75 seconds.
    progressBar->SetFillAmount(1 - popupTimer.CurrentT());
    // Unscaled time keeps the countdown running when the game's time scale is zero.
    popupTimer.Update(Time::UnscaledDeltaTime());
}

void GUIRevivePopup::ReviveButton_OnClick() {
    if (!popupTimer.IsStarted())
        return;
    // Stopping first keeps the timeout from refusing the offer during the video, and makes a
    // second tap return at the check above.
    popupTimer.Stop();
    if (isWithCounter)
        Answer(true);
    else
        AdvertisingManager::Instance()->ShowVideo({this, &GUIRevivePopup::Answer});
}

void GUIRevivePopup::Answer(bool isRevive) {
    // The first answer wins, so a late video result after a close raises nothing.
    if (std::exchange(isAnswered, true))
        return;
    popupTimer.Stop();
    OnReviveResult.Raise(isRevive, isWithCounter);
    Hide();
}
