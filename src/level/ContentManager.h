#pragma once

#include "core/singletons/SingletonComponent.h"
#include "level/fruits/FruitType.h"
#include "obstacles/records/ObjectType.h"
#include "ui/sprites/spxSpriteCollectionData.h"

#include <functional>

class BeatingCharacter;
class FlamingoCharacter;
class FlyingCharacter;
class FruitCore;
class FruitLevel;
class FruitObstacle;
class GolfcartCharacter;
class GUIScrollItem;
class GUIScrollOfferWallItem;
class ObstacleGeneral;
class ResultFlyingCharacter;
enum class BitUnlockType : int;

// The templates that the level, and a few screens, make their objects from.
class ContentManager : public SingletonComponent<ContentManager> {
public:
    struct ScrollItemInfo {
        static void Describe(engine::Fields<ScrollItemInfo>& fields);

        BitUnlockType bitUnlockType{};
        engine::Ref<GUIScrollItem> itemTemplate; // "template" in content
    };

    struct FruitItemInfo {
        static void Describe(engine::Fields<FruitItemInfo>& fields);

        engine::Ref<FruitCore> fruitTemplate;
        int revardValue = 0;
    };

    struct MinimapItemInfo {
        static void Describe(engine::Fields<MinimapItemInfo>& fields);

        ObjectType itemType = ObjectType::None;
        std::string texture; // a sprite of the minimap's icons
    };

    static void Describe(engine::Fields<ContentManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    engine::Ref<FlyingCharacter> FlyingCharacterTemplate() const { return flyingCharactersTemplates.at(0); }
    engine::Ref<BeatingCharacter> BeatingCharactersTemplate() const { return beatingCharactersTemplates.at(0); }
    engine::Ref<ResultFlyingCharacter> ResultFlyingCharacterTemplate() const { return resultFlyingCharacterTemplate; }
    engine::Ref<FlamingoCharacter> FlamingoTemplate() const { return flamingoTemplate; }
    engine::Ref<GolfcartCharacter> GolfcartTemplate() const { return golfcartTemplate; }
    engine::Ref<FruitLevel> FruitLevelTemplate() const { return fruitLevelTemplate; }
    engine::Ref<FruitObstacle> FruitObstacleTemplate() const { return fruitObstacleTemplate; }
    std::vector<engine::Ref<ObstacleGeneral>>
    ObstacleTemplateByPredicate(const std::function<bool(const ObstacleGeneral&)>& predicate) const;
    // Of a kind, or of any part of it. None when it is not listed.
    engine::Ref<ObstacleGeneral> ObstacleTemplateOfKind(ObjectType type) const;
    // Without a template when the type is not listed.
    FruitItemInfo GetFruitInfoByType(FruitType type) const;

    engine::Ref<spxSpriteCollectionData> MinimapIconsCollection() const { return minimapIconsCollection; }
    // The name, in that collection, of the icon of a kind or of any part of it. Empty when it has none.
    std::string_view TextureByMinimapItemType(ObjectType type) const;

    // These two make a new card for the bats carousel; without a template they log an error and give none.
    engine::Ref<GUIScrollItem> ScrollItemTemplateByBitType(BitUnlockType unlockType) const;
    engine::Ref<GUIScrollOfferWallItem> CreateScrollOfferWallItem() const;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<FlyingCharacter>> flyingCharactersTemplates;
    std::vector<engine::Ref<BeatingCharacter>> beatingCharactersTemplates;
    std::vector<engine::Ref<ObstacleGeneral>> obstaclesTemplates;
    engine::Ref<ResultFlyingCharacter> resultFlyingCharacterTemplate;
    engine::Ref<FlamingoCharacter> flamingoTemplate;
    engine::Ref<GolfcartCharacter> golfcartTemplate;
    engine::Ref<FruitLevel> fruitLevelTemplate;
    engine::Ref<FruitObstacle> fruitObstacleTemplate;
    std::vector<FruitItemInfo> fruitObstacleInfos;
    std::vector<MinimapItemInfo> minimapInfos;
    engine::Ref<spxSpriteCollectionData> minimapIconsCollection;
    std::vector<ScrollItemInfo> scrollItemsInfo;
    engine::Ref<GUIScrollOfferWallItem> scrollOfferWallItemTemplate;
};
