/*
 * Binds the nested choices from which a track is drawn: a container holds weighted zones, and a
 * zone holds weighted queues of obstacle types. The checks on queues are made by the zone, as the
 * queue is a plain struct without a Validate.
 */
#include "level/definitions/GenerationZone.h"

#include "engine/assets/ContentCheck.h"

using namespace engine;

void ObstalceGenerateQueue::Describe(Fields<ObstalceGenerateQueue>& fields) {
    fields.Add("weight", &ObstalceGenerateQueue::weight);
    fields.Add("obstaclesTypes", &ObstalceGenerateQueue::obstaclesTypes).Required();
}

void GenerationZone::Describe(Fields<GenerationZone>& fields) {
    fields.Add("queues", &GenerationZone::queues).Required();
}

void GenerationZone::Validate(ContentCheck& check) const {
    for (const ObstalceGenerateQueue& queue : queues) {
        check.Require(queue.weight > 0, "a queue's weight must be above 0");
        // The test for empty comes first because front() on an empty vector is undefined; an empty
        // queue passes.
        check.Require(queue.obstaclesTypes.empty() || queue.obstaclesTypes.front() != ObjectType::Ground,
                      "a queue may open a level, so it cannot start with Ground");
    }
}

void ZoneWithWeight::Describe(Fields<ZoneWithWeight>& fields) {
    fields.Add("zone", &ZoneWithWeight::zone).Required();
    fields.Add("weight", &ZoneWithWeight::weight);
}

void GenerationZoneContainer::Describe(Fields<GenerationZoneContainer>& fields) {
    fields.Add("weight", &GenerationZoneContainer::weight);
    fields.Add("zones", &GenerationZoneContainer::zones).Required();
}
