/*
 * Fills a carousel with bat cards and lets the player pick the current bat. Show builds the cards
 * in the order of bitsPriority, marks the current one, listens to them all and, after a short
 * delay, scrolls to a bat won from a piñata. A card's event leads to ScrollItem_OnBitSelected,
 * which moves the selection, stores it in BitManager and starts the delayed hide. scrollItems
 * links a type to its card, and selectedItem is the card whose labels must be reset at the next
 * choice.
 */
#include "screens/rewards/bats/GUIBitsChoosingPopup.h"

#include "core/audio/SoundManager.h"
#include "core/scheduling/Scheduler.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "level/ContentManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/bats/BitManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/rewards/bats/GUIBitsScroll.h"
#include "screens/rewards/bats/GUIScrollItem.h"
#include "screens/rewards/bats/GUIScrollOfferWallItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float REWARD_SCROLL_DELAY = 0.2f;
constexpr float REWARD_SCROLL_VELOCITY = 20;

// The size has to be set first, as the layouter works from it.
void StretchMask(GUILayouter& layouter, GUILayoutCell& cell, float width) {
    cell.SetFixedSizeValue(width);
    layouter.Initialize();
    layouter.UpdateLayout();
}

} // namespace

void GUIBitsChoosingPopup::Describe(Fields<GUIBitsChoosingPopup>& fields) {
    using Self = GUIBitsChoosingPopup;
    fields.Base<GUIPopup>();
    fields.Add("scrollView", &Self::scrollView).Required();
    fields.Add("viewScrollCell", &Self::viewScrollCell).Required();
    fields.Add("contentCell", &Self::contentCell).Required();
    fields.Add("forceLayouter", &Self::forceLayouter).Required();
    fields.Add("bitsPriority", &Self::bitsPriority);
    fields.Add("rightMaskLayouter", &Self::rightMaskLayouter).Required();
    fields.Add("rightMaskCell", &Self::rightMaskCell).Required();
    fields.Add("leftMaskLayouter", &Self::leftMaskLayouter).Required();
    fields.Add("leftMaskCell", &Self::leftMaskCell).Required();
    fields.Add("hideDelay", &Self::hideDelay);
    fields.Add("hideTouchBlocker", &Self::hideTouchBlocker).Required();
}

void GUIBitsChoosingPopup::Validate(ContentCheck& check) const {
    GUIPopup::Validate(check);
    // scrollItems keeps one card for a type. If a bat were listed twice, two cards would be placed
    // but the later one would replace the earlier in the map, leaving that one without a listener
    // or label updates.
    for (const BitType type : bitsPriority)
        check.Require(std::ranges::count(bitsPriority, type) == 1, EnumName(type) + " is listed twice");
}

void GUIBitsChoosingPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    // HidePopupRoutine leaves the blocker switched on, so a popup shown again would not take
    // touches without this.
    hideTouchBlocker->SetActive(false);
    // The cards must exist before InitializeItems, which goes through scrollItems.
    InitializeScroll();
    InitializeItems(true);
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUIBitsChoosingPopup::ScrollToReward},
                                               REWARD_SCROLL_DELAY);
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::BAT_POPUP_ENTER);
}

void GUIBitsChoosingPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Raised ahead of the base call, so listeners run before the popup has begun to hide.
    OnPrePopupHide.Raise();
    GUIPopup::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

void GUIBitsChoosingPopup::CloseButton_OnClick() {
    GUIPopup::CloseButton_OnClick();
    // Returns music and game sounds to full volume, leaving a disabled category as it is.
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (sounds->IsSoundsEnabled())
        sounds->SetSoundsVolumeForCategory(MusicCategory::InGame, 1);
    if (sounds->IsMusicEnabled())
        sounds->SetSoundsVolumeForCategory(MusicCategory::Music, 1);
}

// Valid only after a layout pass, which is why InitializeScroll updates the layouter before it
// places the first card.
float GUIBitsChoosingPopup::CardWidth() const {
    return contentCell->ReceivedRect().Size().x;
}

void GUIBitsChoosingPopup::InitializeScroll() {
    forceLayouter->Initialize();
    forceLayouter->UpdateLayout();

    const Ref<ContentManager> content = ContentManager::Instance();
    int position = 0;
    // The offer wall takes the first place when available and pushes the bats one place along.
    // With cards 300 wide it lies at 0 and the first two bats at 300 and 600.
    if (ProposalManager::Instance()->IsOfferwallAvailable()) {
        if (const Ref<GUIScrollOfferWallItem> card = content->CreateScrollOfferWallItem())
            PlaceCard(*card, position);
        ++position;
    }
    for (const BitType type : bitsPriority) {
        const Ref<BitInfo> bat = BitManager::Instance()->GetBitInfo(type);
        // The card is looked up by the bat's UnlockType, not by its own type. A bat without info
        // gets no card.
        if (const Ref<GUIScrollItem> card = bat ? content->ScrollItemTemplateByBitType(bat->UnlockType()) : nullptr) {
            PlaceCard(*card, position);
            card->InitScrollItem(bat);
            scrollItems[type] = card;
        }
        // Counted even when no card was made, so the place stays empty and the later cards keep
        // their positions.
        ++position;
    }
    // PlaceCard has added the cards' layouters to the content cell, and this pass lays them out.
    forceLayouter->UpdateLayout();

    // The width of all places less the part already in view. Nine places of 300 in a view of 900
    // give 2700 - 900 = 1800; two places would give -300, so the length is held at 1 or more.
    const float length =
        std::max(static_cast<float>(position) * CardWidth() - viewScrollCell->ReceivedRect().Size().x, 1.0f);
    scrollView->SetContentLength(length);
    StretchMask(*leftMaskLayouter, *leftMaskCell, length);
    StretchMask(*rightMaskLayouter, *rightMaskCell, length);
}

void GUIBitsChoosingPopup::PlaceCard(GUIScrollBase& card, int position) {
    const Ref<Transform> transform = card.GetTransform();
    transform->SetParent(scrollView->ContentContainer(), false);
    transform->SetLocalPosition({static_cast<float>(position) * CardWidth(), 0, 0});
    transform->SetLocalScale(Vector3::One());
    // Registers the card with the content cell, so that the next layout update reaches it.
    contentCell->LayoutHandlerObjects().push_back(card.RootLayouter()->Owner());
}

void GUIBitsChoosingPopup::InitializeItems(bool isEventNeeded) {
    const BitType current = BitManager::Instance()->CurrentBitType();
    for (const auto& [type, card] : scrollItems) {
        if (type == current) {
            selectedItem = card;
            card->PlayIdleFx();
        }
        // Listening is optional so that labels can be refreshed without subscribing to the cards a
        // second time.
        if (isEventNeeded)
            Listen(card->OnBitSelected, &GUIBitsChoosingPopup::ScrollItem_OnBitSelected);
        card->UpdateLabels(type == current);
    }
}

void GUIBitsChoosingPopup::ScrollToReward() {
    const Ref<BitManager> bats = BitManager::Instance();
    const auto reward = scrollItems.find(bats->BitClaimedByPinata());
    // No bat was won, or the one won has no card; the claim is then left as it is.
    if (reward == scrollItems.end())
        return;
    scrollView->ScrollTo(reward->second->GetTransform(), REWARD_SCROLL_VELOCITY, CardWidth());
    // Cleared once used, so that the next show does not scroll to the same bat again.
    bats->SetBitClaimedByPinata(BitType::None);
}

void GUIBitsChoosingPopup::ScrollItem_OnBitSelected(BitType type, bool isBitJustBought) {
    // The old card is reset before the new one is marked. When the same card is chosen again, its
    // labels go to false and then back to true; the other order would leave it looking unselected.
    if (selectedItem)
        selectedItem->UpdateLabels(false);
    if (const auto chosen = scrollItems.find(type); chosen != scrollItems.end())
        Select(chosen->second);
    // Raised after Select, so listeners already find the bought bat as the current one.
    if (isBitJustBought)
        OnNewBitSelected.Raise();
    StartRoutine(HidePopupRoutine());
}

void GUIBitsChoosingPopup::Select(Ref<GUIScrollItem> chosen) {
    // Choosing the current bat again stores and reports nothing, but the card still plays its
    // effects.
    if (const Ref<BitManager> bats = BitManager::Instance(); chosen->Type() != bats->CurrentBitType()) {
        bats->SetCurrentBitType(chosen->Type());
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::BAT_SELECTED,
                                           {{AnalyticsKeys::Params::CONTENT_TYPE, EnumName(chosen->Type())}});
    }
    selectedItem = chosen;
    chosen->UpdateLabels(true);
    chosen->PlaySelectedFx();
    chosen->PlayIdleFx();
    for (const auto& [type, card] : scrollItems)
        if (card != chosen)
            card->StopSelectedFx();
}

// The blocker keeps another card from being chosen during the wait, which leaves hideDelay seconds
// for the chosen card's effect to be seen. Hiding twice would also raise OnPrePopupHide twice,
// hence the test after the wait.
Routine GUIBitsChoosingPopup::HidePopupRoutine() {
    hideTouchBlocker->SetActive(true);
    co_await Wait::Seconds(hideDelay);
    if (!HasBegunToHide()) // the back key passes the blocker
        Hide();
}
