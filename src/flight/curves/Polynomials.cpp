/*
 * Solves cubics in closed form, and quartics by way of a cubic whose root lets them be split into
 * two quadratics.
 */
#include "flight/curves/Polynomials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<double> CubicFunction::Solutions(double a, double b, double c, double d) {
    // Substituting x = t - shift removes the square term, so each root has the shift taken off at
    // the end.
    const double shift = b / (3 * a);
    const double q = shift * shift - c / (3 * a);
    const double r = shift * shift * shift + (d - shift * c) / (2 * a);
    if (q > 0 && r * r <= q * q * q) {
        const double angle = std::acos(std::clamp(r / std::sqrt(q * q * q), -1.0, 1.0));
        std::vector<double> roots;
        // This order of turns gives rising roots: x³ - x has q = 1/3 and an angle of 90 degrees,
        // and yields -1, 0, 1.
        for (const int turns : {0, -1, 1})
            roots.push_back(-2 * std::sqrt(q) * std::cos((angle + 2 * std::numbers::pi * turns) / 3) - shift);
        return roots;
    }
    const double u = -std::copysign(std::cbrt(std::abs(r) + std::sqrt(r * r - q * q * q)), r);
    // A triple root gives u = 0, where q / u would divide by zero.
    return {u + (u == 0 ? 0 : q / u) - shift};
}

// A root of the resolvent cubic splits it into two quadratics.
std::vector<double> QuadraticFunction::Solutions(double a, double b, double c, double d, double e) {
    if (a != 1)
        return Solutions(1, b / a, c / a, d / a, e / a);
    // For x⁴ - 5x² + 4 the largest root is y = 4, so linear is 3 and constant 0. The quadratics x²
    // - 3x + 2 and x² + 3x + 2 then give -2, -1, 1, 2.
    const double y = CubicFunction::Solutions(1, -c, b * d - 4 * e, 4 * c * e - b * b * e - d * d).back();
    const double linear = std::sqrt(std::max(b * b / 4 - c + y, 0.0));
    const double constant = std::copysign(std::sqrt(std::max(y * y / 4 - e, 0.0)), b * y / 2 - d);

    std::vector<double> roots;
    for (const int sign : {-1, 1}) {
        const double middle = -(b / 2 + sign * linear) / 2;
        const double discriminant = middle * middle - (y / 2 + sign * constant);
        if (discriminant >= 0)
            roots.insert(roots.end(), {middle - std::sqrt(discriminant), middle + std::sqrt(discriminant)});
    }
    std::ranges::sort(roots);
    return roots;
}
