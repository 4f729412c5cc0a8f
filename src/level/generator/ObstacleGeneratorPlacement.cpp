/*
 * Builds the chain link by link, from right to left. AddLink predicts the arc that leaves the
 * previous link, finds where the penguin comes down on it, places the next obstacle there and
 * stores the hit where it is known. The exit velocity and position of that link go into the track
 * and start the next arc. Decoration hangs on the same arc: coins along its points, fake obstacles
 * in the gap beneath. The helpers read the end of the chain as the previous link, so a new link is
 * appended only after they have run.
 */
#include "level/generator/ObstacleGenerator.h"

#include "core/CustomDebug.h"
#include "core/utility/ArrayExtention.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "flight/penguin/FlyingCharacter.h"
#include "flight/penguin/FlyingChracterUtility.h"
#include "level/LevelManager.h"
#include "level/generator/Track.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"
#include "obstacles/animals/GryfObstacle.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "obstacles/terrain/VenomObstacle.h"
#include "progression/tutorial/TutorialManager.h"

using namespace engine;
using namespace FlyingChracterUtility;

namespace {

// The smallest crossing index at which an arc may carry coins. At index 6 the candidates are
// points 1 to 5.
constexpr std::size_t MIN_POINTS_FOR_COINS = 6;

// Zero when there is no such anchor.
Vector2 AnchorOffset(Ref<ObstacleAnchorsContainer> anchors, ObjectType part) {
    const Ref<ObstacleAnchorInfo> anchor = anchors ? anchors->AnchorInfoByGenerateType(part) : nullptr;
    return anchor ? anchor->OffsetRelativeAnchor().XY() : Vector2();
}

Vector2 HitOffset(const ObstacleGeneral& obstacle, ObjectType part) {
    return AnchorOffset(obstacle.AnchorsContainer(), part);
}

// Falls back to the obstacle's own position when the part has no anchor to leave from.
Vector2 ExitPosition(const ObstacleGeneral& obstacle, ObjectType part) {
    return obstacle.GetTransform()->Position().XY() + AnchorOffset(obstacle.AnimationOffsetAnchorContainer(), part);
}

// Without a collider for the part, the error is logged and the hit still goes out with its point
// alone.
CollisionWithObstacleInfo PlannedHit(const ObstacleGeneral& obstacle, ObjectType part, Vector3 point,
                                     Vector2 velocity) {
    CustomCollision2D collision;
    collision.point = point;
    if (const Ref<Collider2D> collider = obstacle.ColliderByType(part))
        collision = CustomCollision2D(point, collider);
    else
        CustomDebug::LogError("BUG generate type = " + EnumName(part));
    return {collision, velocity, FlyingCharacterState::Flying};
}

} // namespace

// Predicts the flight once, with separate gravities for the rise and the fall, so that crossing,
// landing and apex are all read from the same points.
ObstacleGenerator::Arc::Arc(const ServiceParameters& start, const FlyingCharacter& penguin)
    : origin(start.initialOrigin), velocity(start.predictedFlyingVelocity),
      gravityDown(penguin.GravityAccelerationDownMoving()) {
    points =
        PredictFlyingPositions(origin, velocity, upMovingDuration, penguin.GravityAccelerationUpMoving(), gravityDown);
}

// Gives the index of the last point above the height. For heights 1, 3, 5, 4, 2 and a height of
// 2.5 the answer is 3, the step from 4 to 2; the climb from 1 to 3 does not count. Writing i + 1
// on the left keeps an empty list from wrapping round.
std::optional<std::size_t> ObstacleGenerator::Arc::FindDescentThrough(float height) const {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].y > height && points[i + 1].y < height)
            return i;
    return std::nullopt;
}

Vector2 ObstacleGenerator::Arc::FallingVelocityAt(Vector3 position) const {
    return CalculateDownMovingVelocity(origin, position, velocity, upMovingDuration, gravityDown);
}

// There must be at least one point, as the maximum of an empty range is undefined.
float ObstacleGenerator::Arc::Apex() const {
    return std::ranges::max(points, {}, &Vector3::y).y;
}

bool ObstacleGenerator::AddLink(ObjectType type, Track& track) {
    const std::optional<CalculatedInfo> link =
        chain.empty() ? PlaceFirstObstacle(type)
                      : CalculateObstaclePositionAndParameters(type, Arc(track.parameters, track.penguin), track);
    if (!link)
        return false;
    const Ref<ObstacleGeneral> obstacle = link->generatedObstacleInfo.obstacle;
    // A bounce has no obstacle to key by, and an obstacle placed at a landing has no known hit, so
    // neither gets an entry.
    if (obstacle && link->precalculatedData)
        precalculatedData.insert_or_assign(obstacle.Id(), *link->precalculatedData);
    // Must come before the two updates below: FillGap takes the gap's right side from the end of
    // the chain and from the parameters that began this arc.
    if (!chain.empty())
        FillGap(*link, track);
    chain.push_back(link->generatedObstacleInfo);
    track.parameters = link->parameters;
    return true;
}

ObstacleGenerator::CalculatedInfo ObstacleGenerator::PlaceFirstObstacle(ObjectType type) {
    const bool isTutorial = TutorialManager::Instance()->IsHitTutorialActive();
    const Vector2 position{isTutorial ? distanceToFirstObstacleInTutorial : distanceToFirstObstacle, 0};
    const Ref<ObstacleGeneral> obstacle = CreateObstacle(type, position);
    // No one knows how the kick will arrive, so the chain starts from a fixed velocity.
    obstacle->SetIsConstantVelocity(true);
    // The hit is planned against the requested type, but the velocity belongs to the default part,
    // and that part is what the chain records.
    const ObjectType part = obstacle->DefaultPositiveType();
    const Vector2 velocity = obstacle->ConstantVelocityByGeneratedType(part);
    const Vector2 origin = position + HitOffset(*obstacle, type);
    const PreCalculatedCollisionWithObstacle hit{
        PlannedHit(*obstacle, type, origin, {}),
        {velocity, FlyingCharacterState::Flying, true, ExitPosition(*obstacle, type)}};
    return {hit, {obstacle, part}, {velocity, origin}};
}

std::optional<ObstacleGenerator::CalculatedInfo>
ObstacleGenerator::CalculateObstaclePositionAndParameters(ObjectType type, const Arc& arc, const Track& track) {
    // Ground has to leave first, because the next step dereferences a template and none is
    // required for Ground.
    if (type == ObjectType::Ground)
        return BounceOnGround(arc);
    // Obstacles are placed at y 0, so the height of the hit anchor on the template is also its
    // height in the world.
    const std::optional<std::size_t> index = arc.FindDescentThrough(HitOffset(*ObstacleTemplate(type), type).y);
    return index ? PlaceAtCrossing(type, arc, *index, track) : PlaceAtLanding(type, arc, track);
}

ObstacleGenerator::CalculatedInfo ObstacleGenerator::BounceOnGround(const Arc& arc) {
    const Ref<GroundObstacle> ground = LevelManager::Instance()->SharedGroundObstacle();
    const Vector3 landing = arc.points.back();
    const PreCalculatedCollisionWithObstacle bounce = ground->RecalculateFlyingVelocity(
        PlannedHit(*ground, ObjectType::Ground, arc.origin, arc.FallingVelocityAt(landing)));
    // The next arc starts from the last predicted point. With no obstacle, FillGap treats the link
    // as having no width.
    return {bounce, {nullptr, ObjectType::Ground}, {bounce.OutParams.Velocity, landing.XY()}};
}

std::optional<ObstacleGenerator::CalculatedInfo>
ObstacleGenerator::PlaceAtCrossing(ObjectType type, const Arc& arc, std::size_t index, const Track& track) {
    const ObstacleGeneral& kind = *ObstacleTemplate(type);
    const float crossingX = arc.MidpointAfter(index).x;
    // The closest the obstacle may stand to the previous link. With an origin at -10, a distance
    // of 5 and a right border of 2 this is -17. A crossing at -20 with an anchor x of 1 puts the
    // obstacle at -21, so that the anchor meets the arc; a crossing at -14 is too close, and the
    // obstacle goes to -17.
    const float nearestX = arc.origin.x - track.distanceBetweenObstacles - kind.RightBorderOffset();
    const float x = crossingX < nearestX ? crossingX - HitOffset(kind, type).x : nearestX;
    if (track.IsBeyondEnd(x))
        return std::nullopt;

    const Ref<ObstacleGeneral> obstacle = CreateObstacle(type, {x, 0, 0});
    const Ref<VenomObstacle> puddle = obstacle.As<VenomObstacle>();
    // The end of a puddle can be read only once it is placed, so the track's end is tested again
    // and the obstacle given back if it does not fit. For other kinds x has already passed.
    const float farEndX = puddle ? puddle->VenomPuddleEndPositionInWorldSpace().x : x;
    if (track.IsBeyondEnd(farEndX)) {
        obstacle->SendReturnToPoolEvent();
        return std::nullopt;
    }

    const GeneratedObstacleInfo link{obstacle, type};
    const PreCalculatedCollisionWithObstacle hit = PrecalculateHit(link, arc, index);
    // Waits until the puddle is known to fit. A puddle from -20 to -30 gets its obstacle at -25.
    if (puddle)
        CreateObstacle(ObstacleTypeByWeight(obstaclesBetweenVenomInfo), {(x + farEndX) / 2, 0, 0});
    if (ShouldCarryCoins(type, arc, index)) {
        std::vector<Vector3> places(arc.points.begin() + 1, arc.points.begin() + static_cast<std::ptrdiff_t>(index));
        // Flight runs to the left, so points level with the start or to the right of it get no
        // coin.
        std::erase_if(places, [&arc](Vector3 place) { return place.x >= arc.origin.x; });
        CreateCoinsObstacles(places);
    }
    // The flight resumes where the hit says, and only where it says nothing from the obstacle's exit.
    const Vector2 exit = hit.OutParams.Position.value_or(ExitPosition(*obstacle, type));
    return CalculatedInfo{hit, link, {hit.OutParams.Velocity, exit}};
}

// The falling formula gives the vertical speed, and the horizontal one is replaced. It comes from
// the previous obstacle if that has a constant velocity, otherwise from the two points around the
// crossing: from -10 to -10.5 in a step of 0.1 would be -5. The index must come from
// FindDescentThrough, which guarantees a point after it.
PreCalculatedCollisionWithObstacle ObstacleGenerator::PrecalculateHit(const GeneratedObstacleInfo& link, const Arc& arc,
                                                                      std::size_t index) const {
    const Ref<ObstacleGeneral> previous = chain.back().obstacle;
    Vector2 arrival = arc.FallingVelocityAt(link.obstacle->GetTransform()->Position());
    arrival.x = previous && previous->IsConstantVelocity()
                    ? previous->ConstantVelocityByGeneratedType(previous->DefaultPositiveType()).x
                    : (arc.points[index + 1].x - arc.points[index].x) / TIME_BETWEEN_PREDICTIONS;
    return link.obstacle->RecalculateFlyingVelocity(
        PlannedHit(*link.obstacle, link.generateType, arc.MidpointAfter(index), arrival));
}

// Used when the arc never falls through the height of the hit anchor. The hit goes to the landing
// point or the minimum distance, whichever is further left: landing at -14 from an origin of -10
// with a distance of 5 gives -15. As the hit is unknown, a constant velocity gives the next arc a
// definite start.
std::optional<ObstacleGenerator::CalculatedInfo> ObstacleGenerator::PlaceAtLanding(ObjectType type, const Arc& arc,
                                                                                   const Track& track) {
    const float hitX = std::min(arc.points.back().x, arc.origin.x - track.distanceBetweenObstacles);
    const float x = hitX - HitOffset(*ObstacleTemplate(type), type).x;
    if (track.IsBeyondEnd(x))
        return std::nullopt;
    const Ref<ObstacleGeneral> obstacle = CreateObstacle(type, {x, 0, 0});
    obstacle->SetIsConstantVelocity(true);
    const ObjectType part = obstacle->DefaultPositiveType();
    return CalculatedInfo{std::nullopt,
                          {obstacle, part},
                          {obstacle->ConstantVelocityByGeneratedType(part), ExitPosition(*obstacle, part)}};
}

bool ObstacleGenerator::ShouldCarryCoins(ObjectType type, const Arc& arc, std::size_t index) const {
    // The index test comes first and also ensures that Apex has points to read. The random draw
    // comes last, so it is made only for arcs that pass the rest.
    return index >= MIN_POINTS_FOR_COINS && arc.Apex() < LevelManager::Instance()->Gryf()->FallDownPositionY() &&
           !ArrayExtention::ArrayContains(excludeStartTypesForCoins, chain.back().generateType) &&
           !ArrayExtention::ArrayContains(excludeFinishTypesForCoins, type) &&
           GameRandom().Value() <= weightForSpawnCoins;
}

void ObstacleGenerator::CreateCoinsObstacles(std::span<const Vector3> positions) {
    Vector3 lastCoin;
    for (const Vector3 position : positions) {
        // Measured from the last coin made, not from the last point. With points 1 apart and a
        // distance of 2.5, a coin at -10 is followed by one at -13. The coin's own z is left out
        // of the measure.
        if ((position - lastCoin).Length() <= distanceBetweenCoins)
            continue;
        CreateObstacle(ObjectType::ObstacleCoin, position.WithZ(static_cast<float>(zPosition)));
        lastCoin = position;
    }
}

void ObstacleGenerator::FillGap(const CalculatedInfo& next, const Track& track) {
    const GeneratedObstacleInfo& from = chain.back();
    const GeneratedObstacleInfo& to = next.generatedObstacleInfo;
    const float endX = next.parameters.initialOrigin.x;
    // A puddle on either side leaves the gap empty, as does an arc that ends beyond the track.
    if (track.IsBeyondEnd(endX) || from.generateType == ObjectType::ObstacleVenom ||
        to.generateType == ObjectType::ObstacleVenom)
        return;
    // The corners are the facing borders of the two links, so the right one is the left border of
    // the link before.
    CreateFakeObstacles(track.parameters.initialOrigin.x - (from.obstacle ? from.obstacle->LeftBorderOffset() : 0),
                        endX + (to.obstacle ? to.obstacle->RightBorderOffset() : 0));
}

void ObstacleGenerator::CreateFakeObstacles(float rightCorner, float leftCorner) {
    const float room = rightCorner - leftCorner - 2 * offsetForFakeObstacle;
    float x = rightCorner - offsetForFakeObstacle;
    // Counting by the largest step keeps every obstacle inside the room. Corners at -10 and -30
    // with an offset of 2 leave 16; a largest step of 5 gives 3 slots, which from -12 reach -27 at
    // most, short of -28. A gap too small gives zero or less, and the loop does not run.
    for (int slots = TruncateToInt(room / maxDistanceBetweenFakeObstacles); slots > 0; --slots) {
        const ObjectType type = ObstacleTypeByWeight(fakeObstaclesInfos);
        // The step is taken for an empty slot too, which leaves a wider space there.
        x -= GameRandom().Range(minDistanceBetweenFakeObstacles, maxDistanceBetweenFakeObstacles);
        if (type != ObjectType::None)
            CreateObstacle(type, {x, 0, 0});
    }
}
