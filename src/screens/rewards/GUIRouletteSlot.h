#pragma once

#include "core/tweens/Forward.h"
#include "progression/rewards/RouletteManager.h"

namespace engine {
class Skeleton;
}
class GUIControl;
class ParticleSystemHandler;
class spxBaseSprite;
class spxTextMesh;

// One prize on the wheel. The places of its label, sprite and skeletons are doubled on retina.
class GUIRouletteSlot : public engine::Component {
public:
    static constexpr float UPGRADE_REWARD_SPRITE_SCALE = 0.6f;
    static constexpr float STANDARD_REWARD_SPRITE_SCALE = 0.5555f;

    static void Describe(engine::Fields<GUIRouletteSlot>& fields);

    void InitSlot(RouletteSlotType slotType, const RouletteRewardInfo& rewardInfo);
    // The wheel has stopped: a slot that has not won is covered.
    void PrepareSlot();

    RouletteRewardType RewardType() const { return currentRewardInfo.type; }
    const RouletteRewardInfo& CurrentRewardInfo() const { return currentRewardInfo; }
    // None unless the prize is an upgrade, and one can still rise.
    engine::Ref<UpgradeInfo> CurrentUpgradeInfo() const { return currentUpgradeInfo; }
    engine::Ref<engine::Transform> RewardSpriteParentTransform() const;

private:
    void ShowCoins();
    void ShowUpgrade();
    void ShowCharacter(engine::Ref<engine::Skeleton> character, std::string_view textKey, std::string_view effectName);
    void ShowSprite(std::string_view spriteName, float scale);
    void StartEffect(std::string_view effectName);

    engine::Ref<spxBaseSprite> rewardSprite;
    engine::Ref<TweenColor> fadeTweenColor; // of the sprite, or of the character shown in its place
    engine::Ref<spxTextMesh> rewardLabel;
    engine::Ref<GUIControl> hideControl; // the cover
    engine::Ref<engine::Transform> fxAnchor;
    engine::Ref<engine::Skeleton> penguinAnimation;
    engine::Ref<engine::Skeleton> emojiAnimation;

    bool isWinnerSlot = false;
    engine::Ref<UpgradeInfo> currentUpgradeInfo;
    RouletteRewardInfo currentRewardInfo;
    engine::Ref<ParticleSystemHandler> effectHandler;
};
