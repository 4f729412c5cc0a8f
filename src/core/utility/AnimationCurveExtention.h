#pragma once

#include "engine/math/Curve.h"

namespace AnimationCurveExtention {

// To the nearest multiple; halves go to the even one.
float RoundTo(float x, float step);
// Moves the first and the last key to these times, and rounds their values.
void RoundEdges(engine::Curve& curve, float startTime, float endTime, float yStep);

} // namespace AnimationCurveExtention
