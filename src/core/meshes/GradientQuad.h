#pragma once

#include "core/meshes/Quad.h"
#include "engine/math/Gradient.h"

// A rectangle coloured by a gradient, from the left or from the bottom. It reaches from the first stop to the last.
class GradientQuad : public Quad {
public:
    ENGINE_NESTED_ENUM(GradientDirectionEnum, Horizontal, Vertical);

    static void Describe(engine::Fields<GradientQuad>& fields);

    GradientDirectionEnum GradientDirection() const { return gradientDirection; }
    void SetGradientDirection(GradientDirectionEnum direction) { Change(gradientDirection, direction); }

protected:
    void Build(engine::Mesh& mesh) override;

private:
    GradientDirectionEnum gradientDirection = GradientDirectionEnum::Horizontal;
    engine::Gradient gradientColors;
};

// The distinct times of a gradient's stops and the extra ones, in order; 0 and 1 when there are fewer than two.
std::vector<float> GradientPortions(const engine::Gradient& gradient, std::vector<float> extraTimes = {});
