#pragma once

#include <vector>

// Each gives the real roots in rising order, a double root once or twice. The leading coefficient must not be 0.

namespace CubicFunction {
// Of ax³ + bx² + cx + d.
std::vector<double> Solutions(double a, double b, double c, double d);
} // namespace CubicFunction

namespace QuadraticFunction {
// Of ax⁴ + bx³ + cx² + dx + e.
std::vector<double> Solutions(double a, double b, double c, double d, double e);
} // namespace QuadraticFunction
