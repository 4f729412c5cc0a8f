/*
 * Runs the popup that offers a caught chest, with two looping voices and a shine while it stands.
 * Both claim buttons end in ClaimChest, which reports the choice, counts it for the missions,
 * raises OnClampedChest with true and hides the popup; the roulette opens once it is hidden.
 * Closing raises the event with false instead and gives the chest up. The button handlers do
 * nothing once hiding has begun, so a late click can't add a second outcome.
 */
#include "screens/ingame/GUIGameChestPopup.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/notifications/NotificationManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/ingame/AnchoredEffect.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

constexpr float SHINE_SCALE = 1.5f;

Guid PlayAnyOf(const std::vector<std::string>& keys) {
    return SoundManager::Instance()->PlaySound(ArrayExtention::RandomObject(keys, CosmeticRandom()));
}

void ReportChoice(bool isTaken) {
    AnalyticsStatistics::SendGameEvent(
        AnalyticsKeys::CATCH_AND_OPEN_CHEST,
        {{AnalyticsKeys::Params::LEVEL_NUMBER, StatsManager::GameStats().CurrentGenerationLevel()},
         {AnalyticsKeys::Params::CATCH, isTaken ? 1 : 0}});
}

// The screen manager holds the lock, because the popup is gone before the roulette is up.
void OpenRoulette() {
    const Ref<GUIScreenManager> screens = GUIScreenManager::Instance();
    // The callback below enables input for the same screen manager, which ends this lock.
    GUIManager::InputDisable(screens);
    screens->HideCurrentAndShow(
        GUIScreenType::Roulette, [screens](Ref<GUIControl>) { GUIManager::InputEnable(screens); },
        /*isNeedSwitchPlane*/ false, /*isNeedDestroyScreen*/ true, /*isHideBeforeSwitchPlane*/ false,
        /*isNeedToEnqueue*/ true, /*isForceShow*/ true);
}

} // namespace

void GUIGameChestPopup::Describe(Fields<GUIGameChestPopup>& fields) {
    using Self = GUIGameChestPopup;
    fields.Base<GUIPopup>();
    fields.Add("claimButton", &Self::claimButton).Required();
    fields.Add("claimCoinsButton", &Self::claimCoinsButton).Required();
    fields.Add("claimCoinsLabel", &Self::claimCoinsLabel).Required();
    fields.Add("effectParentTransform", &Self::effectParentTransform).Required();
    fields.Add("penguinSoundKeys", &Self::penguinSoundKeys).Names("sounds");
    fields.Add("penguinBackgroundSoundKeys", &Self::penguinBackgroundSoundKeys).Names("sounds");
    fields.Add("penguinSoundsOffset", &Self::penguinSoundsOffset);
    fields.Add("penguinBackgroundSoundOffset", &Self::penguinBackgroundSoundOffset);
}

void GUIGameChestPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(claimButton->OnClick, &GUIGameChestPopup::ClaimButton_OnClick);
    Listen(claimCoinsButton->OnClick, &GUIGameChestPopup::ClaimCoinsButton_OnClick);
}

void GUIGameChestPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
    chatter.lastSound = PlayAnyOf(penguinSoundKeys);
    // The timer starts at its full interval, so the background voice speaks in the first Update.
    // The main voice has already been started by the line above.
    backgroundChatter.timer = penguinBackgroundSoundOffset;
    claimButton->Owner()->SetActive(true);
    NotificationManager::Instance()->TryAllowNotification();
    // The price is read once for each showing, so the sum taken on a click is the one on the
    // label.
    coinsReward = ProposalManager::Instance()->CoinsPriceForGameChest();
    claimCoinsLabel->SetText(std::to_string(coinsReward));

    const auto shine = CreateAnchoredEffect(ParticleSystemKeys::MAIN_REWARD_IDLE, true, effectParentTransform);
    shine->SetScaleChilds(SHINE_SCALE);
    shine->Play();
}

void GUIGameChestPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // The ids kept by the two voices are used here to silence them as hiding starts, not when it
    // ends.
    SoundManager::Instance()->StopSound(chatter.lastSound);
    SoundManager::Instance()->StopSound(backgroundChatter.lastSound);
    GUIPopup::Hide(onFinished, immediately, delay, callInvokes);
}

void GUIGameChestPopup::Update() {
    // Without this check a voice could start again after Hide has stopped both.
    if (HasBegunToHide())
        return;
    backgroundChatter.Advance(penguinBackgroundSoundKeys, penguinBackgroundSoundOffset);
    chatter.Advance(penguinSoundKeys, penguinSoundsOffset);
}

void GUIGameChestPopup::Chatter::Advance(const std::vector<std::string>& keys, float interval) {
    // The time is tested before it is advanced, and goes back to zero rather than down by the
    // interval. With an interval of 1 and frames of 0.25 seconds, a timer at zero reaches 1 in the
    // fourth call and the sound plays in the fifth.
    if (timer >= interval) {
        timer = 0;
        lastSound = PlayAnyOf(keys);
    }
    timer += Time::DeltaTime();
}

void GUIGameChestPopup::ClaimButton_OnClick() {
    if (!HasBegunToHide())
        ClaimChest();
}

void GUIGameChestPopup::ClaimCoinsButton_OnClick() {
    CommonStatistics& stats = StatsManager::CommonStats();
    const auto price = static_cast<float>(coinsReward);
    // A balance equal to the price is enough. With less, the click is ignored and the popup stays.
    if (HasBegunToHide() || stats.Coins() < price)
        return;
    stats.DecreaseCoins(price);
    ClaimChest();
}

void GUIGameChestPopup::ClaimChest() {
    ReportChoice(true);
    MissionsManager::Instance()->AddMissionProgress(MissionType::OpenChests, 1);
    // Listeners learn of the claim before the popup starts to hide.
    OnClampedChest.Raise(true);
    // The roulette waits for the end of hiding, because it is opened from the callback.
    Hide([](Ref<GUIControl>) { OpenRoulette(); });
}

void GUIGameChestPopup::CloseButton_OnClick() {
    if (HasBegunToHide())
        return;
    // The chest still counts as got while listeners handle this; the flag is cleared two steps
    // later. ClaimChest leaves the flag alone.
    OnClampedChest.Raise(false);
    ReportChoice(false);
    StatsManager::GameStats().SetIsGameChestGot(false);
    GUIPopup::CloseButton_OnClick();
}
