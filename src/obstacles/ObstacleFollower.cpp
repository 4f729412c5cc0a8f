/*
 * Goes through the followed obstacles once a frame, switches their objects on or off by comparing
 * their borders with the world x of the screen's edges, and passes the penguin's position to
 * CheckObstacle on those that are on. Obstacles enter and leave the list through the add and
 * remove calls, which may also come from inside that loop.
 */
#include "obstacles/ObstacleFollower.h"

#include "core/pools/ObjectPool.h"
#include "core/utility/CommonUtility.h"
#include "engine/host/Screen.h"
#include "flight/camera/CameraController.h"
#include "level/LevelManager.h"
#include "obstacles/terrain/VenomObstacle.h"

using namespace engine;

void ObstacleFollower::Describe(Fields<ObstacleFollower>& fields) {
    fields.Add("distanceToEnable", &ObstacleFollower::distanceToEnable);
}

void ObstacleFollower::AddFollowObstacle(Ref<ObstacleGeneral> obstacle) {
    obstacles.push_back(obstacle);
}

void ObstacleFollower::RemoveFollowObstacle(Ref<ObstacleGeneral> obstacle) {
    std::erase(obstacles, obstacle);
}

void ObstacleFollower::Update() {
    if (obstacles.empty())
        return;

    const float viewLeft = CameraController::ScreenToWorldPoint(Vector3{}).x;
    const float viewRight = CameraController::ScreenToWorldPoint(Vector3{Screen::Size()}).x;
    const Vector3 penguinPosition = LevelManager::Instance()->CurrentFlyingCharacterPosition();

    // By index: a check raises events, whose listeners may change the list.
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        // A copy of the reference, since a listener that changes the list may shift or reallocate
        // its elements.
        const Ref<ObstacleGeneral> obstacle = obstacles[i];
        if (!obstacle)
            continue;
        const bool isOn = IsNearView(*obstacle, viewLeft, viewRight) && !obstacle->PoolableInfo()->InPool();
        // Done before the check, because ObstacleGeneral::OnEnable sets the flag that
        // CheckObstacle reads.
        CommonUtility::SetObjectActive(obstacle->Owner(), isOn);
        if (isOn)
            obstacle->CheckObstacle(penguinPosition);
    }
}

bool ObstacleFollower::IsNearView(const ObstacleGeneral& obstacle, float viewLeft, float viewRight) const {
    const float x = obstacle.GetTransform()->Position().x;
    const float right = x + obstacle.RightBorderOffset();
    if (obstacle.Type() == ObjectType::ObstacleVenom) {
        // The left edge is measured from the puddle's end instead of the obstacle's own position,
        // and distanceToEnable is not added.
        const float farEnd = dynamic_cast<const VenomObstacle&>(obstacle).VenomPuddleEndPositionInWorldSpace().x;
        return right > viewLeft && farEnd + obstacle.LeftBorderOffset() < viewRight;
    }
    // With distanceToEnable 5 and a view from 0 to 20, an obstacle at 24 with a left offset of -2
    // passes the right-hand test, as 24 - 2 - 5 = 17.
    return right + distanceToEnable > viewLeft && x + obstacle.LeftBorderOffset() - distanceToEnable < viewRight;
}
