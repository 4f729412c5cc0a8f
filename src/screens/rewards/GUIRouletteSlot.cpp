/*
 * Shows one drawn prize as a sprite with a label, or as an animated character in the sprite's
 * place. InitSlot stores the prize and picks the display by its type; PrepareSlot later covers the
 * slot unless it is the winner. An upgrade is chosen here rather than by the screen, which reads
 * it back through CurrentUpgradeInfo for its text and for the payment.
 */
#include "screens/rewards/GUIRouletteSlot.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/text/LocalisationManager.h"
#include "core/tweens/TweenColor.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/GUIManager.h"
#include "ui/controls/GUIControl.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

// Depth is kept so that scaling the layout cannot change what lies in front: (10, 20, 5) scaled by
// 2 becomes (20, 40, 5).
Vector3 ScaleExceptZCoordinate(Vector3 v, float scale) {
    return (v * scale).WithZ(v.z);
}

// Multiplies the position the part has now, so a second call on the same part would move it again:
// 10 becomes 20, then 40. InitSlot is therefore meant to run once for a slot, and the screen makes
// a new instance for each prize.
void MultiplyPlace(const Component& part) {
    const Ref<Transform> transform = part.GetTransform();
    transform->SetLocalPosition(ScaleExceptZCoordinate(transform->LocalPosition(), GUIManager::GUIMultiplier()));
}

} // namespace

void GUIRouletteSlot::Describe(Fields<GUIRouletteSlot>& fields) {
    fields.Add("rewardSprite", &GUIRouletteSlot::rewardSprite).Required();
    fields.Add("fadeTweenColor", &GUIRouletteSlot::fadeTweenColor).Required();
    fields.Add("rewardLabel", &GUIRouletteSlot::rewardLabel).Required();
    fields.Add("hideControl", &GUIRouletteSlot::hideControl).Required();
    fields.Add("fxAnchor", &GUIRouletteSlot::fxAnchor).Required();
    fields.Add("penguinAnimation", &GUIRouletteSlot::penguinAnimation).Required();
    fields.Add("emojiAnimation", &GUIRouletteSlot::emojiAnimation).Required();
}

void GUIRouletteSlot::InitSlot(RouletteSlotType slotType, const RouletteRewardInfo& rewardInfo) {
    isWinnerSlot = slotType == RouletteSlotType::Winner;
    // Has to be stored before the switch, because RewardType, CoinsRewardByType's argument and the
    // sprite name are read from it.
    currentRewardInfo = rewardInfo;
    hideControl->HideImmediately();
    MultiplyPlace(*rewardLabel);
    rewardLabel->SetText("");

    using enum RouletteRewardType;
    switch (RewardType()) {
    case CoinsSmall:
    case CoinsMedium:
    case CoinsLarge:
    case CoinsJackpot: return ShowCoins();
    case Upgrade: return ShowUpgrade();
    case Emoji: return ShowCharacter(emojiAnimation, "ui.roulette.reward.emoji", "FX_RouletteScreen_poop");
    case Penguin: return ShowCharacter(penguinAnimation, "ui.roulette.reward.penguin", "FX_RouletteScreen_penguin");
    // The slot stays without a label or a chosen sprite.
    case None: return;
    }
}

void GUIRouletteSlot::ShowCoins() {
    rewardLabel->SetText(LocalisationManager::LocalizedStringOrSource("ui.roulette.slot.prefix") +
                         std::to_string(RouletteManager::Instance()->CoinsRewardByType(RewardType())));
    MultiplyPlace(*rewardSprite);
    ShowSprite(currentRewardInfo.spriteName, STANDARD_REWARD_SPRITE_SCALE);
    if (RewardType() == RouletteRewardType::CoinsJackpot)
        StartEffect("FX_RouletteScreen_SuperGold_shine_idle");
}

void GUIRouletteSlot::ShowUpgrade() {
    // Drawn separately for each upgrade slot. When there is none to offer, currentUpgradeInfo
    // stays null and the slot keeps the sprite of its template.
    currentUpgradeInfo = UpgradeManager::Instance()->GetRandomUpgradeReward();
    if (!currentUpgradeInfo)
        return;
    rewardLabel->SetText(currentUpgradeInfo->RouletteText());
    ShowSprite(currentUpgradeInfo->RouletteSpriteName(), UPGRADE_REWARD_SPRITE_SCALE);
}

void GUIRouletteSlot::ShowCharacter(Ref<Skeleton> character, std::string_view textKey, std::string_view effectName) {
    character->Owner()->SetActive(true);
    rewardSprite->Owner()->SetActive(false);
    rewardLabel->SetText(LocalisationManager::LocalizedStringOrSource(textKey));
    MultiplyPlace(*character);
    StartEffect(effectName);
    // The sprite's object has just been switched off, so the fade has to act on the character
    // instead.
    fadeTweenColor->SetTarget(character->Owner());
}

void GUIRouletteSlot::ShowSprite(std::string_view spriteName, float scale) {
    rewardSprite->SetSprite(spriteName);
    rewardSprite->SetScale(Vector3::One() * scale);
}

void GUIRouletteSlot::StartEffect(std::string_view effectName) {
    // The handler is kept so that PrepareSlot can end the effect when the slot loses; it may be
    // null.
    effectHandler = ParticleSystemManager::Instance()->CreateSystem(effectName, true, {}, {}, fxAnchor);
    if (effectHandler)
        effectHandler->Play();
}

void GUIRouletteSlot::PrepareSlot() {
    // The winner stays uncovered and its idle effect, if it has one, plays on through the reveal.
    if (isWinnerSlot)
        return;
    hideControl->Show();
    if (effectHandler) {
        effectHandler->Stop();
        effectHandler->Clear();
    }
}

Ref<Transform> GUIRouletteSlot::RewardSpriteParentTransform() const {
    // Unlike the sprite's own object, the parent is not switched off by ShowCharacter, so it can
    // carry an effect whatever the slot shows.
    return rewardSprite->GetTransform()->Parent();
}
