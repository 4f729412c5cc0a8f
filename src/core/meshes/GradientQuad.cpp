/*
 * Draws the gradient as strips between coloured lines, one line at each distinct stop time, and
 * leaves the blending to the vertex colours.
 */
#include "core/meshes/GradientQuad.h"

#include <algorithm>

using namespace engine;

void GradientQuad::Describe(Fields<GradientQuad>& fields) {
    fields.Base<Quad>();
    fields.Add("gradientDirection", &GradientQuad::gradientDirection);
    fields.Add("gradientColors", &GradientQuad::gradientColors);
}

void GradientQuad::Build(Mesh& mesh) {
    for (const float t : GradientPortions(gradientColors)) {
        if (gradientDirection == GradientDirectionEnum::Vertical)
            AddLine(mesh, {0, t}, {1, t}, gradientColors.Evaluate(t));
        else
            AddLine(mesh, {t, 0}, {t, 1}, gradientColors.Evaluate(t));
    }
}

std::vector<float> GradientPortions(const Gradient& gradient, std::vector<float> times) {
    for (const Gradient::Stop& stop : gradient.stops)
        times.push_back(stop.time);
    std::ranges::sort(times);
    // Only equal neighbours are dropped, hence the sort before it. Stops at 0.5, 0 and 0.5 give 0
    // and 0.5.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times.size() < 2 ? std::vector{0.0f, 1.0f} : times;
}
