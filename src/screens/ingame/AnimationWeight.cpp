/*
 * Describes the clip name as required, along with the fields of the weightable base.
 */
#include "screens/ingame/AnimationWeight.h"

#include "engine/data/Fields.h"

void AnimationWeight::Describe(engine::Fields<AnimationWeight>& fields) {
    fields.Add("animationName", &AnimationWeight::animationName).Required();
    fields.Base<RandomWeightable>();
}
