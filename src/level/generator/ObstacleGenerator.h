#pragma once

#include "core/singletons/SingletonComponent.h"
#include "level/definitions/FruitLevelInfo.h"
#include "level/definitions/SequenceLevelInfo.h"
#include "obstacles/records/PreCalculatedCollisionWithObstacle.h"

class FlyingCharacter;
class FruitLevel;
class ObstacleGeneral;

// Fills a level. A track is a chain of arcs: each obstacle stands where the penguin is predicted to come down from the
// one before, and what the hit will do is worked out ahead.
class ObstacleGenerator : public SingletonComponent<ObstacleGenerator> {
public:
    struct WeightedObstacleInfo {
        static void Describe(engine::Fields<WeightedObstacleInfo>& fields);

        ObjectType obstacleType = ObjectType::None;
        float weight = 0;
    };

    // One link of the chain, and the part of it that the penguin meets. A bounce on the ground has no obstacle.
    struct GeneratedObstacleInfo {
        engine::Ref<ObstacleGeneral> obstacle;
        ObjectType generateType = ObjectType::None;
    };

    // How an arc begins.
    struct ServiceParameters {
        engine::Vector2 predictedFlyingVelocity;
        engine::Vector2 initialOrigin;
    };

    // A link, its hit if that is known, and the arc that follows.
    struct CalculatedInfo {
        std::optional<PreCalculatedCollisionWithObstacle> precalculatedData;
        GeneratedObstacleInfo generatedObstacleInfo;
        ServiceParameters parameters;
    };

    static void Describe(engine::Fields<ObstacleGenerator>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static inline engine::Event<> OnQueueGenerated;

    // Chosen by the player's progress, and kept until Clear.
    engine::Ref<BaseLevelInfo> CurrentLevelInfo();
    const std::vector<engine::Ref<BaseLevelInfo>>& LevelsInfos() const { return levelsInfos; }

    // Makes everything that stands in the current level. The penguin gives only its gravity.
    void CreateObstaclesQueue(engine::Ref<FlyingCharacter> flyingCharacter);
    void Clear();
    // One that is not of this level is ignored.
    void DestroyObstacle(engine::Ref<ObstacleGeneral> obstacle);

    // In the order they were made.
    const std::vector<engine::Ref<ObstacleGeneral>>& SpawnedObstacles() const { return spawnedObstacles; }
    // Those left of x, without the bushes and meerkats.
    std::vector<engine::Ref<ObstacleGeneral>> NearestLeftObstacles(float xPosition) const;
    // The chain of the current track, in the order it is to be flown.
    const std::vector<GeneratedObstacleInfo>& Chain() const { return chain; }
    std::optional<PreCalculatedCollisionWithObstacle> PrecalculatedCollisionData(engine::Ref<ObstacleGeneral> general,
                                                                                 bool removeIsContains);
    engine::Ref<ObstacleGeneral> CurrentHoleObstacle() const { return holeObstacle; }
    engine::Ref<ObstacleGeneral> CurrentEndLevelObstacle() const { return palmObstacle; }

    // The ring of a fruit level, and the form that was drawn for it.
    engine::Ref<FruitLevel> CurrentRotateParent() const { return currentRotateParent; }
    const FruitLevelInfo::RoundLevelElements& CurrentRoundSequence() const { return currentRoundSequence; }

    bool ShouldSpawnChestObstacleInCurrentLevel() const;
    std::vector<ObjectType> FakeObstaclesTypes() const;
    const std::vector<ObjectType>& ExcludeOnMapTypes() const { return excludeOnMapTypes; }

    // Of a kind, or of any part of it.
    static engine::Ref<ObstacleGeneral> ObstacleTemplate(ObjectType generateType);

private:
    struct Arc;
    struct Track;

    engine::Ref<BaseLevelInfo> ChooseLevelInfo() const;
    engine::Ref<ObstacleGeneral> CreateObstacle(ObjectType generateType, engine::Vector3 position = {});
    void DestroySpawnedObstaclesRange(std::ptrdiff_t startIndex, std::ptrdiff_t count);
    // These two return the x of the palm that ends the level.
    float CreateFruitRing(const FruitLevelInfo& level);
    float CreateSequenceOfObstacles(const SequenceLevelInfo& level, const FlyingCharacter& flyingCharacter);

    std::vector<ObjectType> ObstaclesTypesForLevel(const SequenceLevelInfo& level, bool shouldSpawnChestObstacle);
    static std::vector<ObjectType>
    SelectObstaclesFromContainers(const std::vector<engine::Ref<GenerationZoneContainer>>& containers);
    static engine::Ref<GenerationZoneContainer>
    SelectGenerationContainer(const std::vector<engine::Ref<GenerationZoneContainer>>& containers);
    static engine::Ref<GenerationZone> SelectZoneByWeight(const GenerationZoneContainer& container);
    static std::vector<ObjectType> SelectObstaclesQueueByWeight(const std::vector<ObstalceGenerateQueue>& queues);
    static ObjectType ObstacleTypeByWeight(const std::vector<WeightedObstacleInfo>& infos);

    // False once the track is full.
    bool AddLink(ObjectType type, Track& track);
    CalculatedInfo PlaceFirstObstacle(ObjectType type);
    // None when the obstacle would stand beyond the end of the track.
    std::optional<CalculatedInfo> CalculateObstaclePositionAndParameters(ObjectType type, const Arc& arc,
                                                                         const Track& track);
    static CalculatedInfo BounceOnGround(const Arc& arc);
    std::optional<CalculatedInfo> PlaceAtCrossing(ObjectType type, const Arc& arc, std::size_t index,
                                                  const Track& track);
    std::optional<CalculatedInfo> PlaceAtLanding(ObjectType type, const Arc& arc, const Track& track);
    PreCalculatedCollisionWithObstacle PrecalculateHit(const GeneratedObstacleInfo& link, const Arc& arc,
                                                       std::size_t index) const;

    bool ShouldCarryCoins(ObjectType type, const Arc& arc, std::size_t index) const;
    void CreateCoinsObstacles(std::span<const engine::Vector3> positions);
    void FillGap(const CalculatedInfo& next, const Track& track);
    void CreateFakeObstacles(float rightCorner, float leftCorner);

    std::vector<engine::Ref<BaseLevelInfo>> levelsInfos;
    std::vector<engine::Ref<BaseLevelInfo>> tutorialLevelsInfos;
    engine::Ref<BaseLevelInfo> infinityLastLevel;
    float distanceToFirstObstacle = 0; // a world x, and so negative
    float distanceToFirstObstacleInTutorial = 0;
    int countMatchesForChest = 0;
    std::vector<WeightedObstacleInfo> obstaclesBetweenVenomInfo;
    std::vector<ObjectType> excludeOnMapTypes;

    std::vector<WeightedObstacleInfo> fakeObstaclesInfos; // None is an empty slot
    float offsetForFakeObstacle = 0;                      // kept free at both ends of a gap
    float minDistanceBetweenFakeObstacles = 0;
    float maxDistanceBetweenFakeObstacles = 0;

    float weightForSpawnCoins = 0; // the chance that an arc carries coins
    float distanceBetweenCoins = 0;
    int zPosition = 0; // of a coin
    std::vector<ObjectType> excludeStartTypesForCoins;
    std::vector<ObjectType> excludeFinishTypesForCoins;

    engine::Ref<BaseLevelInfo> currentLevelInfo;
    std::vector<engine::Ref<ObstacleGeneral>> spawnedObstacles;
    std::vector<GeneratedObstacleInfo> chain;
    std::map<std::uint64_t, PreCalculatedCollisionWithObstacle> precalculatedData; // by the obstacle's identity
    engine::Ref<ObstacleGeneral> holeObstacle;
    engine::Ref<ObstacleGeneral> palmObstacle;
    engine::Ref<FruitLevel> currentRotateParent;
    FruitLevelInfo::RoundLevelElements currentRoundSequence;
    bool isChestAddedInCurrentLevel = false;
    bool shouldSpawnChestObstacleInNextLevel = false; // one was due, and found no room
};
