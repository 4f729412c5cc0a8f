#include "engine/math/Rect.h"

#include "engine/data/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vector3 Absolute(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
} // namespace

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("x", &Rect::x);
    fields.Add("y", &Rect::y);
    fields.Add("width", &Rect::width);
    fields.Add("height", &Rect::height);
}

void Bounds::Describe(Fields<Bounds>& fields) {
    fields.Add("center", &Bounds::center);
    fields.Add("size", &Bounds::size);
}

void Bounds::Encapsulate(Vector3 point) {
    const Vector3 min = Min();
    const Vector3 max = Max();
    *this = FromMinMax({std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                       {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)});
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    return {matrix.TransformPoint(center),
            Absolute(matrix.xAxis * size.x) + Absolute(matrix.yAxis * size.y) + Absolute(matrix.zAxis * size.z)};
}

} // namespace engine
