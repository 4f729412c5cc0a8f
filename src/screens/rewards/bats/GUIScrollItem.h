#pragma once

#include "progression/bats/BitType.h"
#include "screens/rewards/bats/GUIScrollBase.h"

namespace engine {
class Rig;
class Skeleton;
} // namespace engine
class BitInfo;
class GUILayoutCell;
class ParticleSystemHandler;
class spxSprite;
class spxTextMesh;
class spxUIItem;

// A bat's card in the carousel: selected, available or locked. Its kinds differ in how a locked bat is come by.
class GUIScrollItem : public GUIScrollBase {
public:
    // A line for one of the bat's perks.
    struct BoosterInfo {
        static void Describe(engine::Fields<BoosterInfo>& fields);

        engine::Ref<spxTextMesh> boosterLabel;
        engine::Ref<GUILayoutCell> boosterParentCell;
    };

    static void Describe(engine::Fields<GUIScrollItem>& fields);

    // With whether this very tap has obtained the bat.
    engine::Event<BitType, bool> OnBitSelected;

    void InitScrollItem(engine::Ref<BitInfo> info);
    void UpdateLabels(bool isSelected);
    void ChangeMainButtonAvailability(bool isEnabled);

    void PlaySelectedFx();
    void PlayIdleFx();
    // The sparkle; the burst ends by itself.
    void StopSelectedFx();

    engine::Ref<BitInfo> CurrentInfo() const { return currentInfo; }
    BitType Type() const;
    virtual bool IsAvailable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BitsChoosingPopup_OnPrePopupHide() override;

    // A tap on the locked card.
    virtual void BitGettingProcess() {}
    // What tells how to unlock it.
    virtual void UpdateUniqueLabels(bool /*isElementsVisible*/) {}
    void CreateSelectedEvent(bool isBitJustBought) { OnBitSelected.Raise(Type(), isBitJustBought); }

private:
    void ShowBoosters();
    void ShowIcon(bool isSelected);
    void SetAnimationDataAsset(engine::Ref<engine::Rig> asset);
    void PlayEffect(engine::Ref<ParticleSystemHandler>& effect, std::string_view name, bool isLooped);
    void Button_OnClick();

    engine::Ref<spxSprite> sprite;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::Ref<spxTextMesh> nameLabel;
    engine::Ref<spxUIItem> button;
    engine::Ref<GUILayouter> selectedLayouter;
    engine::Ref<GUILayoutCell> lockedSpriteCell;
    engine::Ref<GUILayouter> choosableLayoter;
    engine::Ref<engine::Transform> fxTransform;
    std::vector<BoosterInfo> boosterInfo;

    engine::Ref<ParticleSystemHandler> selectedFx;
    engine::Ref<ParticleSystemHandler> idleFx;
    engine::Ref<BitInfo> currentInfo;
};
