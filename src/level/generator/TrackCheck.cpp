/*
 * Checks a level's obstacle queues by following the penguin's arc from part to part and reporting
 * each link that does not hold. RequireLevel unrolls containers, zones and queues into
 * RequireQueue, which hands the throw returned by one RequireLink to the next and lets ground
 * parts change its apex. Throws are carried at the obstacles' base velocity, while the tests of
 * speed and greatest height multiply in the full upgrades, so both extremes are covered.
 * RequireOpener adds the tests for a part that is reached straight from the kick.
 */
#include "level/generator/TrackCheck.h"

#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider2D.h"
#include "flight/aiming/KickController.h"
#include "flight/penguin/FlyingCharacter.h"
#include "flight/penguin/FlyingChracterUtility.h"
#include "level/ContentManager.h"
#include "level/LevelManager.h"
#include "level/definitions/SequenceLevelInfo.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"
#include "obstacles/animals/GryfObstacle.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "progression/upgrades/UpgradeManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// The path comes from the C++ type, so a manager class and its template must be renamed together.
template <class Manager>
const Manager& TemplateOf() {
    return *Resources::Load<Manager>("templates/managers/" + PlainName(typeid(Manager)));
}

std::optional<Vector2> Anchor(Ref<ObstacleAnchorsContainer> anchors, ObjectType part) {
    const Ref<ObstacleAnchorInfo> anchor = anchors ? anchors->AnchorInfoByGenerateType(part) : nullptr;
    return anchor ? std::optional(anchor->OffsetRelativeAnchor().XY()) : std::nullopt;
}

} // namespace

TrackCheck::TrackCheck(ContentCheck& check)
    : check(check), content(TemplateOf<ContentManager>()), level(TemplateOf<LevelManager>()),
      upgrades(TemplateOf<UpgradeManager>()) {
    const FlyingCharacter& penguin = *content.FlyingCharacterTemplate();
    gravity = -penguin.GravityAccelerationUpMoving();
    penguinSize = penguin.GetComponentInChildren<CapsuleCollider2D>(true)->size;
}

void TrackCheck::Require(bool condition, ObjectType part, std::string_view fault) {
    check.Require(condition, fmt::format("{} {}", EnumName(part), fault));
}

// Hands the null back as well as reporting it, so callers still test the result before they use
// it.
Ref<ObstacleGeneral> TrackCheck::RequireTemplate(ObjectType type) {
    const Ref<ObstacleGeneral> obstacle = content.ObstacleTemplateOfKind(type);
    Require(static_cast<bool>(obstacle), type, "has no template");
    return obstacle;
}

void TrackCheck::RequireOpenHole() {
    const Ref<ObstacleGeneral> hole = RequireTemplate(ObjectType::ObstacleHole);
    const Ref<Collider2D> pit = hole ? hole->ColliderByType(ObjectType::ObstacleHole) : nullptr;
    // A missing hole and a missing collider fail this same test. For a penguin 60 high, the top of
    // the pit must lie above 30.
    Require(pit && pit->WorldBounds().Max().y > penguinSize.y / 2, ObjectType::ObstacleHole,
            "must reach up to the middle of a rolling penguin");
}

// Levels of another kind hold no sequence of zones and pass unchecked.
void TrackCheck::RequireLevel(Ref<BaseLevelInfo> info, float firstX) {
    const Ref<SequenceLevelInfo> track = info.As<SequenceLevelInfo>();
    if (!track)
        return;
    for (const Ref<GenerationZoneContainer>& container : track->GenerationZoneContainers())
        for (const ZoneWithWeight& entry : container->Zones())
            for (const ObstalceGenerateQueue& queue : entry.zone->Queues())
                RequireQueue(queue.obstaclesTypes, firstX);
}

void TrackCheck::RequireQueue(std::span<const ObjectType> queue, float firstX) {
    // A zone reports these itself.
    if (queue.empty() || queue.front() == ObjectType::Ground)
        return;
    RequireOpener(queue.front(), firstX);
    std::optional<Throw> arc;
    for (const ObjectType part : queue) {
        if (part != ObjectType::Ground) {
            // An unfit part leaves no arc, so the part after it skips the arrival tests instead of
            // being judged by an older throw.
            arc = RequireLink(part, arc);
        } else if (arc) {
            // Only the apex changes at a bounce; the speed carries over. Two ground parts in a row
            // feed the first result into the second.
            arc->apex = level.SharedGroundTemplate()->BounceHeight(arc->apex);
            Require(arc->apex > 0, part, "is met too gently to bounce");
        }
    }
}

// Goes on only if RequireLink succeeds, because that proves the template and both anchors, which
// are dereferenced below without another test.
void TrackCheck::RequireOpener(ObjectType part, float firstX) {
    if (!RequireLink(part, std::nullopt))
        return;
    const ObstacleGeneral& obstacle = *content.ObstacleTemplateOfKind(part);
    const Vector2 met = *Anchor(obstacle.AnchorsContainer(), part);
    const Vector2 left = *Anchor(obstacle.AnimationOffsetAnchorContainer(), part);
    const auto ideal =
        KickController::StartHelpTrajectory({}, met + Vector2(firstX, 0), 0, upgrades.MinKickVelocity(), gravity);
    Require(ideal.isAllowedSpeed, part, "may open a level, but the weakest ideal kick does not reach it");
    Require(obstacle.DoCornersSpan(upgrades.MaxKickVelocity()), part,
            "may open a level, so its velocity corners must span every kick");
    // The distance counts in both directions: anchors 30 apart across and 40 apart in height are
    // 50 apart, so the penguin must be more than 50 tall.
    Require((left - met).Length() < penguinSize.y, part, "may open a level, so it must be left where it is met");
}

std::optional<TrackCheck::Throw> TrackCheck::RequireLink(ObjectType part, std::optional<Throw> arriving) {
    const Ref<ObstacleGeneral> obstacle = RequireTemplate(part);
    if (!obstacle)
        return std::nullopt;
    const std::optional<Vector2> met = Anchor(obstacle->AnchorsContainer(), part);
    const std::optional<Vector2> left = Anchor(obstacle->AnimationOffsetAnchorContainer(), part);
    if (!met || !left || !obstacle->HasConstantVelocity(part)) {
        Require(false, part, "is in a queue, so it needs both anchors and a constant velocity");
        return std::nullopt;
    }

    const Vector2 boost = upgrades.MaxObstaclesVelocityMultiplier();
    if (arriving) {
        Require(arriving->apex > met->y, part, "is met higher than the arc before it rises");
        // A hit is planned only to the nearest step of the prediction.
        const float step = arriving->speed * boost.x * FlyingChracterUtility::TIME_BETWEEN_PREDICTIONS;
        // The step is the ground covered between two predictions at full upgrades. At speed 1000,
        // a multiplier of 2 and steps of 0.1 s it is 200, so the collider and the penguin together
        // must be wider than 200.
        if (const Ref<Collider2D> collider = obstacle->ColliderByType(part))
            Require(collider->WorldBounds().size.x + penguinSize.x > step, part,
                    "is too narrow for the speed of the arc before it");
    }

    const Vector2 velocity = obstacle->BaseConstantVelocity(part);
    // Height gained until gravity stops the climb: 600 upwards against a gravity of 900 gives
    // 360000 / 1800 = 200.
    const float rise = velocity.y * velocity.y / (2 * gravity);
    // Rise grows with the square of the speed, hence the multiplier twice: 1.5 turns a rise of 200
    // into 450.
    Require(left->y + rise * boost.y * boost.y + penguinSize.y < level.GryfTemplate()->MinHoverHeight(), part,
            "throws a fully upgraded penguin up to the vulture");
    // Left unboosted on purpose of the next link: the lowest apex is its hard case for height, and
    // its width test applies the boost itself.
    return Throw{left->y + rise, -velocity.x};
}
