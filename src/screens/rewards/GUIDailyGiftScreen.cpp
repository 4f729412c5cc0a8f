/*
 * Builds the calendar when the screen is shown and pays today's gift when the claim button is
 * clicked. BuildCalendar makes one cell for each slot and remembers today's cell, type and reward,
 * which FillLargeCell then repeats in the large picture. The claim pays from these remembered
 * values rather than asking the gift manager again. Claiming and going back share isLeaving, so
 * whichever comes first decides where the screen leads and the other does nothing.
 */
#include "screens/rewards/GUIDailyGiftScreen.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/stats/AnalyticsStatistics.h"
#include "progression/stats/StatsManager.h"
#include "screens/rewards/GUIDailyGiftCell.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

#include <utility>

using namespace engine;

namespace {

void PlayEffectOn(const Component& target, std::string_view name, bool isLooped) {
    const Ref<Transform> place = target.GetTransform();
    if (const Ref<ParticleSystemHandler> effect = ParticleSystemManager::Instance()->CreateSystem(
            name, isLooped, place->Position(), {}, place, TransformMode::World))
        effect->Play();
}

// The roulette brings a cover of its own.
void LeaveFor(GUIScreenType screen) {
    GUIScreenManager::Instance()->HideCurrentAndShow(screen, {}, /*isNeedSwitchPlane*/ screen == GUIScreenType::Menu,
                                                     /*isNeedDestroyScreen*/ true, /*isHideBeforeSwitchPlane*/ false,
                                                     /*isNeedToEnqueue*/ true);
}

} // namespace

void GUIDailyGiftScreen::Describe(Fields<GUIDailyGiftScreen>& fields) {
    using Self = GUIDailyGiftScreen;
    fields.Base<GUIScreen>();
    fields.Add("parentCells", &Self::parentCells).Required();
    fields.Add("dailyGiftCellTemplate", &Self::dailyGiftCellTemplate).Required();
    fields.Add("mainRewardSprite", &Self::mainRewardSprite).Required();
    fields.Add("mainRewardLabelSprite", &Self::mainRewardLabelSprite).Required();
    fields.Add("mainRewardTopLabel", &Self::mainRewardTopLabel).Required();
    fields.Add("mainRewardLabels", &Self::mainRewardLabels);
    fields.Add("claimButton", &Self::claimButton).Required();
    fields.Add("delayBeforeHide", &Self::delayBeforeHide);
}

void GUIDailyGiftScreen::OnEnable() {
    GUIScreen::OnEnable();
    Listen(claimButton->OnClick, &GUIDailyGiftScreen::ClaimButton_OnClick);
}

void GUIDailyGiftScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIScreen::Show(onFinished, immediately, delay, callInvokes);
    // Each gift needs a slot of its own, as BuildCalendar uses one index for both lists. Without a
    // calendar the gift type stays None, so a claim pays no coins and leads to the menu.
    if (GiftManager::Instance()->CurrentGiftsSequence().size() == parentCells.size())
        BuildCalendar();
    else
        LogError("Gifts sequences count != parent cells for gifts count");
}

// Both numbers have to count from the same start: with an actual day of 2, day 1 is Previous, 2 is
// Current and 3 is Next.
DailyGiftCellDayType GUIDailyGiftScreen::GetGiftCellTypeByDay(int dayNumber, int actualDayNumber) {
    if (dayNumber == actualDayNumber)
        return DailyGiftCellDayType::Current;
    return dayNumber < actualDayNumber ? DailyGiftCellDayType::Previous : DailyGiftCellDayType::Next;
}

bool GUIDailyGiftScreen::IsCoinsReward() const {
    using enum DailyGiftCellType;
    return currentGiftType == CoinsSmall || currentGiftType == CoinsMedium || currentGiftType == CoinsLarge;
}

void GUIDailyGiftScreen::BuildCalendar() {
    const Ref<GiftManager> gifts = GiftManager::Instance();
    const int today = gifts->CurrentDailyGiftNumber();
    for (int day = 0; day < std::ssize(parentCells); ++day) {
        const DailyGiftCellType type = gifts->CurrentGiftsSequence()[day];
        const int reward = gifts->RewardByType(type);
        const Ref<GUIDailyGiftCell> cell = Instantiate(dailyGiftCellTemplate, parentCells[day]->GetTransform());
        // Days count from 0 here and from 1 on the labels, so when today is 2 the third cell is
        // the current one and reads 3.
        cell->Initialize(type, GetGiftCellTypeByDay(day, today), day + 1, parentCells[day], reward);
        // A chest sparkles while it can still be had, today included; one from a past day does
        // not.
        if (type == DailyGiftCellType::Chest && day >= today)
            PlayEffectOn(*cell, "FX_DailyGift_sparkle", true);
        // Cell, type and reward are set together. If today lies beyond the slots, none of them is
        // set and FillLargeCell leaves the large picture as it is.
        if (day == today) {
            currentDailyGiftCell = cell;
            currentGiftType = type;
            currentReward = reward;
        }
    }
    FillLargeCell(today + 1);
}

void GUIDailyGiftScreen::FillLargeCell(int dayNumber) {
    if (!currentDailyGiftCell || !currentDailyGiftCell->CellInfo())
        return;
    mainRewardSprite->SetSprite(currentDailyGiftCell->CellInfo()->mainIconSpriteName);
    mainRewardTopLabel->SetText(GUIDailyGiftCell::DayText(DAY_NUMBER_LABEL_KEY, dayNumber));
    GUIDailyGiftCell::ShowAmount(mainRewardLabels, currentReward);
    mainRewardLabelSprite->Owner()->SetActive(currentReward > 0);
}

void GUIDailyGiftScreen::ApplyBackAction() {
    // After a claim the flag is already set, so going back during the delay cannot start a second
    // change of screen.
    if (!std::exchange(isLeaving, true))
        LeaveFor(GUIScreenType::Menu);
}

void GUIDailyGiftScreen::ClaimButton_OnClick() {
    // A second click before the screen has gone would pay the gift twice.
    if (std::exchange(isLeaving, true))
        return;
    claimButton->Owner()->SetActive(false);
    OnGiftClaimed.Raise();
    AnalyticsStatistics::SendGameEvent(
        AnalyticsKeys::DAILY_GIFT_CLAIMED,
        {{AnalyticsKeys::Params::GIFT_NUMBER, GiftManager::Instance()->CurrentDailyGiftNumber()}});
    // A chest pays nothing here; its claim leads to the roulette instead.
    if (IsCoinsReward())
        PayCoins();
    // The delay leaves the income effects time to be seen. The destination is chosen when it ends,
    // from the gift type remembered at the showing.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { LeaveFor(IsChestReward() ? GUIScreenType::Roulette : GUIScreenType::Menu); }, delayBeforeHide);
}

void GUIDailyGiftScreen::PayCoins() {
    StatsManager::CommonStats().AddCoins(static_cast<float>(currentReward));
    PlayEffectOn(*mainRewardSprite, "FX_DailyGift_income", false);
    // The cell needs no null check: a coin type is only ever stored together with its cell.
    PlayEffectOn(*currentDailyGiftCell, "FX_DailyGift_icon_income", false);
}
