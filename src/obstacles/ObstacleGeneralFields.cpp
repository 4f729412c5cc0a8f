// What a template gives an obstacle, and what it must give.
#include "core/world/BaseObjectColliderReporter.h"
#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider2D.h"
#include "obstacles/ObstacleGeneral.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"

#include <algorithm>

using namespace engine;

// The names tell which side the penguin comes from, not which way he goes: the Right fields serve
// a penguin moving left, and the Left fields one moving right or with no speed in x.
void ObstacleGeneral::FactorSettings::Describe(Fields<FactorSettings>& fields) {
    fields.Add("fromRightFactor", &FactorSettings::fromRightFactor);
    fields.Add("minAbsVelocityAfterCollisionRight", &FactorSettings::minAbsVelocityAfterCollisionRight);
    fields.Add("fromLeftFactor", &FactorSettings::fromLeftFactor);
    fields.Add("minAbsVelocityAfterCollisionLeft", &FactorSettings::minAbsVelocityAfterCollisionLeft);
    // One cap serves both directions. It is applied after the least speeds, so it wins over them.
    fields.Add("maxAbsVelocity", &FactorSettings::maxAbsVelocity);
}

void ObstacleGeneral::BodyGroupsContainer::Describe(Fields<BodyGroupsContainer>& fields) {
    fields.Add("group", &BodyGroupsContainer::group);
    // The types that the group can take on. CanBeHitOn reads this list, so a part whose type is
    // set only in play still counts as one that can be hit.
    fields.Add("groupTypes", &BodyGroupsContainer::groupTypes);
    fields.Add("colliderReporter", &BodyGroupsContainer::colliderReporter).Required();
}

void ObstacleGeneral::Describe(Fields<ObstacleGeneral>& fields) {
    using Self = ObstacleGeneral;
    fields.Base<BaseObject>();
    fields.Add("collisionPriority", &Self::collisionPriority);
    fields.Add("cowerGround", &Self::cowerGround);
    fields.Add("isTriggerObstacle", &Self::isTriggerObstacle);
    fields.Add("velocityByGeneratedType", &Self::velocityByGeneratedType);
    fields.Add("soundsByObjectType", &Self::soundsByObjectType).Names("sounds");
    // Neither container is required. Without this one Validate skips the checks on anchors, and
    // without the next one no part has a position to leave from.
    fields.Add("anchorsContainer", &Self::anchorsContainer);
    fields.Add("animationsOffsetsAnchorsContainer", &Self::animationsOffsetsAnchorsContainer);
    fields.Add("defaultPositiveType", &Self::defaultPositiveType);
    // The four corner speeds are held without upgrades; their getters apply the multiplier at each
    // call.
    fields.Add("velocityXleftCorner", &Self::velocityXleftCorner);
    fields.Add("velocityXrightCorner", &Self::velocityXrightCorner);
    fields.Add("velocityYleftCorner", &Self::velocityYleftCorner);
    fields.Add("velocityYrightCorner", &Self::velocityYrightCorner);
    fields.Add("leftBorderOffset", &Self::leftBorderOffset);
    fields.Add("rightBorderOffset", &Self::rightBorderOffset);
    fields.Add("collisionMulticasts", &Self::collisionMulticasts);
    fields.Add("colliderReporters", &Self::colliderReporters);
    fields.Add("notAddRandomSpeedParts", &Self::notAddRandomSpeedParts);
    fields.Add("allowShakeByCollision", &Self::allowShakeByCollision);
    fields.Add("factorSettings", &Self::factorSettings);
    fields.Add("bodyGroupsInfo", &Self::bodyGroupsInfo);
    fields.Add("minHeightEndCollider", &Self::minHeightEndCollider);
}

void ObstacleGeneral::Validate(ContentCheck& check) const {
    for (const Ref<BaseObjectColliderReporter>& reporter : colliderReporters)
        check.Require(static_cast<bool>(reporter->Collider()), reporter->Name() + " has no collider");
    // ClampSpeed applies the cap last, so with a cap of 0 a speed of 12 and a least speed of 5
    // give min(max(12, 5), 0) = 0.
    for (const auto& [part, factors] : factorSettings)
        check.Require(factors.maxAbsVelocity.x != 0, "the factors of " + EnumName(part) + " stop the penguin dead");
    // An obstacle without anchors has only the checks above to meet here. Kinds that need a
    // position to leave from ask for it themselves after calling this.
    if (!anchorsContainer)
        return;

    // A part with an anchor can be aimed at. If the obstacle can also be left, the generator may plan through it.
    const bool isPlanned = static_cast<bool>(animationsOffsetsAnchorsContainer);
    for (const auto& [part, anchor] : anchorsContainer->Anchors()) {
        check.Require(CanBeHitOn(part), EnumName(part) + " has an anchor but no collider");
        if (isPlanned)
            RequireOutPositions(check, {part});
    }
    // This also catches a container with no anchors at all, over which the loop above runs without
    // a single check.
    check.Require(static_cast<bool>(anchorsContainer->AnchorInfoByGenerateType(defaultPositiveType)),
                  "the default part, " + EnumName(defaultPositiveType) + ", has no anchor");
    if (isPlanned)
        RequireConstantVelocities(check, {defaultPositiveType});
}

// A body group can change its type in play, as the giraffe's legs do. A part that no collider
// bears at the moment therefore counts when some group lists it.
bool ObstacleGeneral::CanBeHitOn(ObjectType part) const {
    return ColliderByType(part) || std::ranges::any_of(bodyGroupsInfo, [part](const BodyGroupsContainer& container) {
               return std::ranges::count(container.groupTypes, part) > 0;
           });
}

// Kinds name here the parts that they send through Rebound, because its lookup throws when a part
// has no factors.
void ObstacleGeneral::RequireFactors(ContentCheck& check, std::initializer_list<ObjectType> parts) const {
    for (const ObjectType part : parts)
        check.Require(factorSettings.contains(part), EnumName(part) + " has no factors");
}

void ObstacleGeneral::RequireConstantVelocities(ContentCheck& check, std::initializer_list<ObjectType> parts) const {
    // The order within the condition matters: at() throws on a missing key, and the && keeps it
    // from running unless HasConstantVelocity holds. A speed of exactly 0 in x fails as well.
    for (const ObjectType part : parts)
        check.Require(HasConstantVelocity(part) && velocityByGeneratedType.at(part).x < 0,
                      EnumName(part) + " needs a constant velocity to the left");
}

// Fails in two cases: the obstacle has no container of leaving anchors, or that container has none
// for the part.
void ObstacleGeneral::RequireOutPositions(ContentCheck& check, std::initializer_list<ObjectType> parts) const {
    for (const ObjectType part : parts)
        check.Require(OutPositionByGeneratedType(part).has_value(), EnumName(part) + " has no anchor to leave from");
}

void ObstacleGeneral::RequireBodyGroup(ContentCheck& check, BodyGroups bodyGroup) const {
    // Counts by the group field alone, so one entry is enough and several with the same group pass
    // too.
    check.Require(std::ranges::count(bodyGroupsInfo, bodyGroup, &BodyGroupsContainer::group) > 0,
                  "the body group " + EnumName(bodyGroup) + " is missing");
}
