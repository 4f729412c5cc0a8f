/*
 * Declares the data of one bat as a component whose fields are filled through Describe and read
 * through getters. The bat holds only fixed facts: ownership, watched videos and the current
 * choice are kept by BitManager, which finds a bat by its type. The type therefore has to be
 * unique among the bats listed there.
 */
#pragma once

#include "engine/scene/Component.h"
#include "progression/bats/BitType.h"

namespace engine {
// The declaration is enough for the Ref below; code that calls into the rig includes its header.
class Rig;
}

// One bat: how it is come by, how it looks and what it boosts.
class BitInfo : public engine::Component {
public:
    // One boost that the bat gives while it is the current one. The fields are open so that
    // BitManager can search a list of these by a pointer to type.
    struct BitBoosterInfo {
        static void Describe(engine::Fields<BitBoosterInfo>& fields);

        BitBoosterType Type() const { return type; }
        float BoosterPercent() const { return boosterPercent; }

        BitBoosterType type = BitBoosterType::None;
        // In whole percents and not as a fraction: 25 makes a multiplier of 1.25, and 0 leaves it
        // at 1.
        float boosterPercent = 0;
    };

    // How a booster is named on a card.
    struct GUIBitBoosterInfo {
        static void Describe(engine::Fields<GUIBitBoosterInfo>& fields);

        std::string BoosterName() const;

        BitBoosterType type = BitBoosterType::None;
        std::string boosterName; // a text's key
        // When false, the label asks for the booster's percent to be left off. BitManager shows
        // the percent for a booster that has no label at all.
        bool isPercentShowingNeeded = true;
    };

    static void Describe(engine::Fields<BitInfo>& fields);
    void Validate(engine::ContentCheck& check) const override;

    BitType Type() const { return type; }
    // In the player's language.
    std::string DisplayName() const;
    BitUnlockType UnlockType() const { return unlockType; }
    int PriceCoins() const { return priceCoins; }
    // The map point of its piñata.
    int UnlockLevelNumber() const { return unlockLevelNumber; }
    // The bat is granted by the watch that brings the count up to this number: with 3, by the
    // third.
    int NeededAdsWatchingCount() const { return neededAdsWatchingCount; }
    const std::vector<BitBoosterInfo>& BoosterInfos() const { return boosterInfos; }

    // Sprites of art/bats.
    const std::string& CommonIconName() const { return commonIconName; }
    const std::string& SelectedIconName() const { return selectedIconName; }
    const std::string& GUIButtonIcon() const { return guiButtonIcon; }
    bool IsAnimatedIcon() const { return animatedIcon; }
    // Needed only when the icon is animated; it must then hold both clips named by the two getters
    // below.
    engine::Ref<engine::Rig> SkeletonAnimationAsset() const { return skeletonAnimationAsset; }
    const std::string& SelectedAnimationName() const { return selectedAnimationName; }
    const std::string& NotSelectedAnimationName() const { return notSelectedAnimationName; }
    const std::string& BeatingCharacterSkinName() const { return beatingCharacterSkinName; }
    // An effect; empty for the penguin's own trail.
    const std::string& TrailKey() const { return transferredTrailKey; }

private:
    BitType type = BitType::None;
    std::string nameKey;
    BitUnlockType unlockType = BitUnlockType::None;
    // Must be above 0 for Coins and Video bats; Validate leaves it alone for the other unlock
    // types.
    int priceCoins = 0;
    int unlockLevelNumber = 0;
    int neededAdsWatchingCount = 0;
    std::string commonIconName;
    std::string selectedIconName;
    bool animatedIcon = false;
    engine::Ref<engine::Rig> skeletonAnimationAsset;
    std::string selectedAnimationName;
    std::string notSelectedAnimationName;
    std::string beatingCharacterSkinName;
    std::string guiButtonIcon;
    std::string transferredTrailKey;
    std::vector<BitBoosterInfo> boosterInfos;
};
