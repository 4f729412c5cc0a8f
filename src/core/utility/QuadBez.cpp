/*
 * Formats the three points as one line of text, in the order st, en, ctrl.
 */
#include "core/utility/QuadBez.h"

#include <fmt/core.h>

std::string QuadBez::ToString() const {
    const auto text = [](engine::Vector3 point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); };
    return fmt::format("[QuadBez]: + st: {0}   en: {1}    ctrl: {2}", text(st), text(en), text(ctrl));
}
