/*
 * Builds the wheel's slots, plays the spin clip and turns the clip's events into sounds, the
 * reveal and the payment. Show starts the clip, fills the slots from slotsInfo and writes the
 * prize label, all under a cover that hides once the screen is in. From there
 * RouletteAnimation_Event drives the rest. The winning slot is kept in rewardSlot, which the
 * label, the reveal and the payment all read, so InitializeSlots has to run before any of them.
 */
#include "screens/rewards/GUIRouletteScreen.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/text/LocalisationManager.h"
#include "core/utility/ArrayExtention.h"
#include "core/vibration/VibrationManager.h"
#include "engine/host/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "level/LevelManager.h"
#include "platform/device/NxVibrationManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "screens/rewards/GUIRouletteSlot.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

constexpr float QUIET_VOLUME = 0.2f;

struct Fanfare {
    RouletteRewardType type;
    const char* rewardEffectKey;
    const char* rewardEffectSoundKey;
};

// Emoji and Penguin have no entry, so RevealPrize adds nothing for them; their slots already run
// an effect of their own from InitSlot.
const std::vector<Fanfare> FANFARES = {
    {RouletteRewardType::CoinsSmall, "FX_RouletteScreen_coins_small", "roulette_coins_small"},
    {RouletteRewardType::CoinsMedium, "FX_RouletteScreen_coins_medium", "roulette_coins_medium"},
    {RouletteRewardType::CoinsLarge, "FX_RouletteScreen_coins_large", "roulette_coins_large"},
    {RouletteRewardType::Upgrade, "FX_RouletteScreen_upgrade", "roulette_coins_large"},
    {RouletteRewardType::CoinsJackpot, "FX_RouletteScreen_SuperGold_receive", "roulette_coins_large"},
};

// A disabled category is left alone, so neither lowering the volume for the wheel nor restoring it
// to 1 touches music or sounds that are switched off.
void SetGameVolume(float volume) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (sounds->IsMusicEnabled())
        sounds->SetSoundsVolumeForCategory(MusicCategory::Music, volume);
    if (sounds->IsSoundsEnabled())
        sounds->SetSoundsVolumeForCategory(MusicCategory::InGame, volume);
}

// Now and then, one of the winner's neighbours shows a prize that cannot be won.
std::vector<RouletteSlotInfo> WithFakeItem(std::vector<RouletteSlotInfo> slots) {
    // A draw above the chance changes nothing: with a chance of 0.3, a draw of 0.7 returns the
    // slots as they came, while 0.2 goes on to place a fake. The list is a copy, so slotsInfo
    // keeps its Nearby slots for another draw.
    if (GameRandom().Value() > RouletteManager::Instance()->FakeItemChance())
        return slots;
    const auto nearbyCount = std::ranges::count(slots, RouletteSlotType::Nearby, &RouletteSlotInfo::type);
    int toSkip = GameRandom().RangeInt(0, static_cast<int>(nearbyCount));
    // Counts down over the Nearby slots alone. With two of them and toSkip at 1, the first lowers
    // it to 0 and the second becomes the fake; the counter then goes below zero, so no later slot
    // can match. Without a Nearby slot nothing changes.
    for (RouletteSlotInfo& slot : slots)
        if (slot.type == RouletteSlotType::Nearby && toSkip-- == 0)
            slot.ChangeType(RouletteSlotType::FakeItem);
    return slots;
}

// An ordinary slot's draw is given the type drawn for the slot before it. The Winner and the fake
// are drawn without regard to their neighbour.
RouletteRewardInfo DrawReward(RouletteSlotType slotType, RouletteRewardType previousType) {
    const Ref<RouletteManager> roulette = RouletteManager::Instance();
    switch (slotType) {
    case RouletteSlotType::FakeItem: return roulette->GenerateFakeReward();
    case RouletteSlotType::Winner: return roulette->GenerateCommonReward();
    default: return roulette->GenerateCommonReward(previousType);
    }
}

} // namespace

void GUIRouletteScreen::Describe(Fields<GUIRouletteScreen>& fields) {
    using Self = GUIRouletteScreen;
    fields.Base<GUIScreen>();
    fields.Add("slotsInfo", &Self::slotsInfo);
    fields.Add("slotTemplate", &Self::slotTemplate).Required();
    fields.Add("rouletteAnimation", &Self::rouletteAnimation).Required();
    fields.Add("spinAnimationName", &Self::spinAnimationName).Required();
    fields.Add("timeOpen", &Self::timeOpen);
    fields.Add("wonLabel", &Self::wonLabel).Required();
    fields.Add("wonLabelParentLayouter", &Self::wonLabelParentLayouter).Required();
    fields.Add("wonTiledSpriteCell", &Self::wonTiledSpriteCell).Required();
    fields.Add("hideControl", &Self::hideControl).Required();
    fields.Add("hideDescriptionControl", &Self::hideDescriptionControl).Required();
    fields.Add("fadeControl", &Self::fadeControl).Required();
    fields.Add("switchSlotVibrationType", &Self::switchSlotVibrationType);
}

void GUIRouletteScreen::Validate(ContentCheck& check) const {
    GUIScreen::Validate(check);
    // InitializeSlots finds rewardSlot by this type, and the label, the reveal and the payment use
    // it without a null check. With no Winner there would be nothing to read, and with two the
    // later one would silently take over.
    check.Require(std::ranges::count(slotsInfo, RouletteSlotType::Winner, &RouletteSlotInfo::type) == 1,
                  "exactly one slot is the Winner");
    RigCheck::RequireClip(check, rouletteAnimation, spinAnimationName);
    // The clip's events are the sole trigger for what follows the spin. Without the end event, for
    // instance, the prize would not be paid and the screen would not lead back to the menu.
    for (const char* event : {SPIN_EVENT_SWITCH_SOUND, SPIN_EVENT_FADE_START, SPIN_EVENT_END})
        RigCheck::RequireEvent(check, rouletteAnimation, event);
}

void GUIRouletteScreen::OnEnable() {
    GUIScreen::OnEnable();
    Listen(rouletteAnimation->OnEvent, &GUIRouletteScreen::RouletteAnimation_Event);
}

void GUIRouletteScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Hiding the cover ends by switching its object off, so the object has to be switched on again
    // before the cover can be shown.
    fadeControl->Owner()->SetActive(true);
    fadeControl->ShowImmediately();
    StartSpin();
    InitializeSlots();
    SetGameVolume(QUIET_VOLUME);

    // The cover starts to go when the screen's own show has finished, and the caller's callback is
    // run at the same point, without waiting for the cover to fade.
    const auto onShown = [this, onFinished](Ref<GUIControl> screen) {
        fadeControl->Hide([](Ref<GUIControl> cover) { cover->Owner()->SetActive(false); });
        onFinished(screen);
    };
    GUIScreen::Show({this, onShown}, immediately, delay, callInvokes);
}

void GUIRouletteScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    SetGameVolume(1);
    GUIScreen::Hide(onFinished, immediately, delay, callInvokes);
}

void GUIRouletteScreen::StartSpin() {
    // Both belong to the reveal, so a new spin begins with them hidden, even when it is replayed
    // over a finished one.
    hideControl->HideImmediately();
    hideDescriptionControl->HideImmediately();
    rouletteAnimation->ClearTracks();
    rouletteAnimation->SetAnimation(0, spinAnimationName, false);
    // Advances by no time, which leaves the clip at its very start when Show goes on to hang the
    // slots on the bones.
    rouletteAnimation->Advance(0);
}

// Slots are made in the order of slotsInfo, which matters because the type drawn for one is handed
// to the draw for the next. The labels come last, as they need the winner's slot to be known.
void GUIRouletteScreen::InitializeSlots() {
    RouletteRewardType previousType = RouletteRewardType::None;
    for (const RouletteSlotInfo& info : WithFakeItem(slotsInfo)) {
        const Ref<GUIRouletteSlot> slot = cachedSlots.emplace_back(Instantiate(slotTemplate, info.parentBone));
        slot->InitSlot(info.type, DrawReward(info.type, previousType));
        previousType = slot->RewardType();
        if (info.type == RouletteSlotType::Winner)
            rewardSlot = slot;
    }
    InitializeTextLabels();
}

void GUIRouletteScreen::InitializeTextLabels() {
    // The text must be set before its width is measured, and the layout updated after the cell has
    // its size. A text 150 wide gives a cell of 200, the minimum, while one of 260 gives 260.
    wonLabel->SetText(PrizeText());
    wonTiledSpriteCell->SetFixedSizeValue(std::max(wonLabel->CurrentMeshBounds().size.x, WON_LABEL_MINIMAL_WIDTH));
    wonLabelParentLayouter->UpdateLayout();
}

std::string GUIRouletteScreen::PrizeText() const {
    const auto localized = LocalisationManager::LocalizedStringOrSource;
    if (rewardSlot->RewardType() == RouletteRewardType::Emoji)
        return localized("ui.roulette.won.emoji");
    if (rewardSlot->RewardType() == RouletteRewardType::Penguin)
        return localized("ui.roulette.won.penguin");
    // Whatever is not an emoji, a penguin or an upgrade is treated as coins here, so a new kind of
    // prize needs its own branch above this one. The amount and the postfix are joined without a
    // space between them.
    if (rewardSlot->RewardType() != RouletteRewardType::Upgrade)
        return std::to_string(RouletteManager::Instance()->CoinsRewardByType(rewardSlot->RewardType())) +
               localized("ui.roulette.labelwin.postfix.coins");
    // The slot may have found no upgrade to offer, so the pointer is tested before its text is
    // read.
    const Ref<UpgradeInfo> upgrade = rewardSlot->CurrentUpgradeInfo();
    return upgrade ? localized(upgrade->RouletteText()) + localized("ui.roullete.label.prefix") : "";
}

// Events with other names are ignored.
void GUIRouletteScreen::RouletteAnimation_Event(const TrackEntry&, const ClipEvent& event) {
    if (event.name == SPIN_EVENT_SWITCH_SOUND)
        PlaySwitch();
    else if (event.name == SPIN_EVENT_FADE_START)
        RevealPrize();
    else if (event.name == SPIN_EVENT_END)
        StartRoutine(RoutineOpenReward());
}

void GUIRouletteScreen::PlaySwitch() {
    // The previous tick is cut off before the next begins, so ticks do not pile up when the slots
    // pass quickly.
    SoundManager::Instance()->StopSound(rouletteSpingGuid);
    rouletteSpingGuid = SoundManager::Instance()->PlaySound("roulette_spin");
    if (VibrationManager::Instance()->IsVibrationAvailable())
        NxVibrationManager::PlayVibration(switchSlotVibrationType);
}

void GUIRouletteScreen::RevealPrize() {
    // hideControl follows in the callback, once the description has finished showing.
    hideDescriptionControl->Show({this, [this](Ref<GUIControl>) { hideControl->Show(); }});
    // The winner's slot is in this list too and leaves itself uncovered.
    for (const Ref<GUIRouletteSlot>& slot : cachedSlots)
        slot->PrepareSlot();
    if (const Fanfare* fanfare = ArrayExtention::FindBy(FANFARES, &Fanfare::type, rewardSlot->RewardType())) {
        ParticleSystemManager::Instance()->PlaySystemOnce(fanfare->rewardEffectKey, {}, {},
                                                          rewardSlot->RewardSpriteParentTransform());
        SoundManager::Instance()->PlaySound(fanfare->rewardEffectSoundKey);
    }
}

Routine GUIRouletteScreen::RoutineOpenReward() {
    // The prize is paid before the wait, so the payment does not depend on the routine surviving
    // until the screen changes. The upgrade can be null here, as in PrizeText.
    RouletteManager::Instance()->OpenReward(rewardSlot->RewardType(), rewardSlot->CurrentUpgradeInfo());
    co_await Wait::Seconds(timeOpen);
    GUIScreenManager::Instance()->HideCurrentAndShow(
        GUIScreenType::Menu, [](Ref<GUIControl>) { LevelManager::Instance()->RestartGame(); },
        /*isNeedSwitchPlane*/ true, /*isNeedDestroyScreen*/ true, /*isHideBeforeSwitchPlane*/ false,
        /*isNeedToEnqueue*/ true);
}

void GUIRouletteScreen::CustomGUI_OnDebugGUI() {
    float top = 0;
    // The buttons lie one below another, at heights 50, 100 and 150. Whichever is pressed, the
    // same clip is replayed over the slots already drawn.
    for (const char* label : {"Coins \nSmall", "Coins \nMedium", "Coins \nLarge"})
        if (ImmediateGui::Button({0, top += 50, 100, 50}, label))
            StartSpin();
}
