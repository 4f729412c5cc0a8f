/*
 * Binds a bat's data to its fields, checks that the data hangs together and turns text keys into
 * the words a player reads. Describe names the fields, and Validate then judges them in
 * combination, as a bat's price and icon clips matter only for some settings. The two name getters
 * look their keys up on each call, so no translated text is stored in the bat.
 */
#include "progression/bats/BitInfo.h"

#include "core/text/LocalisationManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Rig.h"

using namespace engine;

void BitInfo::BitBoosterInfo::Describe(Fields<BitBoosterInfo>& fields) {
    fields.Add("type", &BitBoosterInfo::type);
    fields.Add("boosterPercent", &BitBoosterInfo::boosterPercent);
}

void BitInfo::GUIBitBoosterInfo::Describe(Fields<GUIBitBoosterInfo>& fields) {
    fields.Add("type", &GUIBitBoosterInfo::type);
    // What is held here is a key and not the words; Names says which kind of thing it refers to,
    // as it does for nameKey and the trail effect below.
    fields.Add("boosterName", &GUIBitBoosterInfo::boosterName).Names("text");
    fields.Add("isPercentShowingNeeded", &GUIBitBoosterInfo::isPercentShowingNeeded);
}

std::string BitInfo::GUIBitBoosterInfo::BoosterName() const {
    return LocalisationManager::LocalizedStringOrSource(boosterName);
}

void BitInfo::Describe(Fields<BitInfo>& fields) {
    fields.Add("type", &BitInfo::type);
    fields.Add("nameKey", &BitInfo::nameKey).Names("text");
    fields.Add("unlockType", &BitInfo::unlockType);
    fields.Add("priceCoins", &BitInfo::priceCoins);
    fields.Add("unlockLevelNumber", &BitInfo::unlockLevelNumber);
    fields.Add("neededAdsWatchingCount", &BitInfo::neededAdsWatchingCount);
    fields.Add("commonIconName", &BitInfo::commonIconName);
    fields.Add("selectedIconName", &BitInfo::selectedIconName);
    fields.Add("animatedIcon", &BitInfo::animatedIcon);
    fields.Add("skeletonAnimationAsset", &BitInfo::skeletonAnimationAsset);
    fields.Add("selectedAnimationName", &BitInfo::selectedAnimationName);
    fields.Add("notSelectedAnimationName", &BitInfo::notSelectedAnimationName);
    fields.Add("beatingCharacterSkinName", &BitInfo::beatingCharacterSkinName);
    fields.Add("guiButtonIcon", &BitInfo::guiButtonIcon);
    fields.Add("transferredTrailKey", &BitInfo::transferredTrailKey).Names("effects");
    fields.Add("boosterInfos", &BitInfo::boosterInfos);
}

// Covers what no single field can show: whether a price is needed depends on unlockType, and
// whether clips are needed depends on animatedIcon.
void BitInfo::Validate(ContentCheck& check) const {
    check.Require(type != BitType::None && unlockType != BitUnlockType::None, "a bat needs a type and an unlockType");
    check.Require(unlockType != BitUnlockType::InstagramSubscribe, "the follow offer never hands out a bat");
    // Video bats can be bought for coins as well, so they need a price above 0 just as Coins bats
    // do.
    if (unlockType == BitUnlockType::Coins || unlockType == BitUnlockType::Video)
        check.Require(priceCoins > 0, "a bat that is bought needs a price");
    if (animatedIcon)
        for (const std::string& clip : {selectedAnimationName, notSelectedAnimationName})
            check.Require(skeletonAnimationAsset && skeletonAnimationAsset->FindClip(clip),
                          "the animated icon has no clip \"" + clip + "\"");
}

std::string BitInfo::DisplayName() const {
    return LocalisationManager::LocalizedStringOrSource(nameKey);
}
