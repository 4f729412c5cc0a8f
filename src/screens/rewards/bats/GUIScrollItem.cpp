/*
 * Runs a bat's card: InitScrollItem binds it to a BitInfo, UpdateLabels picks the selected,
 * available or locked look, and a tap either raises OnBitSelected or starts the derived kind's way
 * of obtaining the bat. InitScrollItem has to come first, since the type, the labels and the tap
 * all read currentInfo. The two particle effects are created when first played and kept for later
 * plays.
 */
#include "screens/rewards/bats/GUIScrollItem.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/text/NumberText.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/bats/BitManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sprites/spxSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

constexpr std::size_t MAX_BOOSTERS_COUNT = 3;
constexpr const char* BOOSTER_LABEL_STRING_COLOR = "^CC2A8F4FF";

} // namespace

void GUIScrollItem::BoosterInfo::Describe(Fields<BoosterInfo>& fields) {
    fields.Add("boosterLabel", &BoosterInfo::boosterLabel).Required();
    fields.Add("boosterParentCell", &BoosterInfo::boosterParentCell).Required();
}

void GUIScrollItem::Describe(Fields<GUIScrollItem>& fields) {
    using Self = GUIScrollItem;
    fields.Base<GUIScrollBase>();
    fields.Add("sprite", &Self::sprite).Required();
    fields.Add("skeletonAnimation", &Self::skeletonAnimation).Required();
    fields.Add("nameLabel", &Self::nameLabel).Required();
    fields.Add("button", &Self::button).Required();
    fields.Add("selectedLayouter", &Self::selectedLayouter).Required();
    fields.Add("lockedSpriteCell", &Self::lockedSpriteCell).Required();
    fields.Add("choosableLayoter", &Self::choosableLayoter).Required();
    fields.Add("fxTransform", &Self::fxTransform).Required();
    fields.Add("boosterInfo", &Self::boosterInfo);
}

void GUIScrollItem::OnEnable() {
    GUIScrollBase::OnEnable();
    Listen(button->OnClick, &GUIScrollItem::Button_OnClick);
}

// OnEnable does not turn the button back on, so a card that is shown again needs InitScrollItem or
// ChangeMainButtonAvailability(true) before it takes taps.
void GUIScrollItem::OnDisable() {
    if (selectedFx)
        selectedFx->Clear();
    if (button)
        ChangeMainButtonAvailability(false);
}

void GUIScrollItem::BitsChoosingPopup_OnPrePopupHide() {
    // Either handler is still null if its effect has not been played yet.
    for (const Ref<ParticleSystemHandler>& effect : {selectedFx, idleFx})
        if (effect)
            effect->Clear();
}

BitType GUIScrollItem::Type() const {
    return currentInfo->Type();
}

bool GUIScrollItem::IsAvailable() const {
    return BitManager::Instance()->IsBitAvailable(Type());
}

void GUIScrollItem::InitScrollItem(Ref<BitInfo> info) {
    Owner()->SetActive(true);
    currentInfo = info;
    ChangeMainButtonAvailability(true);
    nameLabel->SetText(info->DisplayName());
    ShowBoosters();
}

void GUIScrollItem::ShowBoosters() {
    const Ref<BitManager> bats = BitManager::Instance();
    const std::vector<BitInfo::BitBoosterInfo>& boosters = currentInfo->BoosterInfos();
    for (std::size_t i = 0; i < boosterInfo.size(); ++i) {
        const auto& [label, cell] = boosterInfo[i];
        if (i >= std::min(boosters.size(), MAX_BOOSTERS_COUNT)) {
            label->Owner()->SetActive(false);
            cell->SetSizeValue(0);
            continue;
        }
        std::string percent;
        if (bats->IsBoosterPercentVisible(boosters[i].Type()))
            percent = "+ " + NumberText::RoundTrip(boosters[i].BoosterPercent()) + "% ";
        else
            cell->SetSizeValue(0);
        label->SetText(percent + BOOSTER_LABEL_STRING_COLOR + bats->GetBoosterText(boosters[i].Type()));
    }
}

void GUIScrollItem::UpdateLabels(bool isSelected) {
    // Selection wins over availability, so a selected card does not look locked even if its bat is
    // unavailable. Exactly one of the three states is switched on below.
    const bool isLocked = !isSelected && !IsAvailable();
    ShowIcon(isSelected);
    selectedLayouter->Owner()->SetActive(isSelected);
    choosableLayoter->Owner()->SetActive(!isSelected && !isLocked);
    lockedSpriteCell->Owner()->SetActive(isLocked);
    UpdateUniqueLabels(isLocked);
    // Comes last, because the calls above change which parts of the card are active.
    rootLayouter->UpdateLayout();
}

void GUIScrollItem::ShowIcon(bool isSelected) {
    const BitInfo& bat = *currentInfo;
    skeletonAnimation->Owner()->SetActive(bat.IsAnimatedIcon());
    sprite->Owner()->SetActive(!bat.IsAnimatedIcon());
    if (!bat.IsAnimatedIcon()) {
        sprite->SetSprite(isSelected ? bat.SelectedIconName() : bat.CommonIconName());
        return;
    }
    // The rig goes in before the animation, whose name is looked up in it.
    SetAnimationDataAsset(bat.SkeletonAnimationAsset());
    skeletonAnimation->SetAnimation(0, isSelected ? bat.SelectedAnimationName() : bat.NotSelectedAnimationName(), true);
}

void GUIScrollItem::SetAnimationDataAsset(Ref<Rig> asset) {
    skeletonAnimation->SetRig(asset);
    // Not every rig needs to have the bat's skin; without it the skin is left alone.
    if (asset->HasSkin(currentInfo->BeatingCharacterSkinName()))
        skeletonAnimation->SetSkin(currentInfo->BeatingCharacterSkinName());
}

void GUIScrollItem::ChangeMainButtonAvailability(bool isEnabled) {
    button->SetEnabled(isEnabled);
}

void GUIScrollItem::PlaySelectedFx() {
    PlayEffect(selectedFx, ParticleSystemKeys::BIT_CHOOSE, false);
}

void GUIScrollItem::PlayIdleFx() {
    PlayEffect(idleFx, ParticleSystemKeys::BIT_SELECTED_IDLE, true);
}

// Takes the handler by reference, so that a newly created system is stored in the member and
// replayed next time. If creation yields null, nothing plays and the next call tries again.
void GUIScrollItem::PlayEffect(Ref<ParticleSystemHandler>& effect, std::string_view name, bool isLooped) {
    if (!effect)
        effect = ParticleSystemManager::Instance()->CreateSystem(name, isLooped, {}, {}, fxTransform,
                                                                 TransformMode::Local, true);
    if (effect)
        effect->Play();
}

void GUIScrollItem::StopSelectedFx() {
    if (idleFx)
        idleFx->Stop();
}

void GUIScrollItem::Button_OnClick() {
    // IsAvailable is virtual: kinds that always return true never reach the second branch. The
    // false says that this tap did not obtain the bat.
    if (IsAvailable())
        CreateSelectedEvent(false);
    else
        BitGettingProcess();
}
