#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

// Colours along 0 to 1, blended linearly; white without stops.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;

        static void Describe(Fields<Stop>& fields);
    };

    static void Describe(Fields<Gradient>& fields);
    static bool ReadShortForm(const DataNode& node, Gradient& value);

    Color Evaluate(float time) const;

    std::vector<Stop> stops; // in order of time
};

} // namespace engine
