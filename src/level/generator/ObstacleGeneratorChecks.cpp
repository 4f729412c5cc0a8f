/*
 * Tests the generator's settings and the kinds it can place before a level is built from them.
 * Validate first checks plain numbers and the tutorial list, then loads the content manager and
 * hands it to a KindCheck, which reports through the same ContentCheck. Kinds that only stand in
 * the level need a template, while kinds that become links of the chain also need anchors, and
 * openers a constant velocity.
 */
#include "level/generator/ObstacleGenerator.h"

#include "engine/assets/ContentCheck.h"
#include "level/ContentManager.h"
#include "level/definitions/TutorialGenerationLevel.h"
#include "obstacles/ObstacleGeneral.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"

using namespace engine;

namespace {

constexpr std::string_view CONTENT_MANAGER = "templates/managers/ContentManager";

// A missing container counts the same as a missing anchor.
bool HasAnchor(Ref<ObstacleAnchorsContainer> anchors, ObjectType part) {
    return anchors && anchors->AnchorInfoByGenerateType(part);
}

// Checks the kinds that levels name against the templates they will be made from.
class KindCheck {
public:
    KindCheck(ContentCheck& check, const ContentManager& content) : check(check), content(content) {}

    // Reports a missing template and still returns the null, so a caller that goes on to use it
    // must test it.
    Ref<ObstacleGeneral> RequireTemplate(ObjectType type) {
        const Ref<ObstacleGeneral> obstacle = content.ObstacleTemplateOfKind(type);
        check.Require(static_cast<bool>(obstacle), "no obstacle template for " + EnumName(type));
        return obstacle;
    }

    void RequireLink(ObjectType type, bool mayBeFirst) {
        const Ref<ObstacleGeneral> obstacle = RequireTemplate(type);
        // Stops here so that a missing template gives one message and is not dereferenced below.
        if (!obstacle)
            return;
        check.Require(HasAnchor(obstacle->AnchorsContainer(), type), EnumName(type) + " has no hit anchor");
        check.Require(HasAnchor(obstacle->AnimationOffsetAnchorContainer(), type),
                      EnumName(type) + " has no anchor to leave from");
        // PlaceFirstObstacle launches the first arc with the velocity of this same default part.
        check.Require(!mayBeFirst || obstacle->HasConstantVelocity(obstacle->DefaultPositiveType()),
                      EnumName(type) + " may open a level, and so needs a constant velocity");
    }

    // A level that is not a sequence passes without a check.
    void RequireLevel(Ref<BaseLevelInfo> info) {
        const Ref<SequenceLevelInfo> level = info.As<SequenceLevelInfo>();
        if (!level)
            return;
        for (const Ref<GenerationZoneContainer>& container : level->GenerationZoneContainers())
            for (const ZoneWithWeight& entry : container->Zones())
                for (const ObstalceGenerateQueue& queue : entry.zone->Queues())
                    RequireQueue(queue.obstaclesTypes);
    }

private:
    // Ground has no obstacle of its own, so it needs no template or anchors. Only the head of a
    // queue is held to the rule for openers.
    void RequireQueue(const std::vector<ObjectType>& types) {
        for (std::size_t i = 0; i < types.size(); ++i)
            if (types[i] != ObjectType::Ground)
                RequireLink(types[i], i == 0);
    }

    // Both are held by reference, so a KindCheck must not outlive what it was built from.
    ContentCheck& check;
    const ContentManager& content;
};

} // namespace

void ObstacleGenerator::Validate(ContentCheck& check) const {
    check.Require(countMatchesForChest > 0, "countMatchesForChest must be at least 1");
    // CreateFakeObstacles divides the free room by this to count its slots.
    check.Require(maxDistanceBetweenFakeObstacles > 0, "maxDistanceBetweenFakeObstacles must be above 0");
    check.Require(tutorialLevelsInfos.empty() || tutorialLevelsInfos.front().As<TutorialGenerationLevel>(),
                  "the first tutorial level must be a TutorialGenerationLevel");
    for (const float x : {distanceToFirstObstacle, distanceToFirstObstacleInTutorial})
        check.Require(x < 0, "the first obstacle stands to the left, so its distance must be negative");

    const Ref<ContentManager> content = Resources::Load<ContentManager>(CONTENT_MANAGER);
    if (!content)
        return;
    KindCheck kinds(check, *content);
    for (const ObjectType type : {ObjectType::ObstacleHole, ObjectType::ObstaclePalm, ObjectType::ObstacleCoin})
        kinds.RequireTemplate(type);
    kinds.RequireLink(ObjectType::ObstacleChest, true);
    // These stand in the middle of a puddle and are not links, so a template is enough.
    for (const WeightedObstacleInfo& info : obstaclesBetweenVenomInfo)
        kinds.RequireTemplate(info.obstacleType);
    for (const ObjectType type : FakeObstaclesTypes())
        if (type != ObjectType::None)
            kinds.RequireTemplate(type);
    // The inner braces turn the single last level into a list, so that one loop covers all three
    // sources.
    for (const auto& levels : {levelsInfos, tutorialLevelsInfos, {infinityLastLevel}})
        for (const Ref<BaseLevelInfo>& level : levels)
            kinds.RequireLevel(level);
}
