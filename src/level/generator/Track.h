#pragma once

#include "level/generator/ObstacleGenerator.h"

// A track while it is being laid. Lengths are in world units.
struct ObstacleGenerator::Track {
    const FlyingCharacter& penguin;
    float distanceBetweenObstacles = 0;
    float maxSuitableXPosition = 0; // nothing but the hole and the palm stands farther from the start
    ServiceParameters parameters;   // of the arc that leaves the last link

    bool IsBeyondEnd(float x) const { return x < -maxSuitableXPosition || x > maxSuitableXPosition; }
};

// The predicted flight from one link of the chain down to the ground.
struct ObstacleGenerator::Arc {
    Arc(const ServiceParameters& start, const FlyingCharacter& penguin);

    // The first of the two points between which it comes down through a height, if it does.
    std::optional<std::size_t> FindDescentThrough(float height) const;
    engine::Vector3 MidpointAfter(std::size_t index) const { return (points[index] + points[index + 1]) / 2; }
    engine::Vector2 FallingVelocityAt(engine::Vector3 position) const;
    float Apex() const;

    engine::Vector2 origin;
    engine::Vector2 velocity;
    float gravityDown = 0;
    float upMovingDuration = 0;
    std::vector<engine::Vector3> points; // a tenth of a second apart; the last is the landing
};
