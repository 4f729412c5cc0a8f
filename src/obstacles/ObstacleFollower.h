#pragma once

#include "core/singletons/SingletonComponent.h"

class ObstacleGeneral;

// Keeps the obstacles of a level switched on only while they are near the view, and lets those watch the penguin.
class ObstacleFollower : public SingletonComponent<ObstacleFollower> {
public:
    static void Describe(engine::Fields<ObstacleFollower>& fields);

    void AddFollowObstacle(engine::Ref<ObstacleGeneral> obstacle);
    void RemoveFollowObstacle(engine::Ref<ObstacleGeneral> obstacle);

protected:
    void Update() override;

private:
    bool IsNearView(const ObstacleGeneral& obstacle, float viewLeft, float viewRight) const;

    float distanceToEnable = 0; // beyond each edge of the screen

    std::vector<engine::Ref<ObstacleGeneral>> obstacles;
};
