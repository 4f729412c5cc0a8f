/*
 * Declares a menu card that can present several kinds of offer from one set of widgets. Each
 * offer's colour, icon, texts and skeleton come from described data, and a parallel set of entries
 * pairs a skeleton with an optional particle effect. The card takes part in the moving menu
 * through its overrides, while its private methods deal with the main button, its countdown labels
 * and the badge. The click event and the two queries about the screen are static, so callers need
 * no card instance for them.
 */
#pragma once

#include "engine/math/Color.h"
#include "screens/menu/GUIMovingMenuControl.h"

class ParticleSystemHandler;
class spxSlicedSprite;
// The fixed underlying type lets the enum be stored and returned by value here without including
// its full definition.
enum class MenuScreenProposalType : int;

namespace engine {
class Skeleton;
}

// The menu's card that offers the daily gift or the free chest.
class GUIProposalControl : public GUIMovingMenuControl {
public:
    // How one kind of offer looks.
    struct GUIProposalInfo {
        static void Describe(engine::Fields<GUIProposalInfo>& fields);

        // Starts as the enum's zero value until the described data fills it in.
        MenuScreenProposalType proposalType{};
        engine::Color backColor;
        std::string iconName;
        std::string descriptionTopLabel;
        std::string descriptionBottomLabel;
        std::string buttonLabel;
        engine::Ref<engine::Skeleton> activeAnimation;
    };

    struct AnimationAndFX {
        static void Describe(engine::Fields<AnimationAndFX>& fields);

        void SetActive(bool isActive);

        engine::Ref<engine::Skeleton> skeletonAnimation;
        bool isWithEffect = false;
        engine::Ref<engine::Transform> effectTransform;
        std::string effectKey;

        engine::Ref<ParticleSystemHandler> effectHandler;
    };

    static void Describe(engine::Fields<GUIProposalControl>& fields);

    // One event shared by every instance of the card; it carries no argument, so a listener cannot
    // tell which card raised it.
    static inline engine::Event<> OnFreeChestClicked;

    // Keeps the menu, to come back to.
    static void ShowDailyGiftScreen();
    static MenuScreenProposalType CurrentMenuProposalType();

    void Initialize(engine::Ref<GUILayoutCell> parentCell, float showSize, float hideSize, bool isOpen) override;
    void Refresh() override;

protected:
    void OnEnable() override;
    void IconButton_OnClick() override;

private:
    void InitializeProposals();
    // The button counts down, and does not react, while the offer is a chest that is not ready.
    void UpdateMainButton();
    void UpdateTime(int time);
    void EnableMainButtonLabels(bool isOnlyLabelActive);
    void ShowBadge(bool isShown);
    void MainButton_OnClick();
    void ProposalManager_OnFreeChestStateChange(bool isActive);

    std::vector<GUIProposalInfo> proposalInfos;
    std::vector<AnimationAndFX> proposalAnimations;
    engine::Ref<spxSlicedSprite> backSprite;
    engine::Ref<spxUIItem> proposalButton;
    engine::Ref<spxTextMesh> descriptionTopLabel;
    engine::Ref<spxTextMesh> descriptionBottomLabel;
    engine::Ref<spxTextMesh> buttonLabel;
    engine::Ref<spxTextMesh> buttonTopLabel;
    engine::Ref<spxTextMesh> buttonBottomLabel;
    engine::Ref<engine::Transform> animationEffectParentTransform;
    engine::Ref<GUILayouter> notificationLayouter; // optional

    // Belongs to the card itself, apart from the handler that each AnimationAndFX entry holds.
    engine::Ref<ParticleSystemHandler> proposalEffectHandler;
};
