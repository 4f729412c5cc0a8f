#include "core/random/Weightable.h"

#include "engine/data/Fields.h"

void RandomWeightable::Describe(engine::Fields<RandomWeightable>& fields) {
    fields.Add("weight", &RandomWeightable::weight);
}
