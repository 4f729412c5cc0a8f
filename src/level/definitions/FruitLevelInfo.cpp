/*
 * Binds the ring's forms and their turning steps to content fields, and checks the values that
 * FruitLevel later divides by or waits for. The checks of BaseLevelInfo run first.
 */
#include "level/definitions/FruitLevelInfo.h"

#include "engine/assets/ContentCheck.h"

using namespace engine;

void FruitLevelInfo::CurveSettings::Describe(Fields<CurveSettings>& fields) {
    fields.Add("delta", &CurveSettings::delta);
    fields.Add("duration", &CurveSettings::duration);
    fields.Add("animationCurve", &CurveSettings::animationCurve);
}

void FruitLevelInfo::RoundLevelElements::Describe(Fields<RoundLevelElements>& fields) {
    fields.Base<RandomWeightable>();
    fields.Add("elements", &RoundLevelElements::elements).Required();
    fields.Add("distance", &RoundLevelElements::distance);
    fields.Add("axisPostion", &RoundLevelElements::axisPostion);
    fields.Add("scale", &RoundLevelElements::scale);
    fields.Add("tweenSettings", &RoundLevelElements::tweenSettings).Required();
}

void FruitLevelInfo::Describe(Fields<FruitLevelInfo>& fields) {
    fields.Base<BaseLevelInfo>();
    fields.Add("elementsList", &FruitLevelInfo::elementsList).Required();
    fields.Add("equivalentDistance", &FruitLevelInfo::equivalentDistance);
}

void FruitLevelInfo::Validate(ContentCheck& check) const {
    BaseLevelInfo::Validate(check);
    check.Require(equivalentDistance > 0, "equivalentDistance must be above 0");
    for (const RoundLevelElements& ring : elementsList) {
        for (const FruitType fruit : ring.elements)
            check.Require(fruit != FruitType::None, "None is no fruit");
        for (const CurveSettings& step : ring.tweenSettings) {
            // FruitLevel divides its timer by duration, so 0 would give no usable progress.
            check.Require(step.duration > 0, "a step's duration must be above 0");
            // FruitLevel goes on to the next step once the curve's value reaches 1. With a curve
            // that tops out at 0.9 the ring would never get past nine tenths of delta.
            check.Require(step.animationCurve.Evaluate(1) >= 1, "a step whose curve stays below 1 never ends");
        }
    }
}
