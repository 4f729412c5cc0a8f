/*
 * Holds the templates loaded from content and looks them up by type for the level and its screens.
 * Describe binds the fields to content keys, Validate checks that the fruits are complete, and
 * Awake prepares the obstacle pools. Most lookups hand out the template itself or data about it,
 * while the two carousel methods instantiate a new object on each call. A lookup that finds
 * nothing gives an empty result, so callers have to check for it.
 */
#include "level/ContentManager.h"

#include "core/CustomDebug.h"
#include "core/pools/PoolManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/helpers/FlamingoCharacter.h"
#include "flight/helpers/GolfcartCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "flight/penguin/ResultFlyingCharacter.h"
#include "level/fruits/FruitCore.h"
#include "level/fruits/FruitLevel.h"
#include "level/fruits/FruitObstacle.h"
#include "progression/bats/BitType.h"
#include "screens/rewards/bats/GUIScrollItem.h"
#include "screens/rewards/bats/GUIScrollOfferWallItem.h"

using namespace engine;

namespace {

constexpr int SPARES_OF_EACH_OBSTACLE = 2;

} // namespace

void ContentManager::ScrollItemInfo::Describe(Fields<ScrollItemInfo>& fields) {
    fields.Add("bitUnlockType", &ScrollItemInfo::bitUnlockType);
    // The key differs from the member's name because template is a reserved word in C++.
    fields.Add("template", &ScrollItemInfo::itemTemplate).Required();
}

void ContentManager::FruitItemInfo::Describe(Fields<FruitItemInfo>& fields) {
    fields.Add("fruitTemplate", &FruitItemInfo::fruitTemplate).Required();
    fields.Add("revardValue", &FruitItemInfo::revardValue);
}

void ContentManager::MinimapItemInfo::Describe(Fields<MinimapItemInfo>& fields) {
    // List an icon under the kind and not under a part of it: TextureByMinimapItemType reduces the
    // type it is asked for to its kind, but compares this value as it stands.
    fields.Add("itemType", &MinimapItemInfo::itemType);
    fields.Add("texture", &MinimapItemInfo::texture).Required();
}

void ContentManager::Describe(Fields<ContentManager>& fields) {
    // FlyingCharacterTemplate hands out the first entry through at(0), which throws on an empty
    // list. The same goes for the beating characters below.
    fields.Add("flyingCharactersTemplates", &ContentManager::flyingCharactersTemplates).Required();
    fields.Add("beatingCharactersTemplates", &ContentManager::beatingCharactersTemplates).Required();
    fields.Add("obstaclesTemplates", &ContentManager::obstaclesTemplates).Required();
    fields.Add("resultFlyingCharacterTemplate", &ContentManager::resultFlyingCharacterTemplate).Required();
    fields.Add("flamingoTemplate", &ContentManager::flamingoTemplate).Required();
    fields.Add("golfcartTemplate", &ContentManager::golfcartTemplate).Required();
    fields.Add("fruitLevelTemplate", &ContentManager::fruitLevelTemplate).Required();
    fields.Add("fruitObstacleTemplate", &ContentManager::fruitObstacleTemplate).Required();
    fields.Add("fruitObstacleInfos", &ContentManager::fruitObstacleInfos);
    fields.Add("minimapInfos", &ContentManager::minimapInfos);
    fields.Add("minimapIconsCollection", &ContentManager::minimapIconsCollection);
    fields.Add("scrollItemsInfo", &ContentManager::scrollItemsInfo);
    // Not required, so CreateScrollOfferWallItem has to test it before instantiating.
    fields.Add("scrollOfferWallItemTemplate", &ContentManager::scrollOfferWallItemTemplate);
}

void ContentManager::Validate(ContentCheck& check) const {
    // Goes through the enum and not the list, so a fruit type added without a template is
    // reported. None is exempt, as it stands for no fruit.
    for (const FruitType type : EnumValues<FruitType>())
        check.Require(type == FruitType::None || GetFruitInfoByType(type).fruitTemplate,
                      "no template for the fruit " + EnumName(type));
}

void ContentManager::Awake() {
    // The base class goes first, as it looks after the singleton itself.
    SingletonComponent::Awake();
    // Asks for each template's pool and sets how many spares it should make ahead of use.
    for (const Ref<ObstacleGeneral>& obstacle : obstaclesTemplates)
        PoolManager::Instance()->PoolForObject(obstacle->Owner())->preInstantiateCount = SPARES_OF_EACH_OBSTACLE;
}

// Matches keep the order of obstaclesTemplates, which is what makes the first one a stable choice
// for ObstacleTemplateOfKind. No match gives an empty list.
std::vector<Ref<ObstacleGeneral>>
ContentManager::ObstacleTemplateByPredicate(const std::function<bool(const ObstacleGeneral&)>& predicate) const {
    std::vector<Ref<ObstacleGeneral>> matches;
    for (const Ref<ObstacleGeneral>& obstacle : obstaclesTemplates)
        if (predicate(*obstacle))
            matches.push_back(obstacle);
    return matches;
}

Ref<ObstacleGeneral> ContentManager::ObstacleTemplateOfKind(ObjectType type) const {
    // Only the requested type is reduced to its kind. A template's own type is compared as it is,
    // so templates have to carry the kind itself to be found here.
    return ArrayExtention::FirstObject(ObstacleTemplateByPredicate(
        [type](const ObstacleGeneral& obstacle) { return obstacle.Type() == KindOf(type); }));
}

ContentManager::FruitItemInfo ContentManager::GetFruitInfoByType(FruitType type) const {
    // Entries without a template are skipped, since the fruit type is read from the template. The
    // first match is returned as a copy; with no match the copy has a null template and a value of
    // 0.
    for (const FruitItemInfo& info : fruitObstacleInfos)
        if (info.fruitTemplate && info.fruitTemplate->CurrentFruitType() == type)
            return info;
    return {};
}

std::string_view ContentManager::TextureByMinimapItemType(ObjectType type) const {
    const MinimapItemInfo* info = ArrayExtention::FindBy(minimapInfos, &MinimapItemInfo::itemType, KindOf(type));
    // The view points into the entry's own string, so it must not be kept beyond a change to
    // minimapInfos.
    return info ? std::string_view(info->texture) : std::string_view();
}

Ref<GUIScrollItem> ContentManager::ScrollItemTemplateByBitType(BitUnlockType unlockType) const {
    // Video unlocks share the card of Coins, so scrollItemsInfo needs no entry for Video. If the
    // Coins entry is missing, the error names Coins for both.
    const BitUnlockType shownAs = unlockType == BitUnlockType::Video ? BitUnlockType::Coins : unlockType;
    if (const ScrollItemInfo* info = ArrayExtention::FindBy(scrollItemsInfo, &ScrollItemInfo::bitUnlockType, shownAs))
        return Instantiate(info->itemTemplate);
    CustomDebug::LogError("Can not find scroll item for " + EnumName(shownAs) + " type! ");
    return {};
}

Ref<GUIScrollOfferWallItem> ContentManager::CreateScrollOfferWallItem() const {
    if (scrollOfferWallItemTemplate)
        return Instantiate(scrollOfferWallItemTemplate);
    CustomDebug::LogError("Scroll item for OfferWall doesn't exist!");
    return {};
}
