#pragma once

#include "engine/assets/Resources.h"
#include "obstacles/records/ObjectType.h"

// A run of obstacles, in the order they are laid. Each names the part that the penguin is to meet; Ground is a bounce.
struct ObstalceGenerateQueue {
    static void Describe(engine::Fields<ObstalceGenerateQueue>& fields);

    float weight = 0;
    std::vector<ObjectType> obstaclesTypes;
};

// Runs that belong together, of which one is drawn at a time.
class GenerationZone : public engine::Resource {
public:
    static void Describe(engine::Fields<GenerationZone>& fields);
    void Validate(engine::ContentCheck& check) const override;

    const std::vector<ObstalceGenerateQueue>& Queues() const { return queues; }

private:
    std::vector<ObstalceGenerateQueue> queues;
};

struct ZoneWithWeight {
    static void Describe(engine::Fields<ZoneWithWeight>& fields);

    engine::Ref<GenerationZone> zone;
    float weight = 0;
};

// A mix of zones, with its own chance among a level's others.
class GenerationZoneContainer : public engine::Resource {
public:
    static void Describe(engine::Fields<GenerationZoneContainer>& fields);

    float Weight() const { return weight; }
    const std::vector<ZoneWithWeight>& Zones() const { return zones; }

private:
    float weight = 0;
    std::vector<ZoneWithWeight> zones;
};
