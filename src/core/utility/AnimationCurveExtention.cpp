/*
 * Rounds numbers to a step, and uses that to tidy the two ends of a curve.
 */
#include "core/utility/AnimationCurveExtention.h"

#include <cmath>

using namespace engine;

float AnimationCurveExtention::RoundTo(float x, float step) {
    // With step 2, 7 gives 3.5, then 4, then 8; 5 gives 2.5, then 2, then 4.
    return std::nearbyint(x / step) * step;
}

void AnimationCurveExtention::RoundEdges(Curve& curve, float startTime, float endTime, float yStep) {
    // A lone key would be both first and last, and could not hold two times.
    if (curve.keys.size() < 2)
        return;
    curve.keys.front().time = startTime;
    curve.keys.back().time = endTime;
    for (Curve::Key* key : {&curve.keys.front(), &curve.keys.back()})
        key->value = RoundTo(key->value, yStep);
}
