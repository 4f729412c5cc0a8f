/*
 * Builds the obstacles of a match and takes them away again. The level is chosen once from
 * tutorial progress and stats, and then either a fruit ring or a track of weighted obstacle queues
 * is laid towards negative x, with a palm at the end. What CreateObstacle makes is kept in one
 * list, which the queries and the clean-up work on, while collision results are held apart by
 * obstacle id. Clear must run between matches, as it drops the chosen level along with the
 * objects; a chest still owed is meant to outlive it.
 */
#include "level/generator/ObstacleGenerator.h"

#include "core/Converter.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/ContentManager.h"
#include "level/LevelManager.h"
#include "level/definitions/TutorialGenerationLevel.h"
#include "level/fruits/FruitLevel.h"
#include "level/generator/Track.h"
#include "level/generator/TrackCheck.h"
#include "obstacles/ObstacleFollower.h"
#include "obstacles/ObstacleGeneral.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"

using namespace engine;

namespace {

// The first entry at which a uniform draw from the sum of the weights runs out. None for an empty list.
template <class Entry, class WeightOf>
Entry DrawByWeight(const std::vector<Entry>& entries, WeightOf weightOf) {
    // With weights 1, 2 and 3 the sum is 6. For a draw of 2.5 the first entry does not cover it
    // and leaves 1.5, which the second one covers, so the second is returned.
    float sum = 0;
    for (const Entry& entry : entries)
        sum += std::invoke(weightOf, entry);
    float remaining = GameRandom().Range(0, sum);
    for (const Entry& entry : entries) {
        const float weight = std::invoke(weightOf, entry);
        if (weight >= remaining)
            return entry;
        remaining -= weight;
    }
    // Reached for an empty list, or when rounding in the subtractions leaves a trace after the
    // last entry.
    return ArrayExtention::LastObject(entries);
}

float ToWorld(int feet) {
    return Converter::FootsToMeters(static_cast<float>(feet));
}

} // namespace

void ObstacleGenerator::WeightedObstacleInfo::Describe(Fields<WeightedObstacleInfo>& fields) {
    fields.Add("obstacleType", &WeightedObstacleInfo::obstacleType);
    fields.Add("weight", &WeightedObstacleInfo::weight);
}

void ObstacleGenerator::Describe(Fields<ObstacleGenerator>& fields) {
    fields.Add("levelsInfos", &ObstacleGenerator::levelsInfos).Required();
    fields.Add("tutorialLevelsInfos", &ObstacleGenerator::tutorialLevelsInfos).Required();
    fields.Add("infinityLastLevel", &ObstacleGenerator::infinityLastLevel).Required();
    fields.Add("distanceToFirstObstacle", &ObstacleGenerator::distanceToFirstObstacle);
    fields.Add("distanceToFirstObstacleInTutorial", &ObstacleGenerator::distanceToFirstObstacleInTutorial);
    fields.Add("countMatchesForChest", &ObstacleGenerator::countMatchesForChest);
    fields.Add("obstaclesBetweenVenomInfo", &ObstacleGenerator::obstaclesBetweenVenomInfo).Required();
    fields.Add("excludeOnMapTypes", &ObstacleGenerator::excludeOnMapTypes);
    fields.Add("fakeObstaclesInfos", &ObstacleGenerator::fakeObstaclesInfos);
    fields.Add("offsetForFakeObstacle", &ObstacleGenerator::offsetForFakeObstacle);
    fields.Add("minDistanceBetweenFakeObstacles", &ObstacleGenerator::minDistanceBetweenFakeObstacles);
    fields.Add("maxDistanceBetweenFakeObstacles", &ObstacleGenerator::maxDistanceBetweenFakeObstacles);
    fields.Add("weightForSpawnCoins", &ObstacleGenerator::weightForSpawnCoins);
    fields.Add("distanceBetweenCoins", &ObstacleGenerator::distanceBetweenCoins);
    fields.Add("zPosition", &ObstacleGenerator::zPosition);
    fields.Add("excludeStartTypesForCoins", &ObstacleGenerator::excludeStartTypesForCoins);
    fields.Add("excludeFinishTypesForCoins", &ObstacleGenerator::excludeFinishTypesForCoins);
}

void ObstacleGenerator::Validate(ContentCheck& check) const {
    // It is the divisor of a remainder, and an integer remainder by 0 is undefined.
    check.Require(countMatchesForChest > 0, "countMatchesForChest must be at least 1");
    check.Require(maxDistanceBetweenFakeObstacles > 0, "maxDistanceBetweenFakeObstacles must be above 0");
    check.Require(tutorialLevelsInfos.empty() || tutorialLevelsInfos.front().As<TutorialGenerationLevel>(),
                  "the first tutorial level must be a TutorialGenerationLevel");
    check.Require(distanceToFirstObstacle < 0 && distanceToFirstObstacleInTutorial < 0,
                  "the first obstacle stands to the left, so its distance must be negative");

    TrackCheck tracks(check);
    tracks.RequireOpenHole();
    // The chest can be inserted at index 0 of the first queue, so it has to work as the first
    // obstacle too.
    tracks.RequireOpener(ObjectType::ObstacleChest, distanceToFirstObstacle);
    for (const ObjectType type : {ObjectType::ObstaclePalm, ObjectType::ObstacleCoin})
        tracks.RequireTemplate(type);
    for (const WeightedObstacleInfo& info : obstaclesBetweenVenomInfo)
        tracks.RequireTemplate(info.obstacleType);
    for (const ObjectType type : FakeObstaclesTypes())
        if (type != ObjectType::None)
            tracks.RequireTemplate(type);

    // Tutorial levels are checked with their own opening distance, the others with the normal one.
    for (const Ref<BaseLevelInfo>& level : tutorialLevelsInfos)
        tracks.RequireLevel(level, distanceToFirstObstacleInTutorial);
    for (const Ref<BaseLevelInfo>& level : levelsInfos)
        tracks.RequireLevel(level, distanceToFirstObstacle);
    tracks.RequireLevel(infinityLastLevel, distanceToFirstObstacle);
}

Ref<BaseLevelInfo> ObstacleGenerator::CurrentLevelInfo() {
    // Chosen on first use and kept until Clear, so everything built for a match sees the same
    // level even if the stats or tutorial flags change meanwhile.
    if (!currentLevelInfo)
        currentLevelInfo = ChooseLevelInfo();
    return currentLevelInfo;
}

Ref<BaseLevelInfo> ObstacleGenerator::ChooseLevelInfo() const {
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    // The first tutorial uses the first entry and the second one the last, so with a single entry
    // both play the same level.
    if (!tutorials->IsFirstHitTutorialFinished())
        return ArrayExtention::FirstObject(tutorialLevelsInfos);
    if (!tutorials->IsSecondHitTutorialFinished())
        return ArrayExtention::LastObject(tutorialLevelsInfos);
    // A negative stored level counts as 0. With three entries in levelsInfos, levels 0 to 2 pick
    // their own entry and 3 or above gets infinityLastLevel.
    const int level = std::max(StatsManager::GameStats().CurrentGenerationLevel(), 0);
    return level < std::ssize(levelsInfos) ? levelsInfos[level] : infinityLastLevel;
}

void ObstacleGenerator::CreateObstaclesQueue(Ref<FlyingCharacter> flyingCharacter) {
    float endX = 0;
    // The kind of level is found by its class. A TutorialGenerationLevel is a SequenceLevelInfo as
    // well and takes the second branch.
    if (const Ref<FruitLevelInfo> fruits = CurrentLevelInfo().As<FruitLevelInfo>())
        endX = CreateFruitRing(*fruits);
    else if (const Ref<SequenceLevelInfo> sequence = CurrentLevelInfo().As<SequenceLevelInfo>())
        endX = CreateSequenceOfObstacles(*sequence, *flyingCharacter);
    palmObstacle = CreateObstacle(ObjectType::ObstaclePalm, {endX, 0, 0});
    palmObstacle->SetIsEndLevelObstacle(true);
    // Raised last, so that listeners find the whole track in place, the palm included.
    OnQueueGenerated.Raise();
}

float ObstacleGenerator::CreateFruitRing(const FruitLevelInfo& level) {
    // One form of the ring is drawn by weight and kept as a copy, from which the ring is set up.
    currentRoundSequence = *Weightable<FruitLevelInfo::RoundLevelElements>::Random(level.ElementsList());
    currentRotateParent = ObjectCreator::CreateObject(ContentManager::Instance()->FruitLevelTemplate(),
                                                      LevelManager::Instance()->ObstaclesRoot());
    currentRotateParent->Init(currentRoundSequence);
    currentRotateParent->StartMove();
    // Levels run towards negative x, hence the sign.
    return -ToWorld(level.DistanceToFinish());
}

float ObstacleGenerator::CreateSequenceOfObstacles(const SequenceLevelInfo& level,
                                                   const FlyingCharacter& flyingCharacter) {
    // Lengths are positive here and negated only when an object is placed. With a finish at 1000
    // feet and a buffer of 100 before the hole, maxSuitableXPosition is the world length of 900
    // feet.
    const float finish = ToWorld(level.DistanceToFinish());
    Track track{.penguin = flyingCharacter,
                .distanceBetweenObstacles = ToWorld(level.DistanceBetweenObstacles()),
                .maxSuitableXPosition = finish - ToWorld(level.BufferLengthBetweenLastObstacleAndHole()),
                .parameters = {}};
    // Due when the match count says so, or when an earlier level owed a chest and had no room for
    // it.
    const bool isChestDue = ShouldSpawnChestObstacleInCurrentLevel() || shouldSpawnChestObstacleInNextLevel;

    // Adds queue after queue until one does not fit. all_of stops at the first type that AddLink
    // turns down, so the rest of that queue is dropped and the loop ends.
    for (bool hasRoom = true; hasRoom;)
        hasRoom = std::ranges::all_of(ObstaclesTypesForLevel(level, isChestDue),
                                      [&](ObjectType type) { return AddLink(type, track); });

    // Looks at what was really laid: if the chest stood fifth in its queue and the track was full
    // after three, the chain has none and the next sequence level owes it. Clear leaves this flag
    // alone, but empties the chain, so the test has to be made here.
    shouldSpawnChestObstacleInNextLevel =
        isChestDue && !ArrayExtention::FindBy(chain, &GeneratedObstacleInfo::generateType, ObjectType::ObstacleChest);
    holeObstacle = CreateObstacle(ObjectType::ObstacleHole, {-finish, 0, 0});
    // For a finish at 300 feet and a buffer of 50, the hole stands at the world length of -300
    // feet and the palm at that of -350.
    return -finish - ToWorld(level.BufferLengthAfterHole());
}

bool ObstacleGenerator::ShouldSpawnChestObstacleInCurrentLevel() const {
    // With countMatchesForChest at 5 the chest is due at counts 0, 5, 10 and so on. Since 0
    // qualifies, the tutorial test is what keeps the chest out of a newcomer's first matches.
    return StatsManager::GameStats().MatchesCount() % countMatchesForChest == 0 &&
           TutorialManager::Instance()->IsHitTutorialFinished();
}

std::vector<ObjectType> ObstacleGenerator::ObstaclesTypesForLevel(const SequenceLevelInfo& level,
                                                                  bool shouldSpawnChestObstacle) {
    std::vector<ObjectType> queue = SelectObstaclesFromContainers(level.GenerationZoneContainers());
    // The exchange runs only if a chest is wanted, and it yields false just once per level. So the
    // first queue drawn gets the chest and later ones do not, until Clear resets the flag.
    if (shouldSpawnChestObstacle && !std::exchange(isChestAddedInCurrentLevel, true)) {
        const int index = GameRandom().RangeInt(0, static_cast<int>(queue.size()));
        // The chest is added between the drawn types and replaces none: at index 1 a queue of
        // three becomes first, chest, second, third.
        queue.insert(queue.begin() + index, ObjectType::ObstacleChest);
    }
    return queue;
}

std::vector<ObjectType>
ObstacleGenerator::SelectObstaclesFromContainers(const std::vector<Ref<GenerationZoneContainer>>& containers) {
    // Three draws in a row, so the chances multiply: a container with 3/4, a zone with 1/2 and a
    // queue with 1/3 give that queue 1/8.
    return SelectObstaclesQueueByWeight(SelectZoneByWeight(*SelectGenerationContainer(containers))->Queues());
}

Ref<GenerationZoneContainer>
ObstacleGenerator::SelectGenerationContainer(const std::vector<Ref<GenerationZoneContainer>>& containers) {
    return DrawByWeight(containers, &GenerationZoneContainer::Weight);
}

Ref<GenerationZone> ObstacleGenerator::SelectZoneByWeight(const GenerationZoneContainer& container) {
    return DrawByWeight(container.Zones(), &ZoneWithWeight::weight).zone;
}

std::vector<ObjectType>
ObstacleGenerator::SelectObstaclesQueueByWeight(const std::vector<ObstalceGenerateQueue>& queues) {
    return DrawByWeight(queues, &ObstalceGenerateQueue::weight).obstaclesTypes;
}

ObjectType ObstacleGenerator::ObstacleTypeByWeight(const std::vector<WeightedObstacleInfo>& infos) {
    return DrawByWeight(infos, &WeightedObstacleInfo::weight).obstacleType;
}

Ref<ObstacleGeneral> ObstacleGenerator::ObstacleTemplate(ObjectType generateType) {
    return ContentManager::Instance()->ObstacleTemplateOfKind(generateType);
}

Ref<ObstacleGeneral> ObstacleGenerator::CreateObstacle(ObjectType generateType, Vector3 position) {
    const Ref<ObstacleGeneral> obstacle = ObjectCreator::CreateObstacle(ObstacleTemplate(generateType)->Owner(),
                                                                        LevelManager::Instance()->ObstaclesRoot());
    obstacle->Init(generateType, CurrentLevelInfo()->CurrentLevelType());
    obstacle->GetTransform()->SetPosition(position);
    // Anything made here joins the list, the hole and the palm too, and is therefore put away by
    // Clear.
    spawnedObstacles.push_back(obstacle);
    return obstacle;
}

void ObstacleGenerator::Clear() {
    // The next call of CurrentLevelInfo then chooses again from the stats and tutorial progress of
    // that moment.
    currentLevelInfo = {};
    isChestAddedInCurrentLevel = false;
    // Obstacles that do not allow it survive this call and stay in the list.
    DestroySpawnedObstaclesRange(0, std::ssize(spawnedObstacles));
    chain.clear();
    holeObstacle = {};
    palmObstacle = {};
    if (const Ref<FruitLevel> ring = std::exchange(currentRotateParent, {})) {
        // The ring gives its fruits back to their pool before it goes itself; they hang below it
        // and would otherwise leave with it.
        ring->Clear();
        ObjectPoolHelper::ReturnToPool(ring->Owner());
    }
}

void ObstacleGenerator::DestroyObstacle(Ref<ObstacleGeneral> obstacle) {
    // An obstacle that is not in the list, such as one already destroyed, is ignored.
    if (const auto found = std::ranges::find(spawnedObstacles, obstacle); found != spawnedObstacles.end())
        DestroySpawnedObstaclesRange(found - spawnedObstacles.begin(), 1);
}

void ObstacleGenerator::DestroySpawnedObstaclesRange(std::ptrdiff_t startIndex, std::ptrdiff_t count) {
    const auto first = spawnedObstacles.begin() + startIndex;
    // Walks over a copy, because the loop erases from spawnedObstacles and that would invalidate
    // its iterators. If the first of three refuses to go, the other two are still found and
    // removed by value.
    for (const Ref<ObstacleGeneral>& obstacle : std::vector(first, first + count)) {
        if (!obstacle->AllowDestroy())
            continue;
        // The stored result and the follower's entry go before the object is pooled, so neither
        // outlasts its time on the track.
        precalculatedData.erase(obstacle.Id());
        ObstacleFollower::Instance()->RemoveFollowObstacle(obstacle);
        std::erase(spawnedObstacles, obstacle);
        ObjectPoolHelper::ReturnToPool(obstacle->Owner());
    }
}

std::vector<Ref<ObstacleGeneral>> ObstacleGenerator::NearestLeftObstacles(float xPosition) const {
    // The copy keeps the order of spawning and is not sorted by distance, so a caller that wants
    // the closest obstacle has to compare positions.
    std::vector<Ref<ObstacleGeneral>> ahead = spawnedObstacles;
    std::erase_if(ahead, [xPosition](Ref<ObstacleGeneral> obstacle) {
        // For an xPosition of -50 an obstacle at -60 stays, while those at -50 and -40 go. The two
        // fake types are dropped wherever they stand.
        return obstacle->GetTransform()->Position().x >= xPosition ||
               obstacle->Type() == ObjectType::FakeObstacleMeerkat || obstacle->Type() == ObjectType::FakeObstacleBush;
    });
    return ahead;
}

std::optional<PreCalculatedCollisionWithObstacle>
ObstacleGenerator::PrecalculatedCollisionData(Ref<ObstacleGeneral> general, bool removeIsContains) {
    const auto found = precalculatedData.find(general.Id());
    if (found == precalculatedData.end())
        return std::nullopt;
    // With removeIsContains the entry leaves the map, so a result can be used once only. The
    // extracted node lives until the return value has been built from it.
    return removeIsContains ? precalculatedData.extract(found).mapped() : found->second;
}

std::vector<ObjectType> ObstacleGenerator::FakeObstaclesTypes() const {
    // One type per entry, in list order, with None and repeats kept; callers have to allow for
    // both.
    std::vector<ObjectType> types;
    for (const WeightedObstacleInfo& info : fakeObstaclesInfos)
        types.push_back(info.obstacleType);
    return types;
}
