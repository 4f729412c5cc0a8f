/*
 * Narrows one frame's hits in two independent passes over the caller's vector. One removes ground
 * that a covering obstacle hides; the other gathers the hits by obstacle, sorts each group by the
 * side it is met from, and packs the survivors to the front.
 */
#include "flight/collision/HitSelection.h"

#include "core/world/BaseObjectColliderReporter.h"
#include "obstacles/ObstacleGeneral.h"

#include <algorithm>

using namespace engine;

namespace HitSelection {

namespace {

using Iterator = std::vector<CustomCollision2D>::iterator;

// Brings the other hits on the first one's obstacle up behind it, disturbing no other order. Answers their end.
Iterator GatherGroup(Iterator first, Iterator end) {
    // With hits A1 B1 A2 B2, the rotation lifts A2 over B1 and gives A1 A2 B1 B2, with the end
    // after A2.
    Iterator groupEnd = first + 1;
    for (Iterator hit = groupEnd; hit != end; ++hit)
        if (CustomColliders2DComparer::IsEqualsHandlers(*first, *hit))
            std::rotate(groupEnd++, hit, hit + 1);
    return groupEnd;
}

} // namespace

void SortObstaclesByPriority(std::vector<CustomCollision2D>& collisions) {
    const auto ground = std::ranges::find(collisions, ObjectType::Ground,
                                          [](const CustomCollision2D& hit) { return hit.colliderInfo.colliderType; });
    if (ground == collisions.end())
        return;
    const bool isCovered = std::ranges::any_of(collisions, [&](const CustomCollision2D& hit) {
        // The ground hit itself must not count as its own cover.
        return &hit != &*ground && hit.colliderInfo.obstacle && hit.colliderInfo.obstacle->IsObstacleCoveredGround();
    });
    if (!isCovered)
        return;
    // This has to come before the erase, which invalidates the iterator.
    ground->colliderInfo.obstacle->TemporaryDisableCollidersForFrames();
    collisions.erase(ground);
}

void SelectGeneralColliders(std::vector<CustomCollision2D>& collisions, bool isFlyingLeft) {
    // A hit gets an obstacle only through its reporter, so after this the sort can dereference the
    // reporter.
    std::erase_if(collisions, [](const CustomCollision2D& hit) { return !hit.colliderInfo.obstacle; });
    const auto sortOrder = [isFlyingLeft](const CustomCollision2D& hit) {
        const BaseObjectColliderReporter& reporter = *hit.colliderInfo.reporter;
        return isFlyingLeft ? reporter.SortOrderFromRight() : reporter.SortOrderFromLeft();
    };

    Iterator selectedEnd = collisions.begin();
    for (Iterator hit = collisions.begin(); hit != collisions.end();) {
        const Iterator groupEnd = GatherGroup(hit, collisions.end());
        std::ranges::sort(hit, groupEnd, {}, sortOrder);
        // Multicast parts do not use up the one ordinary place: of a sorted multicast, ordinary,
        // ordinary, the first two stay. The write position never passes the read position, so no
        // unread hit is overwritten.
        for (bool hasOrdinaryPart = false; hit != groupEnd; ++hit)
            if (hit->IsMulticast() || !std::exchange(hasOrdinaryPart, true))
                *selectedEnd++ = *hit;
    }
    collisions.erase(selectedEnd, collisions.end());
}

} // namespace HitSelection
